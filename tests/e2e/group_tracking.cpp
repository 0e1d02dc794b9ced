// The tracking pass: shown directly behind a console in front, covering the
// screen, and hidden whenever anything else is in front.
#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

int GroupTracking(const GroupArguments&) {
    Report report("tracking");
    Desk desk;
    StandIn second("ConsoleWindowClass", "Console B", 150, 120, 300, 200);
    StandIn dosBox("tty", "DOS box", 250, 150, 300, 200);
    desk.other.Activate();
    Velumbra velumbra;
    if (!StartedOrReported(report, velumbra)) return report.Finish();

    auto show = [&](StandIn& console) {
        console.Activate();
        velumbra.Pass();
        return velumbra.WaitVisible(true, 2000);
    };

    const bool shown = show(desk.console);
    report.Check("console in front: shown directly behind it, covering the screen",
                 shown && BehindAndCovering(desk.console.hwnd(), velumbra.backdrop));
    report.Check("console keeps the activation", GetForegroundWindow() == desk.console.hwnd());

    // A visible backdrop is left where it is when another console comes up:
    // moved from outside first, it must stay where it was put, behind the
    // first console, through the request and the tick after it.
    {
        const RECT moved{0, 0, 640, 480};
        SetWindowPos(velumbra.backdrop, nullptr, moved.left, moved.top, moved.right, moved.bottom,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        RECT now{};
        const bool wasMoved = WaitFor(
            [&] { return GetWindowRect(velumbra.backdrop, &now) && EqualRect(&now, &moved); },
            2000);
        second.Activate();
        velumbra.Pass();
        const bool replaced = WaitFor(
            [&] {
                GetWindowRect(velumbra.backdrop, &now);
                return !EqualRect(&now, &moved) ||
                       GetWindow(second.hwnd(), GW_HWNDNEXT) == velumbra.backdrop;
            },
            kTick + 500);
        report.Check("another console in front: backdrop not moved again",
                     shown && wasMoved && !replaced && velumbra.Visible(),
                     Format("at (%ld,%ld)-(%ld,%ld)", now.left, now.top, now.right, now.bottom));
    }

    {
        const bool wasShown = show(desk.console);
        const bool arranged = desk.other.Activate();
        velumbra.Pass();
        report.Check("another window in front: hidden",
                     wasShown && arranged && velumbra.WaitVisible(false, 2000),
                     arranged ? "" : "could not arrange");
    }

    // The backdrop made the window in front is a state its own activation
    // and the next tick end, so it is arranged well before a tick, and again
    // if it came too late.
    {
        bool hidden = false;
        const int attempts = Arrange([&] {
            const DWORD tick = SyncToTick(desk, velumbra);
            if (tick == 0 || BeforeNextTick(tick) < 300) return false;
            SetForegroundWindow(velumbra.backdrop);
            velumbra.Pass();
            hidden = velumbra.WaitVisible(false, 2000);
            return true;
        });
        report.Check("the backdrop itself in front: hidden", attempts != 0 && hidden,
                     Format("%d attempts", attempts));
    }

    // Wine is unsteady about these two: it keeps "no foreground window" only
    // for a moment before handing the activation on (to the desktop, or back),
    // and sometimes passes the activation on when a window is minimised. So
    // each is arranged up to kAttempts times; the row says how many it took.
    auto hiddenAfter = [&](const char* what, const std::function<bool()>& arrange) {
        bool hidden = false;
        const int attempts = Arrange([&] {
            if (IsIconic(desk.console.hwnd())) ShowWindow(desk.console.hwnd(), SW_RESTORE);
            if (!show(desk.console) || !arrange()) return false;
            velumbra.Pass();
            return (hidden = velumbra.WaitVisible(false, 1000));
        });
        report.Check(std::string(what) + ": hidden", attempts != 0 && hidden,
                     Format("%d attempts", attempts));
    };
    hiddenAfter("no foreground window", [] {
        SetActiveWindow(nullptr);
        return WaitFor([] { return GetForegroundWindow() == nullptr; }, 1000);
    });
    hiddenAfter("the console minimised (and still in front)", [&] {
        ShowWindow(desk.console.hwnd(), SW_MINIMIZE);
        return WaitFor(
            [&] {
                return IsIconic(desk.console.hwnd()) &&
                       GetForegroundWindow() == desk.console.hwnd();
            },
            1000);
    });
    ShowWindow(desk.console.hwnd(), SW_RESTORE);

    desk.other.Activate();
    velumbra.Pass();
    velumbra.WaitVisible(false, 2000);
    report.Check("\"tty\" in front: shown behind it",
                 show(dosBox) && BehindAndCovering(dosBox.hwnd(), velumbra.backdrop));
    desk.other.Activate();
    velumbra.Pass();
    report.Check("hidden again behind another window", velumbra.WaitVisible(false, 2000));
    velumbra.Close();

    // "/follow": from one console to the other, it moves behind each as it
    // comes to the front, so that only the one in front is lit. Windows
    // raises a window it activates at once; Wine may raise a stand-in a
    // moment after the pass that follows its activation, so each is raised
    // first, as Windows would.
    Velumbra following;
    if (StartedOrReported(report, following, "/follow", "/follow: velumbra starts")) {
        auto behind = [&](StandIn& console) {
            SetWindowPos(console.hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
            console.Activate();
            following.Pass();
            return following.WaitVisible(true, 2000) &&
                   WaitFor(
                       [&] { return GetWindow(console.hwnd(), GW_HWNDNEXT) == following.backdrop; },
                       kTick + 500);
        };
        const bool first = behind(desk.console);
        const bool then = first && behind(dosBox);
        const bool back = then && behind(desk.console);
        report.Check("/follow: behind each console as it comes to the front, in turn",
                     first && then && back,
                     !first  ? "not behind the first"
                     : !then ? "not behind the second"
                     : !back ? "not back behind the first"
                             : "");
        following.Close();
    }
    return report.Finish();
}

namespace {
const GroupRegistration registered("tracking", "", GroupTracking);
}  // namespace

}  // namespace e2e
