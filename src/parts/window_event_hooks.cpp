#include "parts/window_event_hooks.h"

namespace velumbra {

namespace {

bool Holds(const ProcessId* processes, int count, ProcessId process) {
    for (int i = 0; i < count; ++i)
        if (processes[i] == process) return true;
    return false;
}

}  // namespace

void WindowEventHooks::Follow(const ProcessId* processes, int count, bool systemHasThem) {
    ProcessId wanted[kMostFollowedProcesses];
    int wantedCount = 0;
    for (int i = 0; i < count && systemHasThem && !missing_; ++i)
        if (processes[i] != kNoProcess && !Holds(wanted, wantedCount, processes[i]))
            wanted[wantedCount++] = processes[i];
    bool same = wantedCount == count_;
    for (int i = 0; i < wantedCount && same; ++i) same = Holds(followed_, count_, wanted[i]);
    if (same) return;
    count_ = 0;
    if (!window_.FollowWindowsOf(wanted, wantedCount)) {
        missing_ = true;
        return;
    }
    for (; count_ < wantedCount; ++count_) followed_[count_] = wanted[count_];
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
    Follow(nullptr, 0, true);
}

}  // namespace velumbra
