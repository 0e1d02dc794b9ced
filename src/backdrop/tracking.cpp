// The tracking pass: brings the backdrop in line with the window in front.
#include "backdrop/backdrop.h"
#include "backdrop/window_to_follow.h"
#include "rules/pass_action.h"

namespace velumbra {

void Backdrop::TrackForeground() {
    // Paused: hidden, whatever comes to the front.
    if (paused_) return;
    // The one foreground handle serves the whole pass, even if the
    // foreground changes meanwhile.
    const WindowHandle foreground = os_.windows.Foreground();
    const Text className = frontClass_.Read(os_.windows, foreground);
    const bool minimised = os_.windows.IsMinimised(foreground);
    const bool visible = os_.window.IsVisible();
    const bool followsEveryWindow = options_.classes.anyWindow;
    const bool followsMonitor = options_.monitor == MonitorMode::Console;

    // Behind the same window as before: the four reads of every pass, and
    // with "/monitor=console" the look at its monitor.
    if (followsEveryWindow && visible && foreground == behind_ && !minimised) {
        if (followsMonitor) FollowToMonitorOf(foreground);
        return;
    }
    const WindowToFollow found = FindWindowToFollow(os_.windows, self_, options_, foreground,
                                                    className, minimised, ownerClass_);
    switch (ChoosePassAction(found.verdict, visible, found.window == behind_, followsEveryWindow)) {
        case PassAction::NoChange:
            if (visible && followsMonitor && found.verdict == WindowVerdict::Counts)
                FollowToMonitorOf(found.window);
            return;
        case PassAction::Hide: Hide(); return;
        case PassAction::ShowBehind: ShowBehind(found.window); return;
        case PassAction::MoveBehind: MoveBehind(found.window); return;
    }
}

// Placed and sized while still hidden, so it never shows elsewhere, and
// transparent first when it fades in.
void Backdrop::ShowBehind(WindowHandle window) {
    os_.window.PlaceBehind(window);
    os_.window.Fit(CoverFor(window));
    if (fade_.Enabled()) fade_.BeforeShow();
    os_.window.ShowWithoutActivation();
    if (fade_.Enabled()) fade_.Start();
    behind_ = window;
}

void Backdrop::Hide() {
    fade_.Stop();
    os_.window.Hide();
    behind_ = 0;
}

// In z-order only, without activation; refitted only where the monitor of
// the window in front is covered.
void Backdrop::MoveBehind(WindowHandle window) {
    os_.window.PlaceBehind(window);
    behind_ = window;
    if (options_.monitor == MonitorMode::Console) FollowToMonitorOf(window);
}

}  // namespace velumbra
