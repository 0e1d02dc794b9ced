#include "rules/desk/window_changes.h"

namespace velumbra {

bool IsFollowed(WindowHandle window, const Pins& pins, WindowHandle behind, bool byMonitor) {
    if (window == kNoWindow) return false;
    return (byMonitor && window == behind) || IsPinned(pins, window);
}

bool FollowNow(FollowFrames& frames) {
    if (frames.frame) {
        frames.pending = true;
        return false;
    }
    frames.frame = true;
    return true;
}

bool FrameEnds(FollowFrames& frames) {
    if (frames.pending) {
        frames.pending = false;
        return true;
    }
    frames.frame = false;
    return false;
}

}  // namespace velumbra
