// What the backdrop covers, read as the mode needs it and no more: the
// primary screen, every monitor, or by the monitor that holds the window it
// lies behind ("/monitor=console" that one, "/monitor=others" every other).
// For the modes by monitor it follows that window: it keeps the monitors
// until a display change, and where the window was at the last look, so
// that a pass that finds it where it was reads nothing more.
#pragma once

#include "base/values.h"
#include "platform/other_windows.h"
#include "rules/desk/cover.h"
#include "rules/line/options.h"

namespace velumbra {

class MonitorFollower {
public:
    explicit MonitorFollower(OtherWindows& windows) : windows_(windows) {}

    // The shape a show behind window covers; a mode by monitor follows
    // window from now on.
    CoverShape ShapeFor(MonitorMode mode, WindowHandle window);
    // A look at where the followed window is (a mode by monitor, the
    // backdrop shown behind it): true, with the shape to fit, where it moved
    // to another monitor than the one covered by; false where it did not,
    // or could not be read.
    bool MovedToAnotherMonitor(MonitorMode mode, WindowHandle window, CoverShape& shape);
    // The display changed: the monitors are read again at the next need, and
    // the window is looked at anew.
    void DisplayChanged();
    // The monitors, as kept since the last display change.
    const MonitorList& Monitors();

private:
    CoverShape ShapeByMonitor(MonitorMode mode, int holding);
    CoverShape WithPrimaryWhereNeeded(MonitorMode mode, CoverReading& reading);

    OtherWindows& windows_;
    bool monitorsRead_ = false;
    int coveredMonitor_ = -1;  // the one the shape was made by
    WindowHandle followed_ = kNoWindow;
    ScreenArea followedArea_{};  // where it was at the last look
    MonitorList monitors_;
};

}  // namespace velumbra
