// "/group": the other shown windows of the program of the window the
// backdrop lies behind, lit beside it and cut out of it as pinned windows
// are, within the holes the pins leave; none is raised or moved.
#pragma once

#include "parts/pinned_windows.h"
#include "platform/other_windows.h"
#include "rules/desk/pins.h"
#include "rules/desk/window_changes.h"

namespace velumbra {

class GroupWindows {
public:
    explicit GroupWindows(OtherWindows& windows) : windows_(windows) {}

    void Configure(bool on) { on_ = on; }
    bool On() const { return on_; }
    // The window whose program is lit: the one a shown backdrop lies
    // behind; none while it is hidden.
    void Follow(WindowHandle window) { followed_ = window; }
    // An event: whether it is about one of that program's windows.
    bool Concerns(WindowHandle window);
    // Within the holes the pins left, the program's other shown windows, as
    // they are now.
    void AddHoles(const PinnedWindows& pins, ScreenArea* holes, int& count);

private:
    OtherWindows& windows_;
    bool on_ = false;
    WindowHandle followed_ = kNoWindow;
    Pins lit_;  // those lit at the last look
};

}  // namespace velumbra
