// Following windows as they move, by the system's events about them: a lit
// window's place, the monitor the backdrop covers by, and whether the
// window in front is full screen, the moment a window moves, is minimised,
// restored, opened or closed.
#include "backdrop/backdrop.h"

namespace velumbra {

// The system's version is read once, where it is first needed.
void Backdrop::ListenAsNeeded() {
    if (pins_.count == 0 && !CoversByMonitor(settings_.monitor) && !settings_.group &&
        !settings_.fullScreenHides) {
        if (eventsAsked_) os_.window.ListenToWindowEvents(false);
        windowEvents_ = eventsAsked_ = false;
        return;
    }
    if (!systemKnown_) {
        systemKnown_ = true;
        systemRaisesEvents_ = HasWindowEvents(os_.run.Version());
    }
    const bool wanted = systemRaisesEvents_;
    if (wanted == eventsAsked_) return;
    eventsAsked_ = wanted;
    windowEvents_ = os_.window.ListenToWindowEvents(wanted) && wanted;
}

void Backdrop::OnWindowChanged(WindowHandle window, bool goes) {
    // The window in front filling its monitor, or no longer: a pass now.
    if (settings_.fullScreenHides && !goes && window == os_.windows.Foreground() &&
        FillsItsMonitor(window) != frontFillsMonitor_)
        os_.window.RequestTracking();
    if (!IsFollowed(window, pins_, behind_, CoversByMonitor(settings_.monitor)) && !InGroup(window))
        return;
    if (goes) {
        for (int i = 0; i < pins_.count; ++i)
            if (pins_.windows[i] == window) DropPin(pins_, i);
        // Its place is covered again now, and not a frame later.
        frames_.frame = false;
    }
    if (!FollowNow(frames_)) return;
    FollowChanges();
    os_.window.StartTimer(WindowTimerId::FollowFrame, kFollowFrameMs);
    frameTimer_ = Owner<WindowTimer>(WindowTimerId::FollowFrame, WindowTimer{&os_.window});
}

// The newest places, read once.
void Backdrop::FollowChanges() {
    if (!Shown()) return;
    if (CoversByMonitor(settings_.monitor)) FollowToMonitorOf(behind_);
    FollowLit();
}

}  // namespace velumbra
