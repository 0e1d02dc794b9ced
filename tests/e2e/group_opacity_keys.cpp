// "/darker=" and "/lighter=": each press makes the backdrop a step more or
// less opaque at once, along 10, 20, ... 90 % and opaque, from 70 % both
// ways, while it stays behind the console; a held key steps once.
#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

namespace {

// Opacity in percent to alpha, as the program rounds it; -1: opaque, not
// layered at all.
int AlphaOf(int percent) { return percent == 100 ? -1 : (percent * 255 + 50) / 100; }

bool WaitAlpha(HWND backdrop, int alpha, std::string* seen) {
    const bool ok = WaitFor([&] { return LayeredAlpha(backdrop) == alpha; }, 1500);
    *seen = Format("alpha %d, expected %d", LayeredAlpha(backdrop), alpha);
    return ok;
}

}  // namespace

int GroupOpacityKeys(const GroupArguments&) {
    Report report("opacity keys");
    Desk desk;
    Velumbra velumbra;
    if (StartedOrReported(report, velumbra,
                          "/opacity=70 /darker=ctrl+alt+down /lighter=ctrl+alt+up /color=ff") &&
        Loaded(velumbra)) {
        std::string seen;
        const bool shown =
            ShownBehind(desk, velumbra) && WaitAlpha(velumbra.backdrop, AlphaOf(70), &seen);
        report.Check("started at 70 %, behind the console", shown, seen);
        const struct {
            bool darker;
            int percent;
        } presses[] = {{true, 80},  {true, 90},  {true, 100}, {true, 100}, {false, 90},
                       {false, 80}, {false, 70}, {false, 60}, {false, 50}, {false, 40},
                       {false, 30}, {false, 20}, {false, 10}, {false, 10}};
        bool stepped = shown;
        for (const auto& press : presses) {
            PressChord({VK_CONTROL, VK_MENU, static_cast<WORD>(press.darker ? VK_DOWN : VK_UP)});
            stepped = stepped && WaitAlpha(velumbra.backdrop, AlphaOf(press.percent), &seen);
            const bool stays = BehindAndCovering(desk.console.hwnd(), velumbra.backdrop) &&
                               GetForegroundWindow() == desk.console.hwnd();
            report.Check(Format("%s: %d %%%s, still behind the console in front",
                                press.darker ? "darker" : "lighter", press.percent,
                                press.percent == 100 ? " (opaque)" : ""),
                         stepped && stays, seen);
            // Let go a while before the next press, as a hand does.
            Pause(150);
        }
        // Held down for a second, repeating as a keyboard does: one step,
        // from the 10 % the presses came to.
        const bool held = stepped && HoldKeysOnScreen("ctrl+alt+Down", 1000, [] {});
        Pause(300);
        report.Check(
            "held down for a second: one step, to 20 %",
            held && WaitAlpha(velumbra.backdrop, AlphaOf(20), &seen) &&
                !WaitFor([&] { return LayeredAlpha(velumbra.backdrop) != AlphaOf(20); }, 500),
            seen);
    }
    velumbra.Close();
    return report.Finish();
}

namespace {
const GroupRegistration registered("opacity-keys", "", GroupOpacityKeys);
}  // namespace

}  // namespace e2e
