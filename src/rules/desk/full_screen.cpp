#include "rules/desk/full_screen.h"

namespace velumbra {

namespace {

bool Covers(const ScreenArea& outer, const ScreenArea& inner) {
    return outer.left <= inner.left && outer.top <= inner.top &&
           outer.left + outer.width >= inner.left + inner.width &&
           outer.top + outer.height >= inner.top + inner.height;
}

}  // namespace

bool FillsItsMonitor(const ScreenArea& window, bool framed, const MonitorList& monitors,
                     const ScreenArea& primary) {
    if (framed || window.width <= 0 || window.height <= 0) return false;
    if (monitors.count == 0) return Covers(window, primary);
    const int holding = MonitorHolding(monitors, window);
    return holding >= 0 && Covers(window, monitors.areas[holding]);
}

bool ShellSaysFullScreen(int userNotificationState) {
    return userNotificationState == kUserStateBusy ||
           userNotificationState == kUserStateDirect3dFullScreen ||
           userNotificationState == kUserStatePresentation;
}

}  // namespace velumbra
