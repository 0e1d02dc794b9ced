// "/peek=": while the key is held the backdrop is gone and every window is
// seen; let go, it is back at once behind the console, press after press.
// Not a pause: a peek while paused shows nothing at its release.
#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

namespace {

// Back at the release well within a tick, so that no tick can stand in.
constexpr DWORD kBackLimit = 300;

// Four holds of 400 ms, 600 ms apart, each watched every 2 ms: hidden from
// soon after the press to the release, and shown within kBackLimit of it.
// hold(true) presses the keys, hold(false) lets them go.
std::string HoldsFourTimes(Velumbra& velumbra, const std::function<void(bool)>& hold) {
    std::string wrong;
    for (int press = 1; press <= 4; ++press) {
        Pause(600);
        hold(true);
        const DWORD pressed = GetTickCount();
        bool hidden = false, seenAgain = false;
        while (GetTickCount() - pressed < 400) {
            const bool visible = velumbra.Visible();
            if (!visible) hidden = true;
            if (hidden && visible) seenAgain = true;
            Pause(2);
        }
        hold(false);
        const DWORD released = GetTickCount();
        const bool back = velumbra.WaitVisible(true, kBackLimit);
        if (!hidden || seenAgain || !back)
            wrong += Format(
                "%shold %d: %s", wrong.empty() ? "" : "; ", press,
                !hidden     ? "never hidden"
                : seenAgain ? "shown while held"
                            : Format("not back %lu ms after the release", GetTickCount() - released)
                                  .c_str());
    }
    return wrong;
}

}  // namespace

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
        constexpr DWORD kHoldMs = 1500;
        bool shown = false, held = false, hidden = false, seenAgain = false, firstLook = true;
        DWORD start = 0, hiddenAfter = 0;
        const int attempts = Arrange([&] {
            shown = ShownBehind(desk, velumbra);
            if (!shown) return false;
            hidden = seenAgain = false;
            firstLook = true;
            bool hiddenAtFirstLook = false;
            start = GetTickCount();
            held = HoldKeysOnScreen("ctrl+alt+space", kHoldMs, [&] {
                if (!hidden && !velumbra.Visible()) {
                    hidden = true;
                    hiddenAfter = GetTickCount() - start;
                    hiddenAtFirstLook = firstLook;
                }
                // Until just before the release: once let go, it is back
                // before xdotool has said so.
                if (hidden && velumbra.Visible() && GetTickCount() - start < kHoldMs - 50)
                    seenAgain = true;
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
        const bool back = velumbra.WaitVisible(true, kBackLimit) &&
                          BehindAndCovering(desk.console.hwnd(), velumbra.backdrop);
        report.Check("let go: back behind the console at once", held && back,
                     Format("shown %lu ms after the release", GetTickCount() - start));
        report.Check("the console kept the activation throughout",
                     back && GetForegroundWindow() == desk.console.hwnd());

        // Press after press, as a keyboard holds them (on the X screen), and
        // as SendInput does (Wine's key state forgets those keys when a
        // window of its own is entered: raw input still sees each release).
        ShownBehind(desk, velumbra);
        const std::string onScreen = HoldsFourTimes(velumbra, [](bool down) {
            StartUnix(down ? "/usr/bin/xdotool keydown ctrl+alt+space"
                           : "/usr/bin/xdotool keyup ctrl+alt+space");
        });
        report.Check(
            "held four times on the screen: hidden through each hold, back at each release",
            onScreen.empty(), onScreen);
        ShownBehind(desk, velumbra);
        const std::string sent = HoldsFourTimes(velumbra, [](bool down) {
            SendChord({VK_CONTROL, VK_MENU, VK_SPACE}, down);
        });
        report.Check("held four times by SendInput: hidden through each hold, back at each release",
                     sent.empty(), sent);

        // Paused: a peek shows nothing at its release.
        PressChord({VK_CONTROL, VK_MENU, 'B'});
        const bool paused = velumbra.WaitVisible(false, 1500);
        Pause(300);
        const bool heldPaused = HoldKeysOnScreen("ctrl+alt+space", 500, [] {});
        report.Check("paused: a peek and its release leave it hidden",
                     back && paused && heldPaused && !velumbra.WaitVisible(true, 1500));
    }
    velumbra.Close();

    // With a fade both ways: let go, back at once as it stands, no fade in.
    Velumbra fading;
    if (StartedOrReported(report, fading, "/peek=ctrl+alt+space /fade=300,600 /color=ff",
                          "/fade=300,600: velumbra starts") &&
        Loaded(fading) && ShownBehind(desk, fading) &&
        WaitFor([&] { return LayeredAlpha(fading.backdrop) == 255; }, 1500)) {
        SendChord({VK_CONTROL, VK_MENU, VK_SPACE}, true);
        const bool hidden = fading.WaitVisible(false, 1500);
        Pause(200);
        SendChord({VK_CONTROL, VK_MENU, VK_SPACE}, false);
        const bool shown = fading.WaitVisible(true, kBackLimit);
        const int alpha = LayeredAlpha(fading.backdrop);
        report.Check("/fade=300,600: let go, back at once as it stands, without a fade in",
                     hidden && shown && alpha == 255, Format("alpha %d when shown", alpha));
    }
    fading.Close();
    return report.Finish();
}

namespace {
const GroupRegistration registered("peek", "", GroupPeek);
}  // namespace

}  // namespace e2e
