/*
 * Decides on a pass whether the front window is full screen, by its area first and by the shell's
 * state only where that says no. The area's answer is remembered, so that a later event asks for a
 * pass only when it has flipped.
 */
#include "parts/full_screen_front.h"

#include "rules/desk/full_screen.h"

namespace velumbra {

bool FullScreenFront::InFront(WindowHandle front, WindowHandle backdrop) {
    if (!hides_) return false;
    if (front != front_) {
        front_ = front;
        frontProcess_ = windows_.ProcessOf(front);
    }
    if (front == kNoWindow || front == backdrop) return false;
    frontFills_ = FillsItsMonitor(front);
    return frontFills_ || ShellSaysFullScreen(windows_.UserNotificationState());
}

bool FullScreenFront::Concerns(WindowHandle window, WindowChange change) {
    return hides_ && change != WindowChange::Goes && window == windows_.Foreground() &&
           FillsItsMonitor(window) != frontFills_;
}

bool FullScreenFront::FillsItsMonitor(WindowHandle window) {
    ScreenArea area;
    if (!windows_.WindowArea(window, area)) return false;
    const MonitorList& monitors = monitors_.Monitors();
    // The primary screen is read only when the monitor list is empty, to be handed over beside it.
    return velumbra::FillsItsMonitor(area, windows_.IsFramed(window), monitors,
                                     monitors.count == 0 ? windows_.PrimaryScreen() : ScreenArea{});
}

}  // namespace velumbra
