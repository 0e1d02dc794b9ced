/*
 * Sorts out which windows' events cause work, and thins bursts through two flags that FollowNow
 * sets and FrameEnds clears.
 */
#include "rules/desk/follow_by_events.h"

namespace velumbra {

namespace {

constexpr std::int32_t kFirstMajorWithEvents = 5;
constexpr std::int32_t kWindows98Minor = 10;  // Windows 98 is 4.10, 95 and NT 4.0 are 4.0

}  // namespace

bool HasWindowEvents(const SystemVersion& version) {
    // 4.10 passes by its minor version and 4.0 does not; a version of 0s counts as having no
    // events.
    return version.major >= kFirstMajorWithEvents ||
           (version.major == kFirstMajorWithEvents - 1 && version.minor >= kWindows98Minor);
}

bool IsFollowed(WindowHandle window, const Pins& pins, WindowHandle behind, bool byMonitor) {
    if (window == kNoWindow) return false;
    if (byMonitor && window == behind) return true;
    for (int i = 0; i < pins.count; ++i)
        if (pins.windows[i] == window) return true;
    return false;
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
        // Only pending is cleared: frame stays set, so events in the next frame wait for its end
        // too.
        frames.pending = false;
        return true;
    }
    frames.frame = false;
    return false;
}

}  // namespace velumbra
