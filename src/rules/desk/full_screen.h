// "/fullscreen=hide": whether the window in front is full screen (a film, a
// game, a presentation), so that the backdrop hides on every monitor.
#pragma once

#include "base/values.h"
#include "rules/desk/cover.h"

namespace velumbra {

// The window covers the whole of the monitor that holds it (without the
// monitor functions, monitors.count 0, the whole primary screen), and has
// neither a caption nor a sizing frame: an editor maximised reaches past
// its monitor by its borders, and is no film or game.
bool FillsItsMonitor(const ScreenArea& window, bool framed, const MonitorList& monitors,
                     const ScreenArea& primary);

// What SHQueryUserNotificationState says (Vista and later; 0 where it is
// missing): busy (a full-screen program), full-screen Direct3D, or
// presentation mode.
enum UserNotificationState : int {
    kUserStateBusy = 2,                // QUNS_BUSY
    kUserStateDirect3dFullScreen = 3,  // QUNS_RUNNING_D3D_FULL_SCREEN
    kUserStatePresentation = 4,        // QUNS_PRESENTATION_MODE
};
bool ShellSaysFullScreen(int userNotificationState);

}  // namespace velumbra
