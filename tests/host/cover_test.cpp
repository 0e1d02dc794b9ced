// What the backdrop covers in each "/monitor=" mode, decided from what a pass
// read.
#include "rules/cover.h"

#include <gtest/gtest.h>

#include <string>

namespace velumbra {
namespace {

std::string Describe(const ScreenArea& area) {
    return std::to_string(area.left) + "," + std::to_string(area.top) + " " +
           std::to_string(area.width) + "x" + std::to_string(area.height);
}

TEST(AreaToCover, TakesTheModesAreaOrFallsBackToThePrimaryScreen) {
    const ScreenArea none;
    const ScreenArea virtualScreen = ScreenArea{-800, 0, 2624, 1080};
    const ScreenArea second = ScreenArea{1920, 0, 800, 600};
    struct Row {
        const char* what;
        MonitorMode mode;
        ScreenArea virtualScreen;
        bool monitorKnown;
        ScreenArea monitor;
        bool needsPrimary;
        ScreenArea expected;
    };
    const ScreenArea primary = ScreenArea{0, 0, 1920, 1080};
    const Row rows[] = {
        {"primary", MonitorMode::Primary, virtualScreen, true, second, true, primary},
        {"all", MonitorMode::All, virtualScreen, false, none, false, virtualScreen},
        {"all, the system answers 0", MonitorMode::All, none, false, none, true, primary},
        {"all, width 0", MonitorMode::All, ScreenArea{0, 0, 0, 1080}, false, none, true, primary},
        {"all, height 0", MonitorMode::All, ScreenArea{0, 0, 2624, 0}, false, none, true, primary},
        {"console on the second monitor", MonitorMode::Console, none, true, second, false, second},
        {"console, no monitor functions", MonitorMode::Console, none, false, none, true, primary},
        {"console, an empty monitor", MonitorMode::Console, none, true, none, true, primary},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CoverReading reading;
        reading.virtualScreen = row.virtualScreen;
        reading.consoleMonitorKnown = row.monitorKnown;
        reading.consoleMonitor = row.monitor;
        EXPECT_EQ(NeedsPrimarySize(row.mode, reading), row.needsPrimary);
        reading.screenWidth = 1920;
        reading.screenHeight = 1080;
        EXPECT_EQ(Describe(AreaToCover(row.mode, reading)), Describe(row.expected));
    }
}

}  // namespace
}  // namespace velumbra
