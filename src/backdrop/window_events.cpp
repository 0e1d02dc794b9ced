// Following windows as they move, by the system's events about them: a
// pinned window's lit place, and the monitor the backdrop covers by, the
// moment the window moves, is minimised, restored or closed.
#include "backdrop/backdrop.h"

namespace velumbra {

// The system's version is read once, where it is first needed.
void Backdrop::ListenAsNeeded() {
    if (pins_.count == 0 && !CoversByMonitor(settings_.monitor)) {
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
    if (!IsFollowed(window, pins_, behind_, CoversByMonitor(settings_.monitor))) return;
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
    FollowPins();
}

}  // namespace velumbra
