// "/pin=": the windows pinned lit, cut out of the backdrop where they are by
// its window region, without raising, activating or moving any of them.
#include "backdrop/backdrop.h"

namespace velumbra {

namespace {

// Where each pinned window is lit: shown, and not minimised; gone, it drops
// out.
void LookAtPins(OtherWindows& windows, Pins& pins, ScreenArea* areas, int& count) {
    count = 0;
    for (int i = 0; i < pins.count;) {
        ScreenArea area;
        switch (windows.LookAt(pins.windows[i], area)) {
            case WindowLook::Gone: DropPin(pins, i); continue;
            case WindowLook::Minimised: break;
            case WindowLook::Shown: areas[count++] = area; break;
        }
        ++i;
    }
}

bool SameAreas(const ScreenArea* a, int aCount, const ScreenArea* b, int bCount) {
    if (aCount != bCount) return false;
    for (int i = 0; i < aCount; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

}  // namespace

void Backdrop::FitWithPins(const CoverShape& shape) {
    ScreenArea areas[kMostPins];
    int count = 0;
    LookAtPins(os_.windows, pins_, areas, count);
    FitLit(shape, areas, count);
}

void Backdrop::FitLit(const CoverShape& shape, const ScreenArea* areas, int count) {
    if (&shape != &shape_) shape_ = shape;
    shape_.holeCount = count;
    for (int i = 0; i < count; ++i) shape_.holes[i] = areas[i];
    os_.window.Fit(shape_);
}

// One look at each pinned window, and a fit only where one changed.
void Backdrop::FollowPins() {
    if (pins_.count == 0 && shape_.holeCount == 0) return;
    ScreenArea areas[kMostPins];
    int count = 0;
    LookAtPins(os_.windows, pins_, areas, count);
    if (!SameAreas(areas, count, shape_.holes, shape_.holeCount)) FitLit(shape_, areas, count);
    // One that closed is followed no more.
    ListenAsNeeded();
}

// Nothing is pinned that is no window: none, the desktop, the backdrop.
void Backdrop::TogglePinOfWindowInFront() {
    const WindowHandle front = os_.windows.Foreground();
    if (front == kNoWindow || front == self_ || os_.windows.IsDesktop(front)) return;
    TogglePin(pins_, front);
    ListenAsNeeded();
    if (Shown()) FitWithPins(shape_);
}

}  // namespace velumbra
