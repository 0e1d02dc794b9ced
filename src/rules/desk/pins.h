// "/pin=": the windows pinned lit, cut out of the backdrop where they are.
// Far more than people keep in view at once (the window's region holds any
// number); past that, the oldest pin gives way.
#pragma once

#include "base/values.h"

namespace velumbra {

constexpr int kMostPins = 32;

// In the order they were pinned, the oldest first, each with its program's
// process, whose events are listened to.
struct Pins {
    int count = 0;
    WindowHandle windows[kMostPins];
    ProcessId processes[kMostPins];
};

// The key pressed on a window: pinned, or unpinned where it is pinned; the
// oldest pin gives way where every place is taken.
void TogglePin(Pins& pins, WindowHandle window, ProcessId process = kNoProcess);
// A pinned window that is gone.
void DropPin(Pins& pins, int index);
bool IsPinned(const Pins& pins, WindowHandle window);

}  // namespace velumbra
