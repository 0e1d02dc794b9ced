// The windows lit through the backdrop, cut out of it where they are by its
// window region, without raising, activating or moving any of them: the
// pinned ones ("/pin="), and with "/group" the other windows of the program
// of the one it lies behind.
#include "backdrop/backdrop.h"
#include "rules/desk/program_group.h"

namespace velumbra {

namespace {

// A class name long enough to tell the desktop's classes: a longer one is
// cut, and so is none of them.
constexpr int kGroupClassBuffer = 16;

bool IsPinned(const Pins& pins, WindowHandle window) {
    for (int i = 0; i < pins.count; ++i)
        if (pins.windows[i] == window) return true;
    return false;
}

bool SameAreas(const ScreenArea* a, int aCount, const ScreenArea* b, int bCount) {
    if (aCount != bCount) return false;
    for (int i = 0; i < aCount; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

}  // namespace

// Where each pinned window is lit: shown, and not minimised; gone, it drops
// out. Then, within the holes left, the program's other shown windows.
void Backdrop::LookAtLitWindows(ScreenArea* areas, int& count) {
    count = 0;
    for (int i = 0; i < pins_.count;) {
        ScreenArea area;
        switch (os_.windows.LookAt(pins_.windows[i], area)) {
            case WindowLook::Gone: DropPin(pins_, i); continue;
            case WindowLook::Minimised: break;
            case WindowLook::Shown: areas[count++] = area; break;
        }
        ++i;
    }
    group_.count = 0;
    if (!settings_.group || behind_ == kNoWindow) return;
    WindowHandle shown[kMostPins];
    const int found = os_.windows.OtherWindowsOfProgram(behind_, shown, kMostPins);
    for (int i = 0; i < found && count < kMostPins; ++i) {
        char name[kGroupClassBuffer];
        GroupWindowFacts facts;
        facts.className = Text{
            name, static_cast<std::size_t>(os_.windows.ClassName(shown[i], name, sizeof name))};
        facts.desktop = os_.windows.IsDesktop(shown[i]);
        facts.cloaked = os_.windows.IsCloaked(shown[i]);
        facts.pinned = IsPinned(pins_, shown[i]);
        ScreenArea area;
        if (!LitWithItsProgram(facts) || os_.windows.LookAt(shown[i], area) != WindowLook::Shown)
            continue;
        areas[count++] = area;
        group_.windows[group_.count++] = shown[i];
    }
}

void Backdrop::FitAroundLit(const CoverShape& shape) {
    ScreenArea areas[kMostPins];
    int count = 0;
    LookAtLitWindows(areas, count);
    FitLit(shape, areas, count);
}

void Backdrop::FitLit(const CoverShape& shape, const ScreenArea* areas, int count) {
    if (&shape != &shape_) shape_ = shape;
    shape_.holeCount = count;
    for (int i = 0; i < count; ++i) shape_.holes[i] = areas[i];
    os_.window.Fit(shape_);
}

// One look at each lit window, and a fit only where one changed.
void Backdrop::FollowLit() {
    if (pins_.count == 0 && shape_.holeCount == 0 && !settings_.group) return;
    ScreenArea areas[kMostPins];
    int count = 0;
    LookAtLitWindows(areas, count);
    if (!SameAreas(areas, count, shape_.holes, shape_.holeCount)) FitLit(shape_, areas, count);
    // One that closed is followed no more.
    ListenAsNeeded();
}

bool Backdrop::InGroup(WindowHandle window) {
    if (!settings_.group || behind_ == kNoWindow || window == kNoWindow) return false;
    return IsPinned(group_, window) || os_.windows.SameProgram(window, behind_);
}

// Nothing is pinned that is no window: none, the desktop, the backdrop.
void Backdrop::TogglePinOfWindowInFront() {
    const WindowHandle front = os_.windows.Foreground();
    if (front == kNoWindow || front == self_ || os_.windows.IsDesktop(front)) return;
    TogglePin(pins_, front);
    ListenAsNeeded();
    if (Shown()) FitAroundLit(shape_);
}

}  // namespace velumbra
