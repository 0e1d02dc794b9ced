#include "rules/desk/pins.h"

namespace velumbra {

void DropPin(Pins& pins, int index) {
    for (int i = index; i + 1 < pins.count; ++i) {
        pins.windows[i] = pins.windows[i + 1];
        pins.processes[i] = pins.processes[i + 1];
    }
    --pins.count;
}

bool IsPinned(const Pins& pins, WindowHandle window) {
    for (int i = 0; i < pins.count; ++i)
        if (pins.windows[i] == window) return true;
    return false;
}

void TogglePin(Pins& pins, WindowHandle window, ProcessId process) {
    for (int i = 0; i < pins.count; ++i) {
        if (pins.windows[i] == window) {
            DropPin(pins, i);
            return;
        }
    }
    if (pins.count == kMostPins) DropPin(pins, 0);
    pins.processes[pins.count] = process;
    pins.windows[pins.count++] = window;
}

}  // namespace velumbra
