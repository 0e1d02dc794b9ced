// The pins themselves: in the order pinned, each with its program, the
// oldest giving way past the most held.
#include "rules/desk/pins.h"

#include <gtest/gtest.h>

#include "handles_by_number.h"

namespace velumbra {
namespace {

// The windows 1 to kMostPins pinned, in that order; then each row's window.
TEST(TogglePin, PinsUnpinsAndTheOldestGivesWay) {
    constexpr unsigned kMost = kMostPins;
    Pins pins;
    for (unsigned n = 1; n <= kMost; ++n) TogglePin(pins, Window(n), static_cast<ProcessId>(n));
    ASSERT_EQ(pins.count, kMostPins);
    struct Row {
        const char* what;
        unsigned window;
        unsigned first, last, count;  // the first and last held, and how many
        bool holds_five;
    };
    const Row rows[] = {
        {"one more than it holds: the oldest gives way", kMost + 1, 2, kMost + 1, kMost, true},
        {"a pinned one again: unpinned", 5, 2, kMost + 1, kMost - 1, false},
        {"the newest again: unpinned", kMost + 1, 2, kMost, kMost - 2, false},
        {"another, with room: at the end", 1, 2, 1, kMost - 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TogglePin(pins, Window(row.window), static_cast<ProcessId>(row.window));
        ASSERT_EQ(static_cast<unsigned>(pins.count), row.count);
        EXPECT_EQ(static_cast<unsigned>(pins.windows[0]), row.first);
        EXPECT_EQ(static_cast<unsigned>(pins.windows[pins.count - 1]), row.last);
        // Each keeps its own program.
        for (int i = 0; i < pins.count; ++i)
            EXPECT_EQ(static_cast<unsigned>(pins.processes[i]),
                      static_cast<unsigned>(pins.windows[i]));
        EXPECT_EQ(IsPinned(pins, Window(5)), row.holds_five);
    }
    DropPin(pins, 0);
    EXPECT_EQ(pins.count, kMostPins - 2);
    EXPECT_EQ(pins.windows[0], Window(3));
    EXPECT_EQ(pins.processes[0], static_cast<ProcessId>(3));
}

}  // namespace
}  // namespace velumbra
