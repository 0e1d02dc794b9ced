// The tracking pass: what it reads, stage by stage, its plan (the one
// decision, rules/desk/pass_plan.h), and the plan carried out.
#include "backdrop/backdrop.h"

namespace velumbra {

void Backdrop::Pass(PassKind kind) {
    PassReading reading;
    reading.tick = kind == PassKind::Tick;
    reading.settingsChanged = kind == PassKind::SettingsChanged;
    reading.atOnce = kind == PassKind::PeekLetGo;
    reading.menuOpen = tray_.MenuOpen();
    const bool menuHolds = reading.menuOpen && !reading.settingsChanged;
    if (menuHolds) reading.menuLeft = tray_.LeftNow();
    reading.heldHidden = hold_.Hidden();
    // Made topmost since the last pass: it lies behind nothing it was placed
    // behind, and this pass places it again. New settings leave that to the
    // next pass.
    if (!menuHolds && !reading.settingsChanged) {
        reading.strayTopmost = strayTopmost_;
        strayTopmost_ = false;
    }
    // The one foreground handle serves the whole pass, even if the
    // foreground changes meanwhile.
    WindowHandle front = kNoWindow;
    if (NeedsWindowInFront(reading)) {
        front = os_.windows.Foreground();
        reading.fullScreen = fullScreen_.InFront(front, self_);
        if (fullScreen_.Hides()) ListenAsNeeded();
    }
    WindowToFollow found;
    if (NeedsVerdict(reading)) {
        const Text className = frontClass_.Read(os_.windows, front);
        const bool minimised = os_.windows.IsMinimised(front);
        // Fading out, it is hidden as far as the pass goes: a window that
        // counts brings it back from where it is.
        reading.covering = Covering();
        reading.followsFront = settings_.classes.anyWindow || settings_.follow;
        reading.byMonitor = CoversByMonitor(settings_.monitor);
        reading.windowEvents = hooks_.Listening();
        reading.frontIsBackdrop = front == self_;
        // Following every window, the one it lies behind still counts: none
        // of what the rule reads of it has changed.
        if (reading.followsFront && reading.covering && front == behind_ && !minimised &&
            !reading.strayTopmost) {
            found.window = front;
            found.verdict = WindowVerdict::Counts;
        } else {
            found = FindWindowToFollow(os_.windows, self_, settings_, front, className, minimised,
                                       readers_);
        }
        reading.verdict = found.verdict;
        reading.liesBehindIt = found.window == behind_;
    }
    Carry(PlanPass(reading), found.window);
}

void Backdrop::Carry(const PassPlan& plan, WindowHandle window) {
    if (plan.closeMenu) tray_.CloseMenu();
    switch (plan.move) {
        case PassMove::None: break;
        case PassMove::ShowBehind: ShowBehind(window, plan.withoutFade); break;
        case PassMove::MoveBehind: MoveBehind(window); break;
        case PassMove::PlaceAndFit: PlaceAndFitBehind(window); break;
        case PassMove::Refit: FitAroundLit(monitor_.ShapeFor(settings_.monitor, behind_)); break;
        case PassMove::Hide: Hide(); break;
        case PassMove::HideAtOnce: Hide(true); break;
    }
    switch (plan.restack) {
        case PassRestack::None: break;
        case PassRestack::BackBehind: PlaceBehind(behind_); break;
        case PassRestack::AtTopOfOrdinaryWindows: os_.window.PlaceAtTopOfOrdinaryWindows(); break;
    }
    if (plan.followMonitor) FollowToMonitorOf(window);
    if (plan.lookAtLit) FollowLit();
}

void Backdrop::ShowBehind(WindowHandle window, bool withoutFade) {
    PlaceAndFitBehind(window);
    translucency_.Show(withoutFade);
}

// From now the window it lies behind, whose program "/group" lights; where
// a switch follows it, its program's events are listened to, until it lies
// behind another program's window.
void Backdrop::LiesBehind(WindowHandle window) {
    behind_ = window;
    tray_.WorksIn(window);
    if (!group_.On() && !CoversByMonitor(settings_.monitor)) return;
    behindProcess_ = os_.windows.ProcessOf(window);
    group_.Follow(window, behindProcess_);
    ListenAsNeeded();
}

void Backdrop::PlaceAndFitBehind(WindowHandle window) {
    PlaceBehind(window);
    LiesBehind(window);
    FitAroundLit(monitor_.ShapeFor(settings_.monitor, window));
}

bool Backdrop::Covering() { return os_.window.IsVisible() && !translucency_.FadingOut(); }

// Whether the window is topmost is read only here, when placing.
void Backdrop::PlaceBehind(WindowHandle window) {
    if (os_.windows.IsTopmost(window))
        os_.window.PlaceAtTopOfOrdinaryWindows();
    else
        os_.window.PlaceBehind(window);
}

void Backdrop::Hide(bool atOnce) {
    behind_ = kNoWindow;
    group_.Follow(kNoWindow, kNoProcess);
    translucency_.Hide(atOnce);
}

void Backdrop::MoveBehind(WindowHandle window) {
    PlaceBehind(window);
    LiesBehind(window);
    if (CoversByMonitor(settings_.monitor)) FollowToMonitorOf(window);
    if (group_.On()) FollowLit();
}

void Backdrop::FollowToMonitorOf(WindowHandle window) {
    CoverShape shape;
    if (monitor_.MovedToAnotherMonitor(settings_.monitor, window, shape)) FitAroundLit(shape);
}

}  // namespace velumbra
