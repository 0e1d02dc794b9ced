/*
 * Turns a monitor mode and a window into the shape to cover. For the modes by monitor, ShapeFor
 * records the window, its area and the monitor holding it, and MovedToAnotherMonitor compares each
 * later look with that record. Both then build the shape through ShapeByMonitor, which notes the
 * monitor covered by.
 */
#include "parts/monitor_follower.h"

namespace velumbra {

void MonitorFollower::DisplayChanged() {
    monitorsRead_ = false;
    // Forgetting the window keeps the next look from stopping at an unchanged area, as the
    // monitors may have changed around a window that stayed put.
    followed_ = kNoWindow;
}

const MonitorList& MonitorFollower::Monitors() {
    if (!monitorsRead_) {
        // A count of 0 is kept too, so a system without the monitor functions is asked once per
        // display change.
        monitors_.count = windows_.Monitors(monitors_.areas, kMostMonitors);
        monitorsRead_ = true;
    }
    return monitors_;
}

CoverShape MonitorFollower::ShapeFor(MonitorMode mode, WindowHandle window) {
    CoverReading reading;
    switch (mode) {
        case MonitorMode::Primary: break;
        case MonitorMode::All: reading.virtualScreen = windows_.VirtualScreen(); break;
        case MonitorMode::Console:
        case MonitorMode::Others: {
            int holding = -1;
            ScreenArea area;
            // Where the read fails, holding stays -1 and the last window and area are kept; a
            // shape is still made.
            if (windows_.WindowArea(window, area)) {
                followed_ = window;
                followedArea_ = area;
                holding = MonitorHolding(Monitors(), area);
            }
            return ShapeByMonitor(mode, holding);
        }
    }
    return WithPrimaryWhereNeeded(mode, reading);
}

bool MonitorFollower::MovedToAnotherMonitor(MonitorMode mode, WindowHandle window,
                                            CoverShape& shape) {
    ScreenArea area;
    if (!windows_.WindowArea(window, area)) return false;
    if (window == followed_ && area == followedArea_) return false;
    followed_ = window;
    followedArea_ = area;
    const int holding = MonitorHolding(Monitors(), area);
    // Moves within one monitor end here: covering by monitor 0, a window dragged to 1 gets a new
    // shape, and further moves on 1 get none.
    if (holding == coveredMonitor_) return false;
    shape = ShapeByMonitor(mode, holding);
    return true;
}

CoverShape MonitorFollower::ShapeByMonitor(MonitorMode mode, int holding) {
    CoverReading reading;
    coveredMonitor_ = holding;
    reading.monitors = &Monitors();
    reading.holding = holding;
    return WithPrimaryWhereNeeded(mode, reading);
}

// The screen size is read at every show and never kept.
CoverShape MonitorFollower::WithPrimaryWhereNeeded(MonitorMode mode, CoverReading& reading) {
    if (NeedsPrimarySize(mode, reading)) reading.primary = windows_.PrimaryScreen();
    return ShapeToCover(mode, reading);
}

}  // namespace velumbra
