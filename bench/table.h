// The benchmark's table: figures as printed, ratios from the printed
// figures, and goals checked on the printed ratio.
#pragma once

#include <string>
#include <vector>

namespace bench {

// A figure as the table prints it, and the value it stands for: rounded to
// what is printed, so that a ratio can be checked from the table alone.
struct Figure {
    double value = -1;  // below 0: not measured
    std::string text;
    bool measured() const { return value >= 0; }
};

Figure Ms(double value);     // 4.24 ms, 370 ms
Figure CpuMs(double value);  // 9.1 ms
Figure Count(double value);  // 4
Figure Kib(double value);    // 19412 KiB
Figure Bytes(double value);  // 20480 bytes
Figure Text(const std::string& text);

// a / b from the printed figures, rounded to two places; below 0 when
// either is missing.
double Ratio(const Figure& a, const Figure& b);
std::string RatioText(double ratio);

// The range of several periods' ratios, and their median.
struct Spread {
    double median = -1;
    double low = -1;
    double high = -1;
};
Spread SpreadOf(std::vector<double> ratios);
std::string SpreadText(const Spread& spread);

// One row: | figure | velumbra | floor | velumbra / floor | second floor |
// second floor / floor | bare window | goal | met |
struct Row {
    std::string figure;
    std::string velumbra;
    std::string floor;
    std::string ratio;
    std::string twin;
    std::string twinRatio;
    std::string bare;
    std::string goal;
    std::string met;
};
void Print(const Row& row);
void PrintHeader();

// Goals, each stated once under the table.
constexpr double kMedianGoal = 1.2;    // "at most 1.2 x floor"
constexpr double kTailGoal = 1.5;      // "at most 1.5 x floor"
constexpr double kIdleGoal = 1.05;     // "at most 1.05 x floor, or within the second floor's range"
constexpr double kPeekGoal = 1.5;      // the peek's release, against a floor that sees it alike
constexpr double kBusyDeskGoal = 1.1;  // a busy desk's events, against the floor hooking none
constexpr double kGroupDeskGoal = 1.3;  // "/group" on a desk of any size, against the event floor
std::string GoalText(double goal);
// Met when the printed ratio is at most the goal.
std::string Met(double ratio, double goal);

// A row against the floor with a goal on the ratio (0: no goal).
void RatioRow(const std::string& figure, const Figure& velumbra, const Figure& floor,
              const Figure& twin, const Figure& bare, double goal);

}  // namespace bench
