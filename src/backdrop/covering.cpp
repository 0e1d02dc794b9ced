// What the backdrop covers: the primary screen, the monitor of the window
// it lies behind ("/monitor=console") or every monitor ("/monitor=all").
#include "backdrop/backdrop.h"

namespace velumbra {

void Backdrop::FitToDisplay() {
    if (!os_.window.IsVisible()) return;
    os_.window.Fit(CoverFor(os_.windows.Foreground()));
}

void Backdrop::FollowToMonitorOf(WindowHandle window) {
    const MonitorHandle monitor = os_.windows.MonitorOf(window);
    if (monitor == coveredMonitor_) return;
    os_.window.Fit(CoverForMonitor(monitor));
}

ScreenArea Backdrop::CoverFor(WindowHandle window) {
    CoverReading reading;
    switch (options_.monitor) {
        case MonitorMode::Primary: break;
        case MonitorMode::All: reading.virtualScreen = os_.windows.VirtualScreen(); break;
        case MonitorMode::Console: return CoverForMonitor(os_.windows.MonitorOf(window));
    }
    return CoverOrPrimary(reading);
}

ScreenArea Backdrop::CoverForMonitor(MonitorHandle monitor) {
    CoverReading reading;
    coveredMonitor_ = monitor;
    reading.consoleMonitorKnown =
        monitor != 0 && os_.windows.MonitorArea(monitor, reading.consoleMonitor);
    return CoverOrPrimary(reading);
}

// The screen size is read at every show and never kept.
ScreenArea Backdrop::CoverOrPrimary(CoverReading& reading) {
    if (NeedsPrimarySize(options_.monitor, reading)) {
        const ScreenArea primary = os_.windows.PrimaryScreen();
        reading.screenWidth = primary.width;
        reading.screenHeight = primary.height;
    }
    return AreaToCover(options_.monitor, reading);
}

}  // namespace velumbra
