// What the backdrop covers: the primary screen, the console's monitor
// ("/monitor=console") or every monitor ("/monitor=all").
#pragma once

#include "base/values.h"
#include "rules/options.h"

namespace velumbra {

// What a pass read to place the backdrop. Only what the mode needs is read.
struct CoverReading {
    ScreenArea virtualScreen;          // "/monitor=all"
    bool consoleMonitorKnown = false;  // "/monitor=console": the monitor functions answered
    ScreenArea consoleMonitor;
    int screenWidth = 0;  // the primary screen, when the mode falls back to it
    int screenHeight = 0;
};

// Whether the primary screen's size is needed: always by default, and where
// the virtual screen reads 0 or the console's monitor could not be had.
bool NeedsPrimarySize(MonitorMode mode, const CoverReading& reading);

ScreenArea AreaToCover(MonitorMode mode, const CoverReading& reading);

}  // namespace velumbra
