// Three monitors, one of them left of the primary: (-1024,0)-(0,768),
// (0,0)-(800,600) primary, and (800,0)-(1440,480). The backdrop's window
// begins left of (0,0) here, so a region laid in screen coordinates, not
// the window's own, covers the wrong places; "/monitor=others" covers two
// monitors at once; "/monitor=console" stays on the console's monitor while
// a window that leaves the backdrop as it is comes to the front on another.
#include <vector>

#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

namespace {

const RECT kLeft{-1024, 0, 0, 768};
const RECT kPrimary{0, 0, 800, 600};
const RECT kRight{800, 0, 1440, 480};
// Where no window stands, on each monitor, in the order above.
const POINT kProbes[] = {{-1000, 5}, {5, 5}, {805, 5}};
const char* const kNames[] = {"left", "primary", "right"};
constexpr COLORREF kRed = RGB(255, 0, 0);

bool Seen(const std::vector<MONITORINFO>& monitors, const RECT& area, bool primary) {
    for (const MONITORINFO& monitor : monitors)
        if (EqualRect(&monitor.rcMonitor, &area) &&
            ((monitor.dwFlags & MONITORINFOF_PRIMARY) != 0) == primary)
            return true;
    return false;
}

// Red on exactly the monitors named (left, primary, right), read on the
// screen; seen says what each probe read.
bool RedExactlyOn(const bool (&red)[3], std::string* seen) {
    COLORREF read[3] = {};
    const bool ok = WaitFor(
        [&] {
            bool all = true;
            for (int i = 0; i < 3; ++i) {
                read[i] = ScreenPixel(kProbes[i].x, kProbes[i].y);
                all = all && (read[i] == kRed) == red[i];
            }
            return all;
        },
        2000);
    *seen = Format("left %06lx, primary %06lx, right %06lx", read[0], read[1], read[2]);
    return ok;
}

std::string Monitors(const bool (&red)[3]) {
    std::string named;
    for (int i = 0; i < 3; ++i)
        if (red[i]) named += std::string(named.empty() ? "" : " and ") + kNames[i];
    return named.empty() ? "none" : named;
}

}  // namespace

int GroupThreeMonitors(const GroupArguments&) {
    Report report("three monitors");
    const std::vector<MONITORINFO> monitors = Monitors();
    const bool threeHeads = monitors.size() == 3 && Seen(monitors, kLeft, false) &&
                            Seen(monitors, kPrimary, true) && Seen(monitors, kRight, false);
    report.Check("Wine sees three monitors, one left of the primary", threeHeads,
                 Format("%u monitors", unsigned(monitors.size())));
    if (!threeHeads) return report.Finish();

    StandIn other("HarnessOther", "Other window", 300, 350, 250, 180);
    StandIn onLeft("ConsoleWindowClass", "Console on the left", -700, 200, 400, 300);
    StandIn onPrimary("ConsoleWindowClass", "Console on the primary", 300, 100, 400, 300);
    StandIn keep("HarnessKeep", "Kept window", 900, 150, 300, 200);

    struct Row {
        const char* arguments;
        StandIn* console;
        bool red[3];
    };
    const Row rows[] = {
        {"/color=ff", &onLeft, {false, true, false}},
        {"/monitor=all /color=ff", &onPrimary, {true, true, true}},
        {"/monitor=console /color=ff", &onLeft, {true, false, false}},
        {"/monitor=others /color=ff", &onPrimary, {true, false, true}},
        {"/monitor=others /color=ff", &onLeft, {false, true, true}},
    };
    for (const Row& row : rows) {
        const char* where = row.console == &onLeft ? "left" : "primary";
        other.Activate();
        Velumbra velumbra;
        if (!StartedOrReported(report, velumbra, row.arguments,
                               Format("\"%s\": velumbra starts", row.arguments)))
            continue;
        const int attempts = Arrange([&] {
            other.Activate();
            velumbra.Pass();
            velumbra.WaitVisible(false, 2000);
            if (!row.console->Activate()) return false;
            velumbra.Pass();
            return velumbra.WaitVisible(true, 2000) &&
                   GetWindow(row.console->hwnd(), GW_HWNDNEXT) == velumbra.backdrop;
        });
        std::string seen = attempts == 0 ? "not shown behind the console" : "";
        report.Check(Format("\"%s\", console on the %s monitor: covers the %s", row.arguments,
                            where, Monitors(row.red).c_str()),
                     attempts > 0 && RedExactlyOn(row.red, &seen), seen);
        velumbra.Close();
    }

    // A window that leaves the backdrop as it is, in front on another
    // monitor: the backdrop stays on the console's.
    {
        other.Activate();
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra, "/monitor=console /keep=HarnessKeep /color=ff",
                              "\"/monitor=console /keep=\": velumbra starts")) {
            const bool shown = Arrange([&] {
                                   if (!onLeft.Activate()) return false;
                                   velumbra.Pass();
                                   return velumbra.WaitVisible(true, 2000);
                               }) > 0;
            const bool onConsoles[3] = {true, false, false};
            std::string seen;
            const bool before = shown && RedExactlyOn(onConsoles, &seen);
            const bool kept = keep.Activate();
            velumbra.Pass();
            Pause(2 * kTick + 300);
            const bool stays = before && kept && velumbra.Visible() &&
                               GetForegroundWindow() == keep.hwnd() &&
                               RedExactlyOn(onConsoles, &seen);
            report.Check(
                "\"/monitor=console\": a /keep= window in front on the right monitor leaves the "
                "backdrop on the console's, over two ticks",
                stays, seen);
        }
        velumbra.Close();
    }
    return report.Finish();
}

namespace {
const GroupRegistration registered("three-monitors", "", GroupThreeMonitors);
}  // namespace

}  // namespace e2e
