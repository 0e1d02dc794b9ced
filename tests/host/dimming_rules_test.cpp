// A translucent backdrop's alpha, and the alpha its fade in has reached.
#include "rules/dimming.h"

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

TEST(FadeAlpha, RisesInProportionToItsTargetAndStopsThere) {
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
        EXPECT_EQ(FadeAlpha(static_cast<std::uint8_t>(row.target), row.elapsed, row.duration),
                  row.alpha);
    }
}

}  // namespace
}  // namespace velumbra
