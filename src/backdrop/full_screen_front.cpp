// "/fullscreen=hide": while the window in front is full screen (a film, a
// game, a presentation), the backdrop is hidden on every monitor.
#include "backdrop/backdrop.h"
#include "rules/desk/full_screen.h"

namespace velumbra {

// The backdrop itself, made the active window, is passed over: the pass
// hides it at once.
bool Backdrop::FullScreenInFront(WindowHandle front) {
    if (front == kNoWindow || front == self_) return false;
    frontFillsMonitor_ = FillsItsMonitor(front);
    return frontFillsMonitor_ || ShellSaysFullScreen(os_.windows.UserNotificationState());
}

bool Backdrop::FillsItsMonitor(WindowHandle front) {
    ScreenArea area;
    if (!os_.windows.WindowArea(front, area)) return false;
    const MonitorList& monitors = follower_.Monitors();
    return velumbra::FillsItsMonitor(
        area, monitors, monitors.count == 0 ? os_.windows.PrimaryScreen() : ScreenArea{});
}

}  // namespace velumbra
