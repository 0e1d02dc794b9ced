#include "rules/cover.h"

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

}  // namespace velumbra
