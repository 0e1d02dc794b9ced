// The system's events about other windows, listened to exactly while a
// window is followed (a pin, the window it covers by the monitor of, the
// program of "/group", the window in front with "/fullscreen=hide") and the
// system raises them; and a burst of them followed at most once a frame.
#pragma once

#include "base/owner.h"
#include "platform/own_window.h"
#include "rules/desk/window_changes.h"

namespace velumbra {

class WindowEventHooks {
public:
    explicit WindowEventHooks(OwnWindow& window) : window_(window) {}

    // Listened to while wanted and the system has them; a system that
    // turns out to lack the function is asked once.
    void Want(bool wanted, bool systemHasThem);
    bool Listening() const { return listening_; }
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
    OwnWindow& window_;
    bool asked_ = false;  // asked to listen, whether or not the system could
    bool listening_ = false;
    FollowFrames frames_;
    Owner<WindowTimer> frameTimer_;
};

}  // namespace velumbra
