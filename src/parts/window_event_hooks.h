// The system's events about other windows, listened to exactly for the
// programs whose windows are followed (a pin's, the one the backdrop lies
// behind where it covers by its monitor or lights its program, the one in
// front with "/fullscreen=hide") where the system raises them, each by its
// process, so that no other program's events come; and a burst of them
// followed at most once a frame.
#pragma once

#include "platform/own_window.h"
#include "rules/desk/window_changes.h"

namespace velumbra {

class WindowEventHooks {
public:
    explicit WindowEventHooks(OwnWindow& window) : window_(window) {}

    // The processes to follow (none, and the same one twice, passed over),
    // where the system has the events; the window is asked only when they
    // change, and a system that turns out to lack the function only once.
    void Follow(const ProcessId* processes, int count, bool systemHasThem);
    bool Listening() const { return count_ != 0; }
    // An event about a followed window: true where it is followed now (and
    // a frame begins: StartFrame, once it is); false where the frame's end
    // follows it.
    bool FollowNow() { return velumbra::FollowNow(frames_); }
    void StartFrame();
    // A window that went: its place is followed now, and not a frame later.
    void FollowNextAtOnce() { frames_.frame = false; }
    // The frame's timer: true where an event came within it, to be followed
    // now; the frames stop after one without.
    bool OnFrameEnd();
    void Stop();

private:
    void StopFrames();

    OwnWindow& window_;
    bool missing_ = false;  // the system lacks the function
    int count_ = 0;         // followed now
    FollowFrames frames_;
    bool framing_ = false;  // the frame's timer runs
    ProcessId followed_[kMostFollowedProcesses];
};

}  // namespace velumbra
