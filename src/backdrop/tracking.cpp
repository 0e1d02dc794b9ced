// The tracking pass: brings the backdrop in line with the window in front.
#include "backdrop/backdrop.h"
#include "backdrop/window_to_follow.h"
#include "rules/desk/pass_action.h"

namespace velumbra {

void Backdrop::TrackForeground() {
    // The icon's menu is open, its window the active one: nothing to follow;
    // but where another window came to the front meanwhile (a menu no user
    // opened, or one left open), the menu is closed, and the pass asked for
    // after it follows that window.
    if (menuOpen_) {
        if (!menuLeft_ && os_.window.TrayMenuLeft()) {
            menuLeft_ = true;
            os_.window.CloseTrayMenu();
        }
        return;
    }
    // Made topmost since the last pass: it lies behind nothing it was placed
    // behind, and this pass places it again.
    const bool stray = strayTopmost_;
    const WindowHandle wasBehind = behind_;
    if (stray) {
        strayTopmost_ = false;
        behind_ = kNoWindow;
    }
    // Paused, or the peek key held: hidden, whatever comes to the front.
    if (HeldHidden()) {
        if (stray) os_.window.PlaceAtTopOfOrdinaryWindows();
        return;
    }
    // The one foreground handle serves the whole pass, even if the
    // foreground changes meanwhile.
    const WindowHandle foreground = os_.windows.Foreground();
    // "/fullscreen=hide": hidden on every monitor while it is full screen.
    if (settings_.fullScreenHides && FullScreenInFront(foreground)) {
        Hide();
        if (stray) os_.window.PlaceAtTopOfOrdinaryWindows();
        return;
    }
    const Text className = frontClass_.Read(os_.windows, foreground);
    const bool minimised = os_.windows.IsMinimised(foreground);
    // Fading out, it is hidden as far as the pass goes: a window that counts
    // brings it back from where it is.
    const bool visible = Shown();
    const bool followsEveryWindow = settings_.classes.anyWindow;
    const bool followsMonitor = CoversByMonitor(settings_.monitor);

    // Behind the same window as before: the reads of every pass, and where
    // the mode covers by monitor the look at where the window is.
    if (followsEveryWindow && visible && foreground == behind_ && !minimised) {
        if (followsMonitor) FollowToMonitorOf(foreground);
        if (!windowEvents_) FollowLit();
        return;
    }
    const WindowToFollow found = FindWindowToFollow(os_.windows, self_, settings_, foreground,
                                                    className, minimised, readers_);
    switch (ChoosePassAction(found.verdict, visible, found.window == behind_,
                             followsEveryWindow || stray)) {
        case PassAction::NoChange:
            if (stray) PutBackAmongOrdinaryWindows(visible ? wasBehind : kNoWindow);
            if (visible && followsMonitor && found.verdict == WindowVerdict::Counts)
                FollowToMonitorOf(found.window);
            if (visible && !windowEvents_) FollowLit();
            return;
        case PassAction::Hide:
            // Made the active window itself, it goes at once.
            Hide(foreground == self_);
            if (stray) os_.window.PlaceAtTopOfOrdinaryWindows();
            return;
        case PassAction::ShowBehind: ShowBehind(found.window); return;
        case PassAction::MoveBehind: MoveBehind(found.window); return;
    }
}

// Placed and sized while still hidden, so it never shows elsewhere, and
// transparent first when it fades in. Fading out, it rises again from where
// it stands, taking clicks again where it did.
void Backdrop::ShowBehind(WindowHandle window) {
    const bool fadingOut = fade_.FadingOut();
    PlaceAndFitBehind(window);
    if (fadingOut) {
        os_.window.MakeLayered(settings_.opacityPercent != 0, fade_.Alpha());
    } else {
        if (fade_.FadesIn()) fade_.BeforeShow();
        os_.window.ShowWithoutActivation();
    }
    if (fade_.FadesIn()) fade_.In();
}

// From now the window it lies behind, whose program "/group" lights.
void Backdrop::PlaceAndFitBehind(WindowHandle window) {
    PlaceBehind(window);
    behind_ = window;
    lastBehind_ = window;
    FitAroundLit(follower_.ShapeFor(settings_.monitor, window));
}

bool Backdrop::Shown() { return os_.window.IsVisible() && !fade_.FadingOut(); }

// Whether the window is topmost is read only here, when placing.
void Backdrop::PlaceBehind(WindowHandle window) {
    if (os_.windows.IsTopmost(window))
        os_.window.PlaceAtTopOfOrdinaryWindows();
    else
        os_.window.PlaceBehind(window);
}

// Back behind the window it lay behind, while one is in front that leaves it
// as it is; else among the ordinary windows, where its next show places it.
void Backdrop::PutBackAmongOrdinaryWindows(WindowHandle wasBehind) {
    if (wasBehind == kNoWindow) {
        os_.window.PlaceAtTopOfOrdinaryWindows();
        return;
    }
    PlaceBehind(wasBehind);
    behind_ = wasBehind;
}

void Backdrop::Hide(bool atOnce) {
    behind_ = kNoWindow;
    if (!atOnce && fade_.FadesOut() && os_.window.IsVisible()) {
        // Clicks pass through it from the first step down.
        if (!fade_.FadingOut()) {
            os_.window.MakeLayered(true, fade_.Alpha());
            if (fade_.Out()) FadedOut();
        }
        return;
    }
    const bool wasFadingOut = fade_.FadingOut();
    fade_.Stop();
    if (wasFadingOut)
        FadedOut();
    else
        os_.window.Hide();
}

void Backdrop::FadedOut() {
    os_.window.Hide();
    // As before the fade out: opaque to clicks where it was opaque.
    if (settings_.opacityPercent == 0) os_.window.MakeLayered(false, fade_.Alpha());
}

// In z-order only, without activation; refitted only where the mode covers
// by the monitor of the window in front, or "/group" lights another
// program's windows now.
void Backdrop::MoveBehind(WindowHandle window) {
    PlaceBehind(window);
    behind_ = window;
    lastBehind_ = window;
    if (CoversByMonitor(settings_.monitor)) FollowToMonitorOf(window);
    if (settings_.group) FollowLit();
}

void Backdrop::FollowToMonitorOf(WindowHandle window) {
    CoverShape shape;
    if (follower_.MovedToAnotherMonitor(settings_.monitor, window, shape)) FitAroundLit(shape);
}

}  // namespace velumbra
