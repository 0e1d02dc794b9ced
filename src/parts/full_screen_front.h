// "/fullscreen=hide": while the window in front is full screen (a film, a
// game, a presentation), the backdrop is hidden on every monitor.
#pragma once

#include "parts/monitor_follower.h"
#include "platform/other_windows.h"
#include "rules/desk/window_changes.h"

namespace velumbra {

class FullScreenFront {
public:
    FullScreenFront(OtherWindows& windows, MonitorFollower& monitors)
        : windows_(windows), monitors_(monitors) {}

    void Configure(bool hides) { hides_ = hides; }
    bool Hides() const { return hides_; }
    // The window in front is full screen, by its place or as the shell
    // says. The backdrop itself, made the active window, is passed over:
    // the pass hides it at once.
    bool InFront(WindowHandle front, WindowHandle backdrop);
    // The program of the window in front at the last pass, whose events
    // tell when that window comes to fill its monitor or leaves it.
    ProcessId FrontProcess() const { return frontProcess_; }
    // An event: whether the window in front came to fill its monitor, or no
    // longer does, so that a pass is wanted now.
    bool Concerns(WindowHandle window, WindowChange change);

private:
    bool FillsItsMonitor(WindowHandle window);

    OtherWindows& windows_;
    MonitorFollower& monitors_;
    bool hides_ = false;
    bool frontFills_ = false;  // the window in front filled its monitor at the last pass
    WindowHandle front_ = kNoWindow;
    ProcessId frontProcess_ = kNoProcess;
};

}  // namespace velumbra
