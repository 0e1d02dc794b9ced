// "/peek=": while the key is held the backdrop is gone and every window is
// seen; let go, it is back at once behind the console. Not a pause: a peek
// while paused shows nothing at its release.
#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

int GroupPeek(const GroupArguments&) {
    Report report("peek");
    Desk desk;
    Velumbra velumbra;
    if (StartedOrReported(report, velumbra, "/peek=ctrl+alt+space /hotkey=ctrl+alt+b /color=ff") &&
        Loaded(velumbra)) {
        // Watched while the key is held: hidden soon after the press, and
        // never seen again until the release. Wine hands the activation on
        // with no window in front for a moment now and then: a tick that
        // falls there hides it before the key is down (at the first look, a
        // few milliseconds before xdotool runs), and the trial is made again.
        bool shown = false, held = false, hidden = false, seenAgain = false, firstLook = true;
        DWORD start = 0, hiddenAfter = 0;
        const int attempts = Arrange([&] {
            shown = ShownBehind(desk, velumbra);
            if (!shown) return false;
            hidden = seenAgain = false;
            firstLook = true;
            bool hiddenAtFirstLook = false;
            start = GetTickCount();
            held = HoldKeysOnScreen("ctrl+alt+space", 1500, [&] {
                if (!hidden && !velumbra.Visible()) {
                    hidden = true;
                    hiddenAfter = GetTickCount() - start;
                    hiddenAtFirstLook = firstLook;
                }
                if (hidden && velumbra.Visible()) seenAgain = true;
                firstLook = false;
            });
            return !hiddenAtFirstLook;
        });
        report.Check("held for 1.5 s: hidden from the press, and all the while",
                     attempts != 0 && held && hidden && !seenAgain,
                     attempts == 0 ? "hidden before the press in every trial"
                     : !hidden     ? "never hidden"
                                   : Format("hidden %lu ms after the hold began%s", hiddenAfter,
                                        seenAgain ? ", then seen again" : ""));
        start = GetTickCount();
        const bool back = velumbra.WaitVisible(true, 1500) &&
                          BehindAndCovering(desk.console.hwnd(), velumbra.backdrop);
        report.Check("let go: back behind the console at once", held && back,
                     Format("shown %lu ms after the release", GetTickCount() - start));
        report.Check("the console kept the activation throughout",
                     back && GetForegroundWindow() == desk.console.hwnd());

        // Paused: a peek shows nothing at its release.
        PressChord({VK_CONTROL, VK_MENU, 'B'});
        const bool paused = velumbra.WaitVisible(false, 1500);
        Pause(300);
        const bool heldPaused = HoldKeysOnScreen("ctrl+alt+space", 500, [] {});
        report.Check("paused: a peek and its release leave it hidden",
                     back && paused && heldPaused && !velumbra.WaitVisible(true, 1500));
    }
    velumbra.Close();
    return report.Finish();
}

namespace {
const GroupRegistration registered("peek", "", GroupPeek);
}  // namespace

}  // namespace e2e
