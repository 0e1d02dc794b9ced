// A window full screen: filling the whole of its monitor with no caption
// or frame, or the shell saying a full-screen program runs.
#include "rules/desk/full_screen.h"

#include <gtest/gtest.h>

namespace velumbra {
namespace {

TEST(FillsItsMonitor, CoversTheWholeOfTheMonitorThatHoldsIt) {
    MonitorList two;
    two.count = 2;
    two.areas[0] = ScreenArea{0, 0, 1024, 768};
    two.areas[1] = ScreenArea{-800, 0, 800, 600};
    const MonitorList none{};
    const ScreenArea primary{0, 0, 1024, 768};
    struct Row {
        const char* what;
        const MonitorList* monitors;
        ScreenArea window;
        bool fills;
        bool framed = false;
    };
    const Row rows[] = {
        {"fills the primary", &two, {0, 0, 1024, 768}, true},
        {"past its edges, no frame", &two, {-8, -8, 1040, 784}, true},
        // An editor maximised: a caption, a sizing frame, past the edges by
        // its borders.
        {"maximised, with a caption and a frame", &two, {-8, -8, 1040, 784}, false, true},
        {"fills the primary, with a caption", &two, {0, 0, 1024, 768}, false, true},
        {"a pixel short across", &two, {0, 0, 1023, 768}, false},
        {"a pixel short down", &two, {0, 1, 1024, 767}, false},
        {"fills the one left of the primary", &two, {-800, 0, 800, 600}, true},
        {"larger than the left one, over all of it", &two, {-900, 0, 1024, 768}, true},
        {"mostly on the left one, short of its left edge", &two, {-700, 0, 1024, 768}, false},
        {"across both, filling neither", &two, {-400, 0, 1024, 600}, false},
        {"no monitor functions: the primary screen", &none, {0, 0, 1024, 768}, true},
        {"no monitor functions, short", &none, {0, 0, 1024, 700}, false},
        {"no size", &two, {0, 0, 0, 0}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(FillsItsMonitor(row.window, row.framed, *row.monitors, primary), row.fills);
    }
}

TEST(ShellSaysFullScreen, BusyDirect3dAndPresentationOnly) {
    for (int state = 0; state <= 7; ++state) {
        SCOPED_TRACE(state);
        EXPECT_EQ(ShellSaysFullScreen(state), state >= 2 && state <= 4);
    }
}

}  // namespace
}  // namespace velumbra
