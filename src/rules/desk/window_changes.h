// Following windows as they change, by the system's events about them where
// it raises them (Windows 98 and 2000 on), not on the tick alone: what an
// event says, and how a burst of them is followed.
#pragma once

#include "base/values.h"
#include "rules/desk/pins.h"

namespace velumbra {

// What an event says of a top-level window: it moved or was resized,
// minimised or restored; it was shown or hidden; or it goes (it is being
// destroyed, and may be gone by now or not yet).
enum class WindowChange : unsigned char { Moved, Shown, Hidden, Goes };

// The programs whose windows' events are listened to, each by its process:
// the pinned windows', and the one the backdrop lies behind and the one in
// front, where a switch follows them. None other raises an event the
// program hears.
constexpr int kMostFollowedProcesses = kMostPins + 2;

// Whether an event about window causes work of the pins or of what the
// backdrop covers: it is pinned, or it is the window the backdrop lies
// behind, where the backdrop covers by its monitor. ("/group" and
// "/fullscreen=hide" ask their own.) Every other window's event returns at once.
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
