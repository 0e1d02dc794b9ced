// A translucent backdrop's alpha, its keys' steps, and the alpha its fade
// in has reached.
#include "rules/look/dimming.h"

#include <gtest/gtest.h>

#include <string>

namespace velumbra {
namespace {

TEST(AlphaForOpacity, IsThePercentageOf255RoundedHalfUp) {
    struct Row {
        unsigned percent;
        int alpha;
    };
    const Row rows[] = {{0, 255},  {1, 3},    {2, 5},    {50, 128}, {60, 153},
                        {70, 179}, {80, 204}, {99, 252}, {100, 255}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.percent) + " %");
        EXPECT_EQ(AlphaForOpacity(row.percent), row.alpha);
    }
}

// The darker and lighter keys step along 10, 20, ... 90 % and opaque (0),
// each undoing the other; from between two steps a press goes to the next
// step its way; lighter stops at 10 % (a lower value only by "/opacity=").
TEST(SteppedOpacity, StepsAlongTheTensToOpaqueAndBack) {
    const unsigned lighter[] = {0, 90, 80, 70, 60, 50, 40, 30, 20, 10, 10};
    for (std::size_t i = 0; i + 1 < sizeof lighter / sizeof lighter[0]; ++i) {
        SCOPED_TRACE(std::to_string(lighter[i]) + " % one step lighter");
        EXPECT_EQ(SteppedOpacity(lighter[i], false), lighter[i + 1]);
    }
    const unsigned darker[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 0, 0};
    for (std::size_t i = 0; i + 1 < sizeof darker / sizeof darker[0]; ++i) {
        SCOPED_TRACE(std::to_string(darker[i]) + " % one step darker");
        EXPECT_EQ(SteppedOpacity(darker[i], true), darker[i + 1]);
    }
    struct Row {
        unsigned percent;
        bool darker;
        unsigned stepped;
    };
    const Row edges[] = {{1, true, 10},   {5, true, 10},   {65, true, 70},  {89, true, 90},
                         {95, true, 0},   {99, true, 0},   {99, false, 90}, {95, false, 90},
                         {11, false, 10}, {15, false, 10}, {5, false, 5},   {1, false, 1},
                         {70, true, 80},  {70, false, 60}};
    for (const Row& row : edges) {
        SCOPED_TRACE(std::to_string(row.percent) + (row.darker ? " % darker" : " % lighter"));
        EXPECT_EQ(SteppedOpacity(row.percent, row.darker), row.stepped);
    }
}

TEST(FadeAlpha, RisesFromHiddenInProportionToItsTargetAndStopsThere) {
    struct Row {
        int target;
        unsigned elapsed;
        unsigned duration;
        int alpha;
    };
    const Row rows[] = {
        {153, 0, 250, 0},     {153, 16, 250, 9},      {153, 125, 250, 76},
        {153, 249, 250, 152}, {153, 250, 250, 153},   {153, 4000, 250, 153},
        {255, 1, 2000, 0},    {255, 1999, 2000, 254}, {255, 0, 0, 255},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.elapsed) + " of " + std::to_string(row.duration) +
                     " ms to " + std::to_string(row.target));
        const auto target = static_cast<std::uint8_t>(row.target);
        EXPECT_EQ(FadeAlpha(0, target, target, row.elapsed, row.duration), row.alpha);
    }
}

// Out as in, at the same pace; one that turns back goes on from where the
// other had come to, and no step passes the end.
TEST(FadeAlpha, FallsAndTurnsBackAtTheSamePace) {
    struct Row {
        int from, to, full;
        unsigned elapsed, duration;
        int alpha;
    };
    const Row rows[] = {
        {255, 0, 255, 0, 300, 255},  {255, 0, 255, 150, 300, 128},  {255, 0, 255, 299, 300, 1},
        {255, 0, 255, 300, 300, 0},  {153, 0, 153, 150, 300, 77},   {76, 0, 153, 150, 300, 0},
        {100, 0, 153, 100, 300, 49}, {76, 153, 153, 150, 250, 153}, {76, 153, 153, 100, 250, 137},
        {10, 0, 255, 1, 2000, 10},   {255, 0, 255, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.from) + " to " + std::to_string(row.to) + " after " +
                     std::to_string(row.elapsed));
        EXPECT_EQ(FadeAlpha(static_cast<std::uint8_t>(row.from), static_cast<std::uint8_t>(row.to),
                            static_cast<std::uint8_t>(row.full), row.elapsed, row.duration),
                  row.alpha);
    }
}

}  // namespace
}  // namespace velumbra
