// "/group": the other shown windows of the program of the window the
// backdrop lies behind, lit beside it and cut out of it as pinned windows
// are, within the holes the pins leave; none is raised or moved. The
// program's windows are kept in a list, read anew only when the backdrop
// lies behind another window or one of them is shown, not at every look:
// a program's window moving costs a look at each of its windows, whatever
// else is on the desk.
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
    // The window whose program is lit, and its process: the one a shown
    // backdrop lies behind; none while it is hidden.
    void Follow(WindowHandle window, ProcessId process);
    // An event: whether it changes what is lit, a window of the list's or
    // another of that program's that was shown.
    bool Concerns(WindowHandle window, WindowChange change);
    // Within the holes the pins left, the program's other shown windows, as
    // they are now.
    void AddHoles(const PinnedWindows& pins, ScreenArea* holes, int& count);

private:
    void Drop(int index);

    OtherWindows& windows_;
    bool on_ = false;
    bool stale_ = false;  // the list is to be read anew
    WindowHandle followed_ = kNoWindow;
    ProcessId process_ = kNoProcess;
    Pins list_;  // the program's shown windows but the one followed, from the top
};

}  // namespace velumbra
