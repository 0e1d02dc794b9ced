// What the backdrop covers: the primary screen, the monitor that holds the
// window in front ("/monitor=console"), every monitor ("/monitor=all"), or
// every monitor but that one ("/monitor=others").
#pragma once

#include "base/values.h"
#include "rules/desk/pins.h"
#include "rules/line/options.h"

namespace velumbra {

// No desk has more; further monitors are not seen.
constexpr int kMostMonitors = 16;

// The monitors' whole areas, as the program keeps them between display
// changes.
struct MonitorList {
    int count = 0;
    ScreenArea areas[kMostMonitors];
};

// The monitor that holds a window: the one with the largest share of it,
// or where it is on none the nearest one, as MonitorFromWindow's
// MONITOR_DEFAULTTONEAREST finds it; of equals, shares or nearness, the
// first listed; -1 with no monitors.
int MonitorHolding(const MonitorList& monitors, const ScreenArea& window);

// The window's place, and where it covers only parts of it, those parts
// (in screen coordinates); with no part and not whole, it covers nothing.
// Pinned windows are cut out of what it covers, where they are.
struct CoverShape {
    ScreenArea bounds{};
    bool whole = true;
    int partCount = 0;
    ScreenArea parts[kMostMonitors];
    int holeCount = 0;
    ScreenArea holes[kMostPins];
};

// What a pass read to place the backdrop. Only what the mode needs is read.
struct CoverReading {
    ScreenArea virtualScreen{};  // "/monitor=all"
    // "/monitor=console" and "others": the monitors, and the one that holds
    // the window in front (-1: none known).
    const MonitorList* monitors = nullptr;
    int holding = -1;
    ScreenArea primary{};  // the primary screen, where the mode falls back to it
};

// Whether the primary screen is needed: always by default, and where the
// virtual screen reads 0 or the monitors could not be had.
bool NeedsPrimarySize(MonitorMode mode, const CoverReading& reading);

CoverShape ShapeToCover(MonitorMode mode, const CoverReading& reading);

// Whether the mode covers by the monitor that holds the window in front,
// and so follows that window from one monitor to another.
inline bool CoversByMonitor(MonitorMode mode) {
    return mode == MonitorMode::Console || mode == MonitorMode::Others;
}

}  // namespace velumbra
