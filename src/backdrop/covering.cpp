// What the backdrop covers: the primary screen, every monitor, or by the
// monitor that holds the window it lies behind: that one ("/monitor=console")
// or every other ("/monitor=others").
#include "backdrop/backdrop.h"

namespace velumbra {

namespace {

bool SameArea(const ScreenArea& a, const ScreenArea& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

}  // namespace

// The monitors may have changed too: read again at the next need.
void Backdrop::FitToDisplay() {
    monitorsRead_ = false;
    followed_ = 0;
    if (!os_.window.IsVisible()) return;
    os_.window.Fit(CoverFor(behind_ != 0 ? behind_ : os_.windows.Foreground()));
}

const MonitorList& Backdrop::Monitors() {
    if (!monitorsRead_) {
        monitors_.count = os_.windows.Monitors(monitors_.areas, kMostMonitors);
        monitorsRead_ = true;
    }
    return monitors_;
}

int Backdrop::MonitorHoldingWindow(WindowHandle window) {
    ScreenArea area;
    if (!os_.windows.WindowArea(window, area)) return -1;
    followed_ = window;
    followedArea_ = area;
    return MonitorHolding(Monitors(), area);
}

void Backdrop::FollowToMonitorOf(WindowHandle window) {
    ScreenArea area;
    if (!os_.windows.WindowArea(window, area)) return;
    if (window == followed_ && SameArea(area, followedArea_)) return;
    followed_ = window;
    followedArea_ = area;
    const int holding = MonitorHolding(Monitors(), area);
    if (holding == coveredMonitor_) return;
    os_.window.Fit(CoverForMonitor(holding));
}

CoverShape Backdrop::CoverFor(WindowHandle window) {
    CoverReading reading;
    switch (options_.monitor) {
        case MonitorMode::Primary: break;
        case MonitorMode::All: reading.virtualScreen = os_.windows.VirtualScreen(); break;
        case MonitorMode::Console:
        case MonitorMode::Others: return CoverForMonitor(MonitorHoldingWindow(window));
    }
    return CoverOrPrimary(reading);
}

CoverShape Backdrop::CoverForMonitor(int holding) {
    CoverReading reading;
    coveredMonitor_ = holding;
    reading.monitors = &Monitors();
    reading.holding = holding;
    return CoverOrPrimary(reading);
}

// The screen size is read at every show and never kept.
CoverShape Backdrop::CoverOrPrimary(CoverReading& reading) {
    if (NeedsPrimarySize(options_.monitor, reading)) reading.primary = os_.windows.PrimaryScreen();
    return ShapeToCover(options_.monitor, reading);
}

}  // namespace velumbra
