// What a tracking pass does, planned from what it read: the one decision of
// the pass, which the sequence (src/backdrop/tracking.cpp) carries out.
#pragma once

#include "rules/desk/window_verdict.h"

namespace velumbra {

// What a pass read, stage by stage: the window in front only where
// NeedsWindowInFront, its verdict only where NeedsVerdict; what was not
// read stays as it is here.
struct PassReading {
    bool menuOpen = false;      // the icon's menu is open
    bool menuLeft = false;      // ...and another window came to the front meanwhile
    bool strayTopmost = false;  // made topmost by another program since the last pass
    bool heldHidden = false;    // paused, or the peek key held
    bool fullScreen = false;    // "/fullscreen=hide", and the window in front is full screen
    // The window to lie behind, as the rule judges it, and where the
    // backdrop is.
    WindowVerdict verdict = WindowVerdict::HidesBackdrop;
    bool frontIsBackdrop = false;  // the backdrop itself is the active window
    bool covering = false;         // shown, and not fading out
    bool liesBehindIt = false;     // it lies behind that window already
    // What is asked of it.
    bool followsFront = false;     // "/class=*", "/follow": behind each window that counts, in turn
    bool byMonitor = false;        // covers by the monitor of the window it lies behind
    bool settingsChanged = false;  // placed again as new settings say, without a hide
    // The tick's pass: every followed window is looked at, events or not.
    bool tick = false;
    // The peek let go: back at once, without a fade in.
    bool atOnce = false;
    bool windowEvents = false;  // followed windows are followed by their events
};

enum class PassMove {
    None,
    ShowBehind,   // behind the window, fitted, and shown (from hidden, or fading out)
    MoveBehind,   // behind another window, in z-order only
    PlaceAndFit,  // behind it again, and fitted to what it covers now
    Refit,        // fitted to what it covers now, where it lies
    Hide,         // with a fade out where one is asked for
    HideAtOnce,   // the backdrop itself in front: at once
};

// Made topmost by another program, and not placed anew by the pass: back
// behind the window it lay behind, where that still holds, or among the
// ordinary windows, where its next show places it.
enum class PassRestack { None, BackBehind, AtTopOfOrdinaryWindows };

struct PassPlan {
    bool closeMenu = false;  // another window came to the front: the menu is closed
    PassMove move = PassMove::None;
    bool withoutFade = false;  // a show at once
    PassRestack restack = PassRestack::None;
    bool followMonitor = false;  // a look at whether the window it lies behind changed monitor
    bool lookAtLit = false;      // a look at each lit window, refitted where one changed
};

// While the icon's menu is open nothing else is read (its window is the
// active one); while it is held hidden nothing is either.
bool NeedsWindowInFront(const PassReading& reading);
// A window in front full screen hides it whatever that window is.
bool NeedsVerdict(const PassReading& reading);

// A hidden backdrop shows behind a window that counts, and a shown one hides
// for a window that hides it or does not count. A shown backdrop is not
// placed again (but where another program made it topmost) unless it
// follows every window in front; one left as it is by the window in front
// stays where it is. New settings place a shown one again where it is to
// stay.
PassPlan PlanPass(const PassReading& reading);

}  // namespace velumbra
