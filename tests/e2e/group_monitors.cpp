// Two monitors, (0,0)-(1024,768) primary and (1024,0)-(1824,600): by default
// the backdrop covers the primary one wherever the console is;
// "/monitor=console" covers the console's monitor and follows it there;
// "/monitor=all" covers both; "/monitor=others" covers the monitor that
// does not hold the console, and follows it too.
#include <vector>

#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

namespace {

const RECT kPrimary{0, 0, 1024, 768};
const RECT kSecond{1024, 0, 1824, 600};
const RECT kBoth{0, 0, 1824, 768};
// Where no window stands, on each monitor.
const POINT kOnPrimary{5, 5};
const POINT kOnSecond{1030, 5};
constexpr COLORREF kRed = RGB(255, 0, 0);

// The part of the window its region leaves, on the screen; the whole window
// where it has no region.
RECT Covered(HWND window) {
    RECT place{};
    GetWindowRect(window, &place);
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    const int kind = GetWindowRgn(window, region);
    RECT box = place;
    if (kind == NULLREGION) {
        box = RECT{0, 0, 0, 0};
    } else if (kind != ERROR) {
        GetRgnBox(region, &box);
        OffsetRect(&box, place.left, place.top);
    }
    DeleteObject(region);
    return box;
}

// Covers exactly expected: with shaped, a window over both monitors whose
// region leaves expected alone; else the window itself, with no region.
bool CoversExactly(HWND window, const RECT& expected, bool shaped, std::string* seen) {
    RECT place{};
    GetWindowRect(window, &place);
    const RECT covered = Covered(window);
    if (seen) *seen = "placed " + Describe(place) + ", covering " + Describe(covered);
    return EqualRect(&covered, &expected) &&
           (shaped ? EqualRect(&place, &kBoth) != 0 : EqualRect(&place, &expected) != 0);
}

bool WaitCovers(HWND window, const RECT& expected, bool shaped, std::string* seen, DWORD limitMs) {
    return WaitFor([&] { return CoversExactly(window, expected, shaped, seen); }, limitMs);
}

// Red where the backdrop should be, and not red where it should not.
bool RedExactlyOn(bool primary, bool second, std::string* seen) {
    COLORREF onPrimary = CLR_INVALID;
    COLORREF onSecond = CLR_INVALID;
    const bool ok = WaitFor(
        [&] {
            onPrimary = ScreenPixel(kOnPrimary.x, kOnPrimary.y);
            onSecond = ScreenPixel(kOnSecond.x, kOnSecond.y);
            return (onPrimary == kRed) == primary && (onSecond == kRed) == second;
        },
        2000);
    if (seen) *seen = Format("primary %06lx, second %06lx", onPrimary, onSecond);
    return ok;
}

}  // namespace

int GroupMonitors(const GroupArguments&) {
    Report report("two monitors");
    const std::vector<MONITORINFO> monitors = Monitors();
    const bool twoHeads = monitors.size() == 2 && EqualRect(&monitors[0].rcMonitor, &kPrimary) &&
                          (monitors[0].dwFlags & MONITORINFOF_PRIMARY) &&
                          EqualRect(&monitors[1].rcMonitor, &kSecond);
    report.Check("Wine sees two monitors", twoHeads,
                 Format("%u monitors", unsigned(monitors.size())));
    if (!twoHeads) return report.Finish();
    // The screen says a taskbar's strip is not work area: every mode must
    // still cover whole monitors.
    const RECT work = monitors[0].rcWork;
    report.Check("the primary monitor's work area is smaller than the monitor", work.bottom < 768,
                 "work area " + Describe(work));

    StandIn other("HarnessOther", "Other window", 700, 500, 250, 180);
    StandIn onPrimary("ConsoleWindowClass", "Console on the primary", 300, 200, 400, 300);
    StandIn onSecond("ConsoleWindowClass", "Console on the second", 1300, 200, 400, 300);

    struct Row {
        const char* mode;
        const char* arguments;
        RECT forPrimary;  // covered with the console on the primary monitor
        RECT forSecond;   // and on the second
        RECT forOutside;  // and outside every monitor, right of the second
        bool shaped;      // over both monitors, covering a part alone
    };
    const Row rows[] = {
        {"default", "/color=ff", kPrimary, kPrimary, kPrimary, false},
        {"\"/monitor=console\"", "/monitor=console /color=ff", kPrimary, kSecond, kSecond, false},
        {"\"/monitor=all\"", "/monitor=all /color=ff", kBoth, kBoth, kBoth, false},
        {"\"/monitor=others\"", "/monitor=others /color=ff", kSecond, kPrimary, kPrimary, true},
        {"\"/monitor=others /opacity=60\"", "/monitor=others /opacity=60 /color=ff", kSecond,
         kPrimary, kPrimary, true},
    };
    for (const Row& row : rows) {
        other.Activate();
        Velumbra velumbra;
        if (!StartedOrReported(report, velumbra, row.arguments,
                               std::string(row.mode) + ": velumbra starts"))
            continue;
        // The console in front and the backdrop shown directly behind it,
        // from hidden; tried again where Wine or a loaded machine hands the
        // activation elsewhere on the way.
        auto showBehind = [&](StandIn& console, std::string& seen) {
            const int attempts = Arrange([&] {
                other.Activate();
                velumbra.Pass();
                velumbra.WaitVisible(false, 2000);
                if (!console.Activate()) return false;
                velumbra.Pass();
                return velumbra.WaitVisible(true, 2000) &&
                       GetWindow(console.hwnd(), GW_HWNDNEXT) == velumbra.backdrop;
            });
            if (attempts == 0)
                seen = Format("not shown directly behind the console in %d attempts", kAttempts);
            return attempts > 0;
        };
        for (StandIn* console : {&onPrimary, &onSecond}) {
            const bool second = console == &onSecond;
            const RECT& expected = second ? row.forSecond : row.forPrimary;
            std::string seen;
            const bool covers = showBehind(*console, seen) &&
                                CoversExactly(velumbra.backdrop, expected, row.shaped, &seen);
            report.Check(Format("%s, console on the %s monitor: covers %s", row.mode,
                                second ? "second" : "primary", Describe(expected).c_str()),
                         covers, seen);
            std::string pixels;
            report.Check(Format("%s, console on the %s monitor: red exactly where it covers",
                                row.mode, second ? "second" : "primary"),
                         covers && RedExactlyOn(expected.left == 0, expected.right > 1024, &pixels),
                         pixels);
        }
        // A console left outside every monitor (one unplugged): the nearest
        // monitor is the console's.
        {
            other.Activate();
            velumbra.Pass();
            velumbra.WaitVisible(false, 2000);
            SetWindowPos(onSecond.hwnd(), nullptr, 2000, 100, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            RECT placed{};
            GetWindowRect(onSecond.hwnd(), &placed);
            std::string seen;
            const bool covers = placed.left >= kBoth.right && showBehind(onSecond, seen) &&
                                CoversExactly(velumbra.backdrop, row.forOutside, row.shaped, &seen);
            report.Check(Format("%s, console outside every monitor at %s: covers %s", row.mode,
                                Describe(placed).c_str(), Describe(row.forOutside).c_str()),
                         covers, seen);
            // The ticks that follow find the same nearest monitor, and leave
            // the backdrop where it is; a watch in which Wine handed the
            // activation elsewhere is made again.
            bool stays = false;
            for (int attempt = 0; covers && attempt < kAttempts; ++attempt) {
                const bool changed = WaitFor(
                    [&] {
                        return GetForegroundWindow() != onSecond.hwnd() || !velumbra.Visible() ||
                               !CoversExactly(velumbra.backdrop, row.forOutside, row.shaped, &seen);
                    },
                    2 * kTick + 500);
                stays = !changed;
                if (stays || GetForegroundWindow() == onSecond.hwnd()) break;
                if (!showBehind(onSecond, seen)) break;
            }
            report.Check(
                Format("%s, console outside every monitor: stays so over two ticks", row.mode),
                stays, seen);
            SetWindowPos(onSecond.hwnd(), nullptr, 1300, 200, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        // The console moved to the other monitor while the backdrop shows:
        // no notification comes for a move, so the tick acts on it.
        {
            other.Activate();
            velumbra.Pass();
            velumbra.WaitVisible(false, 2000);
            onPrimary.Activate();
            velumbra.Pass();
            const bool shown = velumbra.WaitVisible(true, 2000);
            SetWindowPos(onPrimary.hwnd(), nullptr, 1300, 200, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            std::string seen;
            const bool followed =
                shown &&
                WaitCovers(velumbra.backdrop, row.forSecond, row.shaped, &seen, 3 * kTick) &&
                GetWindow(onPrimary.hwnd(), GW_HWNDNEXT) == velumbra.backdrop &&
                GetForegroundWindow() == onPrimary.hwnd();
            // Where the mode does not follow, nothing may move it at all.
            const bool stayed =
                !EqualRect(&row.forPrimary, &row.forSecond) ||
                !WaitFor(
                    [&] {
                        return !CoversExactly(velumbra.backdrop, row.forPrimary, row.shaped, &seen);
                    },
                    kTick + 500);
            report.Check(Format("%s, console moved to the second monitor while shown: %s", row.mode,
                                EqualRect(&row.forPrimary, &row.forSecond)
                                    ? "left where it is"
                                    : "follows it, behind it, without activation"),
                         followed && stayed, seen);
            // A display change, with the backdrop put out of place from
            // outside first: fitted again to what its mode covers.
            SetWindowPos(velumbra.backdrop, nullptr, 0, 0, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
            SetWindowRgn(velumbra.backdrop, nullptr, TRUE);
            DWORD_PTR result = 0;
            SendMessageTimeoutA(velumbra.backdrop, WM_DISPLAYCHANGE, 32, MAKELPARAM(1824, 768),
                                SMTO_ABORTIFHUNG, 3000, &result);
            const bool refitted =
                WaitCovers(velumbra.backdrop, row.forSecond, row.shaped, &seen, 2000);
            report.Check(Format("%s, a display change: fitted again at once", row.mode),
                         followed && refitted, seen);
            // Dragged back, as Windows says of every move: followed at once,
            // well within a tick.
            RECT place{};
            GetWindowRect(onPrimary.hwnd(), &place);
            MoveAndTell(onPrimary.hwnd(), 300, 200, place.right - place.left,
                        place.bottom - place.top);
            const bool atOnce =
                WaitCovers(velumbra.backdrop, row.forPrimary, row.shaped, &seen, 700);
            report.Check(Format("%s, console dragged back to the primary monitor: %s", row.mode,
                                EqualRect(&row.forPrimary, &row.forSecond) ? "left where it is"
                                                                           : "follows it at once"),
                         followed && atOnce, seen);
        }
        if (row.shaped) {
            // One window carries the caption, and "/rs" closes it.
            int captioned = 0;
            for (HWND found = nullptr;
                 (found = FindWindowExA(nullptr, found, nullptr, kCaption)) != nullptr;)
                ++captioned;
            Program remove;
            DWORD code = 99;
            const bool removed = remove.Start(VelumbraPath(), "/rs") &&
                                 remove.WaitExit(kCloseRequestLimit + 3000, &code) &&
                                 velumbra.program.WaitExit(3000) && code == 0;
            report.Check(Format("%s: one window captioned \"%s\", and \"/rs\" closes it", row.mode,
                                kCaption),
                         captioned == 1 && removed, Format("%d captioned", captioned));
        }
        velumbra.Close();
    }
    return report.Finish();
}

namespace {
const GroupRegistration registered("monitors", "", GroupMonitors);
}  // namespace

}  // namespace e2e
