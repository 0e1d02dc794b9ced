#include "table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bench {

namespace {

Figure Rounded(double value, int places, const char* unit) {
    Figure figure;
    if (value < 0) {
        figure.text = "not measured";
        return figure;
    }
    const double scale = std::pow(10.0, places);
    figure.value = std::round(value * scale) / scale;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f%s", places, figure.value, unit);
    figure.text = text;
    return figure;
}

double RoundTo2(double value) { return std::round(value * 100.0) / 100.0; }

}  // namespace

Figure Ms(double value) { return Rounded(value, value >= 0 && value < 100 ? 2 : 0, " ms"); }
Figure CpuMs(double value) { return Rounded(value, 1, " ms"); }
Figure Count(double value) { return Rounded(value, 0, ""); }
Figure Kib(double value) { return Rounded(value, 0, " KiB"); }
Figure Bytes(double value) { return Rounded(value, 0, " bytes"); }

Figure Text(const std::string& text) {
    Figure figure;
    figure.text = text;
    return figure;
}

double Ratio(const Figure& a, const Figure& b) {
    if (!a.measured() || !b.measured() || b.value <= 0) return -1;
    return RoundTo2(a.value / b.value);
}

std::string RatioText(double ratio) {
    if (ratio < 0) return "n/a";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", ratio);
    return text;
}

Spread SpreadOf(std::vector<double> ratios) {
    ratios.erase(std::remove_if(ratios.begin(), ratios.end(), [](double r) { return r < 0; }),
                 ratios.end());
    Spread spread;
    if (ratios.empty()) return spread;
    std::sort(ratios.begin(), ratios.end());
    const std::size_t n = ratios.size();
    spread.median = n % 2 ? ratios[n / 2] : RoundTo2((ratios[n / 2 - 1] + ratios[n / 2]) / 2);
    spread.low = ratios.front();
    spread.high = ratios.back();
    return spread;
}

std::string SpreadText(const Spread& spread) {
    if (spread.median < 0) return "n/a";
    return RatioText(spread.median) + " (" + RatioText(spread.low) + " to " +
           RatioText(spread.high) + ")";
}

void PrintHeader() {
    std::printf(
        "| figure | velumbra | floor | velumbra / floor | second floor | second floor / floor | "
        "bare window | goal | met |\n|---|---|---|---|---|---|---|---|---|\n");
}

void Print(const Row& row) {
    std::printf("| %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", row.figure.c_str(),
                row.velumbra.c_str(), row.floor.c_str(), row.ratio.c_str(), row.twin.c_str(),
                row.twinRatio.c_str(), row.bare.c_str(), row.goal.c_str(), row.met.c_str());
    std::fflush(stdout);
}

std::string GoalText(double goal) {
    if (goal <= 0) return "";
    char text[48];
    std::snprintf(text, sizeof text, "at most %g x floor", goal);
    return text;
}

std::string Met(double ratio, double goal) {
    if (goal <= 0) return "";
    if (ratio < 0) return "no";
    // Both are printed to two places; a ratio equal to its goal meets it.
    return ratio <= goal + 1e-9 ? "yes" : "no";
}

void RatioRow(const std::string& figure, const Figure& velumbra, const Figure& floor,
              const Figure& twin, const Figure& bare, double goal) {
    const double ratio = Ratio(velumbra, floor);
    const double twinRatio = Ratio(twin, floor);
    Print(Row{figure, velumbra.text, floor.text, RatioText(ratio), twin.text,
              twin.measured() ? RatioText(twinRatio) : "", bare.text, GoalText(goal),
              Met(ratio, goal)});
}

}  // namespace bench
