// What the backdrop covers in each "/monitor=" mode, decided from what a pass
// read, and which monitor holds a window.
#include "rules/desk/cover.h"

#include <gtest/gtest.h>

#include <string>

namespace velumbra {
namespace {

std::string Describe(const ScreenArea& area) {
    return std::to_string(area.left) + "," + std::to_string(area.top) + " " +
           std::to_string(area.width) + "x" + std::to_string(area.height);
}

std::string Describe(const CoverShape& shape) {
    std::string text = Describe(shape.bounds);
    if (shape.whole) return text;
    if (shape.partCount == 0) return text + " covering nothing";
    for (int i = 0; i < shape.partCount; ++i) text += " covering " + Describe(shape.parts[i]);
    return text;
}

MonitorList Monitors(std::initializer_list<ScreenArea> areas) {
    MonitorList list;
    for (const ScreenArea& area : areas) list.areas[list.count++] = area;
    return list;
}

// Left to right: a primary that is not leftmost, between two others; and
// one above.
const ScreenArea kLeft{-1280, 0, 1280, 1024};
const ScreenArea kPrimary{0, 0, 1920, 1080};
const ScreenArea kRight{1920, 0, 800, 600};
const ScreenArea kAbove{0, -900, 1600, 900};

TEST(MonitorHolding, TheLargestShareOrElseTheNearest) {
    const MonitorList three = Monitors({kLeft, kPrimary, kRight});
    struct Row {
        const char* what;
        MonitorList monitors;
        ScreenArea window;
        int holding;
    };
    const Row rows[] = {
        {"inside the primary", three, {100, 100, 400, 300}, 1},
        {"inside the left one", three, {-1000, 100, 400, 300}, 0},
        {"mostly on the right one", three, {1800, 100, 400, 300}, 2},
        {"mostly on the primary", three, {1700, 100, 400, 300}, 1},
        {"half and half: the first", three, {1720, 100, 400, 300}, 1},
        {"mostly on the first listed, partly on the next", three, {-300, 100, 400, 300}, 0},
        {"on none, as near to two: the first listed",
         Monitors({{0, 0, 1000, 1000}, {1000, 0, 1000, 1000}}),
         {950, 1100, 100, 100},
         0},
        {"on none, as near to two listed the other way: the first listed",
         Monitors({{1000, 0, 1000, 1000}, {0, 0, 1000, 1000}}),
         {950, 1100, 100, 100},
         0},
        {"maximised past its edges", three, {-8, -8, 1936, 1096}, 1},
        {"beyond the right edge", three, {3000, 100, 400, 300}, 2},
        {"below the right one, nearer the primary's edge", three, {2000, 700, 100, 100}, 1},
        {"below the right one, nearer its own edge", three, {2500, 620, 100, 100}, 2},
        {"far left", three, {-5000, 0, 100, 100}, 0},
        {"above the primary, on the one above",
         Monitors({kPrimary, kAbove}),
         {100, -500, 300, 200},
         1},
        {"one monitor", Monitors({kPrimary}), {3000, 3000, 10, 10}, 0},
        {"no monitors", MonitorList{}, {0, 0, 100, 100}, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(MonitorHolding(row.monitors, row.window), row.holding);
    }
}

TEST(ShapeToCover, TakesTheModesShapeOrFallsBackToThePrimaryScreen) {
    const ScreenArea none{};
    const ScreenArea virtualScreen{-1280, 0, 4000, 1080};
    const MonitorList three = Monitors({kLeft, kPrimary, kRight});
    const MonitorList one = Monitors({kPrimary});
    const MonitorList nothing{};
    const MonitorList stacked = Monitors({kPrimary, kAbove});
    struct Row {
        const char* what;
        MonitorMode mode;
        ScreenArea virtualScreen;
        const MonitorList* monitors;
        int holding;
        bool needsPrimary;
        const char* covers;
    };
    const auto P = MonitorMode::Primary;
    const auto A = MonitorMode::All;
    const auto C = MonitorMode::Console;
    const auto O = MonitorMode::Others;
    const Row rows[] = {
        {"primary", P, virtualScreen, &three, 2, true, "0,0 1920x1080"},
        {"all", A, virtualScreen, nullptr, -1, false, "-1280,0 4000x1080"},
        {"all, the system answers 0", A, none, nullptr, -1, true, "0,0 1920x1080"},
        {"all, width 0", A, ScreenArea{0, 0, 0, 1080}, nullptr, -1, true, "0,0 1920x1080"},
        {"console on the right", C, none, &three, 2, false, "1920,0 800x600"},
        {"console on the left", C, none, &three, 0, false, "-1280,0 1280x1024"},
        {"console, no monitors", C, none, &nothing, -1, true, "0,0 1920x1080"},
        {"console, an empty monitor", C, none, &stacked, 5, true, "0,0 1920x1080"},
        {"others of three, the primary holds it", O, none, &three, 1, false,
         "-1280,0 4000x1080 covering -1280,0 1280x1024 covering 1920,0 800x600"},
        {"others of three, the right one holds it", O, none, &three, 2, false,
         "-1280,0 4000x1080 covering -1280,0 1280x1024 covering 0,0 1920x1080"},
        {"others of two, stacked", O, none, &stacked, 0, false,
         "0,-900 1920x1980 covering 0,-900 1600x900"},
        {"others of one: nothing", O, none, &one, 0, false, "0,0 1920x1080 covering nothing"},
        {"others, no monitors: nothing", O, none, &nothing, -1, true,
         "0,0 1920x1080 covering nothing"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CoverReading reading;
        reading.virtualScreen = row.virtualScreen;
        reading.monitors = row.monitors;
        reading.holding = row.holding;
        EXPECT_EQ(NeedsPrimarySize(row.mode, reading), row.needsPrimary);
        reading.primary = kPrimary;
        EXPECT_EQ(Describe(ShapeToCover(row.mode, reading)), row.covers);
    }
}

}  // namespace
}  // namespace velumbra
