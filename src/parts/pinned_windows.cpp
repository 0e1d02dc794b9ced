/*
 * Drops pins whose windows are gone, whether named to Goes or found so by AddHoles.
 */
#include "parts/pinned_windows.h"

namespace velumbra {

void PinnedWindows::Goes(WindowHandle window) {
    for (int i = 0; i < pins_.count; ++i)
        if (pins_.windows[i] == window) DropPin(pins_, i);
}

// Appends from count on, so holes needs room there for one area per pin.
bool PinnedWindows::AddHoles(ScreenArea* holes, int& count) {
    bool dropped = false;
    for (int i = 0; i < pins_.count;) {
        ScreenArea area;
        switch (windows_.LookAt(pins_.windows[i], area)) {
            case WindowLook::Gone:
                DropPin(pins_, i);
                dropped = true;
                // The index stays, as another pin may now stand at it.
                continue;
            case WindowLook::Minimised:
            case WindowLook::Hidden: break;
            case WindowLook::Shown: holes[count++] = area; break;
        }
        ++i;
    }
    return dropped;
}

}  // namespace velumbra
