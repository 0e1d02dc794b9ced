// Topmost windows: a console "always on top" in front, a topmost taskbar
// beside it, a topmost application window under "/class=*", and another
// program that makes the backdrop topmost. The backdrop is never topmost: it
// lies at the top of the ordinary windows, below every topmost one.
#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

namespace {

// Shown, never topmost, below each of the topmost windows and above each of
// the ordinary ones; detail says what was seen.
bool AmongOrdinary(const Velumbra& velumbra, std::initializer_list<HWND> topmost,
                   std::initializer_list<HWND> ordinary, std::string* detail) {
    bool below = true, above = true;
    for (HWND window : topmost) below = below && Above(window, velumbra.backdrop);
    for (HWND window : ordinary) above = above && Above(velumbra.backdrop, window);
    const bool notTopmost = !IsTopmost(velumbra.backdrop);
    *detail = Format("%s, %s, %s", notTopmost ? "not topmost" : "TOPMOST",
                     below ? "below the topmost windows" : "ABOVE a topmost window",
                     above ? "above the ordinary windows" : "BELOW an ordinary window");
    return velumbra.Visible() && CoversScreen(velumbra.backdrop) && notTopmost && below && above;
}

}  // namespace

int GroupTopmost(const GroupArguments&) {
    Report report("topmost");
    Desk desk;
    // Along the bottom of the screen, topmost, as the taskbar is; never in
    // front.
    StandIn taskbar("HarnessTaskbar", "Taskbar", 0, 728, 1024, 40,
                    WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
    StandIn pinned("ConsoleWindowClass", "Console on top", 100, 100, 300, 200, WS_EX_TOPMOST);
    // A window of another program, which does nothing when it is made
    // topmost.
    App bystander("HarnessBystander", "Bystander", 700, 400);
    bystander.Activate();
    {
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra)) {
            std::string detail;
            bool placed = false;
            const int attempts = Arrange([&] {
                if (!desk.other.Activate() || !pinned.Activate()) return false;
                velumbra.Pass();
                placed = velumbra.WaitVisible(true, 2000) &&
                         AmongOrdinary(velumbra, {pinned.hwnd(), taskbar.hwnd()},
                                       {desk.console.hwnd(), desk.other.hwnd()}, &detail);
                return GetForegroundWindow() == pinned.hwnd();
            });
            report.Check(
                "a topmost console in front: shown at the top of the ordinary windows, "
                "below it and the topmost taskbar",
                attempts != 0 && placed, detail);

            // Made topmost by another program while the topmost console is
            // in front: stepped out of the topmost band again, below it.
            SetWindowPos(velumbra.backdrop, HWND_TOPMOST, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            const bool madeTopmost = IsTopmost(velumbra.backdrop);
            velumbra.Pass();
            const bool stepsOut = WaitFor(
                [&] {
                    return AmongOrdinary(velumbra, {pinned.hwnd(), taskbar.hwnd()},
                                         {desk.console.hwnd(), desk.other.hwnd()}, &detail);
                },
                2000);
            report.Check(
                "a topmost console in front, the backdrop made topmost by another program: "
                "back at the top of the ordinary windows, below the console",
                placed && madeTopmost && stepsOut && GetForegroundWindow() == pinned.hwnd(),
                detail);

            // An ordinary console next: the backdrop, shown still, is not
            // placed again, and lies below it.
            const bool inFront = desk.console.Activate();
            velumbra.Pass();
            Pause(300);
            report.Check(
                "an ordinary console in front next: it lies above the backdrop, which "
                "is not topmost",
                placed && inFront && velumbra.Visible() &&
                    Above(desk.console.hwnd(), velumbra.backdrop) && !IsTopmost(velumbra.backdrop));

            // Another program makes the backdrop topmost: the next pass, at
            // once, puts it back behind the console. The same call makes the
            // window of a program that does nothing about it topmost.
            SetWindowPos(bystander.window, HWND_TOPMOST, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            const bool callWorks = IsTopmost(bystander.window);
            const int behindAttempts = Arrange([&] {
                if (!desk.console.Activate()) return false;
                velumbra.Pass();
                return WaitFor(
                    [&] {
                        return GetWindow(desk.console.hwnd(), GW_HWNDNEXT) == velumbra.backdrop;
                    },
                    2000);
            });
            SetWindowPos(velumbra.backdrop, HWND_TOPMOST, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            const bool putBack = WaitFor(
                [&] {
                    return !IsTopmost(velumbra.backdrop) &&
                           GetWindow(desk.console.hwnd(), GW_HWNDNEXT) == velumbra.backdrop;
                },
                1000);
            report.Check(
                "made topmost by another program: at once back directly behind the console, not "
                "topmost",
                callWorks && behindAttempts != 0 && putBack,
                !callWorks ? "the call made no window topmost"
                           : Format("%s, %s; %d attempts",
                                    IsTopmost(velumbra.backdrop) ? "TOPMOST" : "not topmost",
                                    GetWindow(desk.console.hwnd(), GW_HWNDNEXT) == velumbra.backdrop
                                        ? "directly behind the console"
                                        : "not directly behind the console",
                                    behindAttempts));
        }
        velumbra.Close();
    }
    {
        // "/class=*": a topmost application window in front, then an
        // ordinary one.
        Velumbra velumbra;
        App player("HarnessPlayer", "Picture in picture", 600, 60, App::Kind::Plain, WS_EX_TOPMOST);
        if (StartedOrReported(report, velumbra, "/class=*", "\"/class=*\": velumbra starts")) {
            std::string detail;
            bool placed = false;
            const int attempts = Arrange([&] {
                if (!player.Activate()) return false;
                velumbra.Pass();
                placed = velumbra.WaitVisible(true, 2000) &&
                         AmongOrdinary(velumbra, {player.window, taskbar.hwnd()},
                                       {desk.console.hwnd(), desk.other.hwnd()}, &detail);
                return GetForegroundWindow() == player.window;
            });
            report.Check(
                "\"/class=*\", a topmost window in front: the backdrop at the top of the "
                "ordinary windows, below it and the taskbar",
                attempts != 0 && placed, detail);
            const bool inFront = desk.other.Activate();
            velumbra.Pass();
            const bool behind = WaitFor(
                [&] { return GetWindow(desk.other.hwnd(), GW_HWNDNEXT) == velumbra.backdrop; },
                2000);
            report.Check(
                "\"/class=*\", an ordinary window in front next: directly behind it, "
                "not topmost",
                inFront && behind && !IsTopmost(velumbra.backdrop) &&
                    Above(taskbar.hwnd(), velumbra.backdrop));
        }
        velumbra.Close();
    }
    return report.Finish();
}

namespace {
const GroupRegistration registered("topmost", "", GroupTopmost);
}  // namespace

}  // namespace e2e
