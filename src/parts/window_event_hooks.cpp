/*
 * Keeps which processes are listened to and whether the frame timer runs. Follow asks the window
 * only when the cleaned list differs from the one in force, while OnFrameEnd lets the timer run
 * until a frame passes without an event.
 */
#include "parts/window_event_hooks.h"

namespace velumbra {

// In the order given, each once: two pins of one program are one process.
void WindowEventHooks::Follow(const ProcessId* processes, int count, bool systemHasThem) {
    ProcessId wanted[kMostFollowedProcesses];
    int wantedCount = 0;
    for (int i = 0; i < count && systemHasThem && !missing_; ++i) {
        int seen = 0;
        while (seen < wantedCount && wanted[seen] != processes[i]) ++seen;
        if (seen == wantedCount && processes[i] != kNoProcess) wanted[wantedCount++] = processes[i];
    }
    // Unequal counts give -1; otherwise same climbs to the first difference. With 7, 9 followed
    // and 9, 7 wanted it stops at 0, so a new order counts as a change.
    int same = wantedCount == count_ ? 0 : -1;
    while (same >= 0 && same < count_ && followed_[same] == wanted[same]) ++same;
    if (same == count_) return;
    // Zero until the window agrees, so that after a failure Listening is false.
    count_ = 0;
    if (!window_.FollowWindowsOf(wanted, wantedCount)) {
        missing_ = true;
        return;
    }
    for (; count_ < wantedCount; ++count_) followed_[count_] = wanted[count_];
}

void WindowEventHooks::StartFrame() {
    window_.StartTimer(WindowTimerId::FollowFrame, kFollowFrameMs);
    framing_ = true;
}

bool WindowEventHooks::OnFrameEnd() {
    if (FrameEnds(frames_)) return true;
    StopFrames();
    return false;
}

void WindowEventHooks::StopFrames() {
    if (framing_) window_.StopTimer(WindowTimerId::FollowFrame);
    framing_ = false;
}

void WindowEventHooks::Stop() {
    StopFrames();
    Follow(nullptr, 0, true);
}

}  // namespace velumbra
