// "/fullscreen=hide", on two monitors, (0,0)-(1024,768) primary and
// (1024,0)-(1824,600): while the window in front fills its monitor, the
// backdrop that covers both is hidden on both; it is back at once when
// the window leaves full screen, and without the switch a full-screen
// window is one like any other.
#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
const POINT kOnPrimary{5, 5};
const POINT kOnSecond{1030, 590};  // below the film's smaller place
constexpr DWORD kEventLimit = 700;

// Red on both monitors, or on neither, as asked.
bool RedOnBoth(bool red, std::string* seen, DWORD limitMs = 2000) {
    COLORREF primary = CLR_INVALID, second = CLR_INVALID;
    const bool ok = WaitFor(
        [&] {
            primary = ScreenPixel(kOnPrimary.x, kOnPrimary.y);
            second = ScreenPixel(kOnSecond.x, kOnSecond.y);
            return (primary == kRed) == red && (second == kRed) == red;
        },
        limitMs);
    *seen = Format("primary %06lx, second %06lx", primary, second);
    return ok;
}

// A window as a detail names it: the backdrop, or by its caption.
std::string Named(HWND window, HWND backdrop) {
    if (window == nullptr) return "none";
    if (window == backdrop) return "the backdrop";
    char caption[64] = "";
    GetWindowTextA(window, caption, sizeof caption);
    return Format("\"%s\"", caption);
}

}  // namespace

int GroupFullScreen(const GroupArguments&) {
    Report report("full screen");
    if (Monitors().size() != 2) {
        report.Check("Wine sees two monitors", false, Format("%u", unsigned(Monitors().size())));
        return report.Finish();
    }
    StandIn other("HarnessOther", "Other window", 700, 500, 250, 180);
    // A film, full screen on the second monitor: the window covers it whole,
    // without a caption or a frame; and an editor maximised there, whose
    // caption and frame reach past the monitor's edges.
    StandIn film("HarnessOther", "Film", 1024, 0, 800, 600, 0, WS_POPUP);
    StandIn editor("HarnessOther", "Editor", 1016, -8, 816, 616);
    {
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra,
                              "/class=* /monitor=all /fullscreen=hide /color=ff") &&
            Loaded(velumbra)) {
            std::string seen;
            const bool shown =
                other.Activate() && velumbra.WaitVisible(true, 2000) && RedOnBoth(true, &seen);
            report.Check("another window in front: the backdrop covers both monitors", shown, seen);
            const bool hidden =
                film.Activate() && velumbra.WaitVisible(false, 2000) && RedOnBoth(false, &seen);
            report.Check("a window full screen on the second monitor in front: hidden on both",
                         shown && hidden, seen);
            MoveAndTell(film.hwnd(), 1100, 50, 600, 400);
            const bool back = velumbra.WaitVisible(true, kEventLimit) &&
                              GetWindow(film.hwnd(), GW_HWNDNEXT) == velumbra.backdrop;
            report.Check("it leaves full screen: back at once, directly behind it", hidden && back,
                         RedOnBoth(true, &seen) ? seen : "not red: " + seen);
            MoveAndTell(film.hwnd(), 1024, 0, 800, 600);
            const bool again = back && velumbra.WaitVisible(false, kEventLimit);
            report.Check("full screen again: hidden at once", again);
            MoveAndTell(film.hwnd(), 0, 0, 1024, 768);
            const bool onPrimary = again && !velumbra.WaitVisible(true, 1500);
            report.Check("full screen on the primary monitor: hidden still", onPrimary);
            report.Check("another window in front again: shown",
                         onPrimary && other.Activate() && velumbra.WaitVisible(true, 2000));
            MoveAndTell(film.hwnd(), 1024, 0, 800, 600);
            const bool editorShown = editor.Activate() && velumbra.WaitVisible(true, 2000) &&
                                     !velumbra.WaitVisible(false, kTick + 500);
            report.Check("an editor maximised with a caption in front: not full screen, shown",
                         editorShown, velumbra.Visible() ? "shown" : "hidden");
        }
        velumbra.Close();
    }
    {
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra, "/class=* /monitor=all /color=ff",
                              "without the switch: velumbra starts") &&
            Loaded(velumbra)) {
            // Shown, below it: not hidden for it. (Wine may lift the harness's
            // other window between the two, as it restacks a program's own
            // windows on an activation; the any-window group checks
            // "directly".) Each attempt brings the film to the front anew.
            const int attempts = Arrange([&] {
                if (!other.Activate() || !film.Activate()) return false;
                velumbra.Pass();
                return velumbra.WaitVisible(true, 2000) && Above(film.hwnd(), velumbra.backdrop);
            });
            report.Check(
                "without the switch: shown behind a full-screen window", attempts > 0,
                Format(
                    "%d attempts; %s; in front %s, below the film %s, above the backdrop %s",
                    attempts, velumbra.Visible() ? "shown" : "hidden",
                    Named(GetForegroundWindow(), velumbra.backdrop).c_str(),
                    Named(GetWindow(film.hwnd(), GW_HWNDNEXT), velumbra.backdrop).c_str(),
                    Named(GetWindow(velumbra.backdrop, GW_HWNDPREV), velumbra.backdrop).c_str()));
        }
        velumbra.Close();
    }
    return report.Finish();
}

namespace {
const GroupRegistration registered("full-screen", "", GroupFullScreen);
}  // namespace

}  // namespace e2e
