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
        const bool shown = ShownBehind(desk, velumbra);
        // Watched while the key is held: hidden soon after the press, and
        // never seen again until the release.
        DWORD start = GetTickCount();
        DWORD hiddenAfter = 0;
        bool seenAgain = false;
        const bool held = HoldKeysOnScreen("ctrl+alt+space", 1500, [&] {
            if (hiddenAfter == 0 && !velumbra.Visible()) hiddenAfter = GetTickCount() - start;
            if (hiddenAfter != 0 && velumbra.Visible()) seenAgain = true;
        });
        report.Check("held for 1.5 s: hidden from the press, and all the while",
                     shown && held && hiddenAfter != 0 && !seenAgain,
                     Format("hidden %lu ms after the hold began", hiddenAfter));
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
