// "/pin=": the windows pinned lit, each cut out of the backdrop where it is
// while it is shown; one that goes is pinned no more.
#pragma once

#include "platform/other_windows.h"
#include "rules/desk/pins.h"
#include "rules/desk/window_changes.h"

namespace velumbra {

class PinnedWindows {
public:
    explicit PinnedWindows(OtherWindows& windows) : windows_(windows) {}

    // The pin key pressed on window: pinned, or unpinned.
    void Toggle(WindowHandle window) { TogglePin(pins_, window, windows_.ProcessOf(window)); }
    bool Any() const { return pins_.count != 0; }
    bool Holds(WindowHandle window) const { return IsPinned(pins_, window); }
    const Pins& List() const { return pins_; }
    // A window that goes is pinned no more.
    void Goes(WindowHandle window);
    // Where each is lit, one look at each: a shown one's place, nothing for
    // one minimised, hidden or cloaked; one that is gone drops out, and the
    // answer is true.
    bool AddHoles(ScreenArea* holes, int& count);

private:
    OtherWindows& windows_;
    Pins pins_;
};

}  // namespace velumbra
