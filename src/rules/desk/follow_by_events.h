// Following windows as they move, by the system's events about them where
// it raises them (Windows 98 and 2000 on), not on the tick: which events
// cause work, and how a burst of them is followed.
#pragma once

#include "base/values.h"
#include "rules/desk/pins.h"

namespace velumbra {

// The systems that raise events about windows (SetWinEventHook): Windows 98
// (4.10) and 2000 (5.0) on; not Windows 95 or NT 4.0.
bool HasWindowEvents(const SystemVersion& version);

// Whether an event about window causes any work: it is pinned, or it is the
// window the backdrop lies behind, where the backdrop covers by its monitor.
// Every other window's event returns at once.
bool IsFollowed(WindowHandle window, const Pins& pins, WindowHandle behind, bool byMonitor);

// A burst of events (a drag, a resize) is followed at most once a screen
// frame: the first event at once, and where more came within the frame,
// once more at its end, until a frame passes without one.
struct FollowFrames {
    bool frame = false;    // a frame runs since the last following
    bool pending = false;  // an event came within it
};
constexpr unsigned kFollowFrameMs = 16;

// An event about a followed window: true where it is to be followed now
// (and a frame begins); false where the frame's end follows it.
bool FollowNow(FollowFrames& frames);
// A frame's end: true where an event came within it, and it is followed now
// (another frame begins); false where none came, and the frames stop.
bool FrameEnds(FollowFrames& frames);

}  // namespace velumbra
