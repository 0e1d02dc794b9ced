// Following windows by the system's events: which systems raise them, which
// windows' events cause work, and a burst followed at most once a frame.
#include "rules/desk/follow_by_events.h"

#include <gtest/gtest.h>

#include <string>

#include "handles_by_number.h"

namespace velumbra {
namespace {

TEST(HasWindowEvents, FromWindows98And2000On) {
    const struct {
        std::int32_t major, minor;
        bool has;
    } rows[] = {{4, 0, false}, {4, 10, true}, {4, 90, true}, {5, 0, true},
                {10, 0, true}, {0, 0, false}, {3, 95, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.major) + "." + std::to_string(row.minor));
        SystemVersion version;
        version.major = row.major;
        version.minor = row.minor;
        EXPECT_EQ(HasWindowEvents(version), row.has);
    }
}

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
