/*
 * Turns the monitors' areas into the shape the backdrop covers. MonitorHolding finds the index of
 * a window's monitor, the kind of index a reading carries as holding. ShapeToCover checks that
 * index against the list before using it, and falls back to the primary screen's area where it
 * doesn't fit. The shape's holes are left empty here.
 */
#include "rules/desk/cover.h"

namespace velumbra {

namespace {

bool HasSize(const ScreenArea& area) { return area.width > 0 && area.height > 0; }

// In 32 bits: a monitor's area, and so a share of it, is far below 2^31.
long Overlap(const ScreenArea& a, const ScreenArea& b) {
    const int left = a.left > b.left ? a.left : b.left;
    const int top = a.top > b.top ? a.top : b.top;
    const int right = a.left + a.width < b.left + b.width ? a.left + a.width : b.left + b.width;
    const int bottom = a.top + a.height < b.top + b.height ? a.top + a.height : b.top + b.height;
    // A window at 1800, 100 of 400 by 300 shares 120 * 300 = 36000 with a 1920 by 1080 monitor at
    // 0, 0, and 280 * 300 = 84000 with its equal at 1920, 0. Areas that only touch share 0.
    return right > left && bottom > top ? static_cast<long>(right - left) * (bottom - top) : 0;
}

// The gap between two ranges, 0 where they meet or overlap.
long Gap(int aStart, int aEnd, int bStart, int bEnd) {
    if (aEnd < bStart) return bStart - aEnd;
    if (bEnd < aStart) return aStart - bEnd;
    return 0;
}

// Across and down, added: no sum of two gaps on a screen overflows.
long Distance(const ScreenArea& a, const ScreenArea& b) {
    return Gap(a.left, a.left + a.width, b.left, b.left + b.width) +
           Gap(a.top, a.top + a.height, b.top, b.top + b.height);
}

ScreenArea Bounding(const MonitorList& monitors) {
    // Reads the first area unasked, so the list must hold at least one monitor;
    // KnowsHoldingMonitor has made sure of that for ShapeToCover.
    int left = monitors.areas[0].left, top = monitors.areas[0].top;
    int right = left + monitors.areas[0].width, bottom = top + monitors.areas[0].height;
    for (int i = 1; i < monitors.count; ++i) {
        const ScreenArea& area = monitors.areas[i];
        if (area.left < left) left = area.left;
        if (area.top < top) top = area.top;
        if (area.left + area.width > right) right = area.left + area.width;
        if (area.top + area.height > bottom) bottom = area.top + area.height;
    }
    return ScreenArea{left, top, right - left, bottom - top};
}

CoverShape Whole(const ScreenArea& area) {
    CoverShape shape;
    shape.bounds = area;
    return shape;
}

bool KnowsHoldingMonitor(const CoverReading& reading) {
    // The order matters: the list and the index's range are checked before the area is read.
    return reading.monitors != nullptr && reading.holding >= 0 &&
           reading.holding < reading.monitors->count &&
           HasSize(reading.monitors->areas[reading.holding]);
}

}  // namespace

int MonitorHolding(const MonitorList& monitors, const ScreenArea& window) {
    int best = -1;
    long bestOverlap = 0;
    for (int i = 0; i < monitors.count; ++i) {
        const long overlap = Overlap(monitors.areas[i], window);
        // Strictly greater than a start of 0, so a monitor without any share is not chosen, and of
        // equal shares the first stays.
        if (overlap > bestOverlap) {
            best = i;
            bestOverlap = overlap;
        }
    }
    if (best >= 0) return best;
    // -1 stands for no distance yet, as 0 is a real one: a window that just touches a monitor. An
    // empty list leaves best at -1.
    long nearest = -1;
    for (int i = 0; i < monitors.count; ++i) {
        const long distance = Distance(monitors.areas[i], window);
        if (nearest < 0 || distance < nearest) {
            best = i;
            nearest = distance;
        }
    }
    return best;
}

bool NeedsPrimarySize(MonitorMode mode, const CoverReading& reading) {
    switch (mode) {
        case MonitorMode::Primary: return true;
        case MonitorMode::All: return !HasSize(reading.virtualScreen);
        case MonitorMode::Console: return !KnowsHoldingMonitor(reading);
        case MonitorMode::Others: return !KnowsHoldingMonitor(reading);
    }
    return true;
}

CoverShape ShapeToCover(MonitorMode mode, const CoverReading& reading) {
    if (mode == MonitorMode::Others) {
        // Without monitors of its own the system has one: nothing to cover.
        CoverShape shape;
        shape.whole = false;
        // With whole false and no parts the shape covers nothing, yet its bounds still give it a
        // place.
        if (!KnowsHoldingMonitor(reading)) {
            shape.bounds = reading.primary;
            return shape;
        }
        const MonitorList& monitors = *reading.monitors;
        shape.bounds = Bounding(monitors);
        // The parts stay in the list's order and, at most one for each monitor, fit their array.
        for (int i = 0; i < monitors.count; ++i)
            if (i != reading.holding && HasSize(monitors.areas[i]))
                shape.parts[shape.partCount++] = monitors.areas[i];
        return shape;
    }
    if (NeedsPrimarySize(mode, reading)) return Whole(reading.primary);
    if (mode == MonitorMode::All) return Whole(reading.virtualScreen);
    // Only Console comes this far, its index already checked by NeedsPrimarySize.
    return Whole(reading.monitors->areas[reading.holding]);
}

}  // namespace velumbra
