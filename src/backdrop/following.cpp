// What the backdrop covers with the lit windows cut out of it where they
// are, by its window region, without raising, activating or moving any of
// them; and following what changes: by the system's events the moment a
// window moves, is minimised, restored, shown, hidden or closed, and on
// every tick as the safety net for what no event told.
#include "backdrop/backdrop.h"

namespace velumbra {

namespace {

bool SameAreas(const ScreenArea* a, int aCount, const ScreenArea* b, int bCount) {
    if (aCount != bCount) return false;
    for (int i = 0; i < aCount; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

}  // namespace

// The pinned windows first, then, within the holes left, the program's.
void Backdrop::LookAtLitWindows(ScreenArea* areas, int& count) {
    count = 0;
    // One that closed is followed no more.
    if (pins_.AddHoles(areas, count)) ListenAsNeeded();
    group_.AddHoles(pins_, areas, count);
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
    if (!pins_.Any() && shape_.holeCount == 0 && !group_.On()) return;
    ScreenArea areas[kMostPins];
    int count = 0;
    LookAtLitWindows(areas, count);
    if (!SameAreas(areas, count, shape_.holes, shape_.holeCount)) FitLit(shape_, areas, count);
}

// Nothing is pinned that is no window: none, the desktop, the backdrop.
void Backdrop::TogglePinOfWindowInFront() {
    const WindowHandle front = os_.windows.Foreground();
    if (front == kNoWindow || front == self_ || os_.windows.IsDesktop(front)) return;
    pins_.Toggle(front);
    ListenAsNeeded();
    if (Covering()) FitAroundLit(shape_);
}

void Backdrop::ListenAsNeeded() {
    ProcessId followed[kMostFollowedProcesses];
    int count = 0;
    const Pins& pins = pins_.List();
    for (int i = 0; i < pins.count; ++i) followed[count++] = pins.processes[i];
    if (group_.On() || CoversByMonitor(settings_.monitor)) followed[count++] = behindProcess_;
    if (fullScreen_.Hides()) followed[count++] = fullScreen_.FrontProcess();
    hooks_.Follow(followed, count, facts_.windowEvents);
}

void Backdrop::OnWindowChanged(WindowHandle window, WindowChange change) {
    // The window in front filling its monitor, or no longer: a pass now.
    if (fullScreen_.Concerns(window, change)) os_.window.RequestTracking();
    if (!IsFollowed(window, pins_.List(), behind_, CoversByMonitor(settings_.monitor)) &&
        !group_.Concerns(window, change))
        return;
    if (change == WindowChange::Goes) {
        pins_.Goes(window);
        // Its place is covered again now, and not a frame later; the last
        // followed window gone, the events are no longer listened to.
        hooks_.FollowNextAtOnce();
        ListenAsNeeded();
    }
    if (!hooks_.FollowNow()) return;
    FollowChanges();
    hooks_.StartFrame();
}

void Backdrop::FollowChanges() {
    if (!Covering()) return;
    if (CoversByMonitor(settings_.monitor)) FollowToMonitorOf(behind_);
    FollowLit();
}

}  // namespace velumbra
