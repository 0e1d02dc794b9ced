#include "backdrop/cover.h"

#include "backdrop/frm_main.h"
#include "platform/constants.h"
#include "platform/platform.h"

namespace velumbra {

namespace {

bool HasSize(const ScreenArea& area) { return area.width > 0 && area.height > 0; }

}  // namespace

bool NeedsPrimarySize(MonitorMode mode, const CoverReading& reading) {
    switch (mode) {
        case MonitorMode::Primary: return true;
        case MonitorMode::All: return !HasSize(reading.virtualScreen);
        case MonitorMode::Console:
            return !reading.consoleMonitorKnown || !HasSize(reading.consoleMonitor);
    }
    return true;
}

ScreenArea AreaToCover(MonitorMode mode, const CoverReading& reading) {
    if (!NeedsPrimarySize(mode, reading))
        return mode == MonitorMode::All ? reading.virtualScreen : reading.consoleMonitor;
    return ScreenArea{0, 0, reading.screenWidth, reading.screenHeight};
}

void FrmMain::FitToDisplay() {
    if (!Visible()) return;
    MoveTo(AreaToFill(Os().GetForegroundWindow()));
}

void FrmMain::FollowConsole(WindowHandle console) {
    const MonitorHandle monitor = Os().MonitorFromWindow(console, kMonitorDefaultToNearest);
    if (monitor == coveredMonitor_) return;
    MoveTo(AreaOfMonitor(monitor));
}

ScreenArea FrmMain::AreaToFill(WindowHandle console) {
    Platform& os = Os();
    CoverReading reading;
    switch (options_.monitor) {
        case MonitorMode::Primary: break;
        case MonitorMode::All:
            reading.virtualScreen.left = os.GetSystemMetrics(kSmXVirtualScreen);
            reading.virtualScreen.top = os.GetSystemMetrics(kSmYVirtualScreen);
            reading.virtualScreen.width = os.GetSystemMetrics(kSmCxVirtualScreen);
            reading.virtualScreen.height = os.GetSystemMetrics(kSmCyVirtualScreen);
            break;
        case MonitorMode::Console:
            return AreaOfMonitor(os.MonitorFromWindow(console, kMonitorDefaultToNearest));
    }
    return PrimaryOr(reading);
}

ScreenArea FrmMain::AreaOfMonitor(MonitorHandle monitor) {
    CoverReading reading;
    coveredMonitor_ = monitor;
    reading.consoleMonitorKnown =
        monitor != 0 && Os().GetMonitorArea(monitor, reading.consoleMonitor);
    return PrimaryOr(reading);
}

// The screen size is read at every show and never kept.
ScreenArea FrmMain::PrimaryOr(CoverReading& reading) {
    if (NeedsPrimarySize(options_.monitor, reading)) {
        reading.screenWidth = Os().ScreenWidth();
        reading.screenHeight = Os().ScreenHeight();
    }
    return AreaToCover(options_.monitor, reading);
}

}  // namespace velumbra
