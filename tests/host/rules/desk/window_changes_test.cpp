// Following windows by the system's events: which windows' events cause
// work, and a burst followed at most once a frame.
#include "rules/desk/window_changes.h"

#include <gtest/gtest.h>

#include <string>

#include "handles_by_number.h"

namespace velumbra {
namespace {

TEST(IsFollowed, OnlyAPinOrTheWindowItLiesBehindByItsMonitor) {
    Pins pins;
    TogglePin(pins, Window(0x30));
    TogglePin(pins, Window(0x31));
    const WindowHandle behind = Window(0x20);
    const struct {
        const char* what;
        WindowHandle window;
        bool byMonitor;
        bool followed;
    } rows[] = {
        {"a pin", Window(0x31), false, true},
        {"the window it lies behind, by its monitor", behind, true, true},
        {"the window it lies behind, covering the primary screen", behind, false, false},
        {"any other window", Window(0x40), true, false},
        {"none", kNoWindow, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(IsFollowed(row.window, pins, behind, row.byMonitor), row.followed);
    }
    EXPECT_FALSE(IsFollowed(kNoWindow, pins, kNoWindow, true));
}

// Events (E) and frames' ends (F): the first event at once, more within a
// frame once at its end, and the frames stop after a quiet one.
TEST(FollowFrames, AtOnceThenAtMostOnceAFrame) {
    const struct {
        const char* steps;
        const char* followed;  // for each step, "y" where it is followed then
    } rows[] = {
        {"E", "y"},           {"EF", "yn"},     {"EEEF", "ynny"}, {"EEEFF", "ynnyn"},
        {"EEEFFE", "ynnyny"}, {"EFEF", "ynyn"}, {"F", "n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.steps);
        FollowFrames frames;
        std::string followed;
        for (const char* step = row.steps; *step != '\0'; ++step)
            followed += (*step == 'E' ? FollowNow(frames) : FrameEnds(frames)) ? 'y' : 'n';
        EXPECT_EQ(followed, row.followed);
    }
}

}  // namespace
}  // namespace velumbra
