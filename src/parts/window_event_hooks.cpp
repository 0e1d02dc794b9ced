#include "parts/window_event_hooks.h"

namespace velumbra {

void WindowEventHooks::Want(bool wanted, bool systemHasThem) {
    wanted = wanted && systemHasThem;
    if (wanted == asked_) return;
    asked_ = wanted;
    listening_ = window_.ListenToWindowEvents(wanted) && wanted;
}

void WindowEventHooks::StartFrame() {
    window_.StartTimer(WindowTimerId::FollowFrame, kFollowFrameMs);
    frameTimer_ = Owner<WindowTimer>(WindowTimerId::FollowFrame, WindowTimer{&window_});
}

bool WindowEventHooks::OnFrameEnd() {
    if (FrameEnds(frames_)) return true;
    frameTimer_.Reset();
    return false;
}

void WindowEventHooks::Stop() {
    frameTimer_.Reset();
    Want(false, true);
}

}  // namespace velumbra
