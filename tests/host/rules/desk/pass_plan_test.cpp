// What a tracking pass does, planned from what it read.
#include "rules/desk/pass_plan.h"

#include <gtest/gtest.h>

#include <string>

namespace velumbra {
namespace {

// A plan as a row writes it: the move, then what else it does.
std::string Describe(const PassPlan& plan) {
    static const char* const kMoves[] = {"none",  "show behind", "move behind", "place and fit",
                                         "refit", "hide",        "hide at once"};
    std::string text = kMoves[static_cast<int>(plan.move)];
    if (plan.restack == PassRestack::BackBehind) text += ", back behind";
    if (plan.restack == PassRestack::AtTopOfOrdinaryWindows) text += ", at the top";
    if (plan.followMonitor) text += ", monitor";
    if (plan.lookAtLit) text += ", lit";
    if (plan.closeMenu) text += ", close the menu";
    return text;
}

// A reading as a row writes it: each word a fact that holds.
PassReading Read(const std::string& facts, WindowVerdict verdict) {
    PassReading reading;
    reading.verdict = verdict;
    const auto has = [&](const char* fact) { return facts.find(fact) != std::string::npos; };
    reading.menuOpen = has("menu");
    reading.menuLeft = has("left");
    reading.strayTopmost = has("topmost");
    reading.heldHidden = has("held");
    reading.fullScreen = has("full");
    reading.frontIsBackdrop = has("itself");
    reading.covering = has("covering");
    reading.liesBehindIt = has("same");
    reading.followsFront = has("every");
    reading.byMonitor = has("monitor");
    reading.settingsChanged = has("settings");
    reading.tick = has("tick");
    reading.windowEvents = has("events");
    return reading;
}

TEST(PlanPass, ShowsMovesOrHidesOnlyWhereThatChangesSomething) {
    const auto C = WindowVerdict::Counts;
    const auto H = WindowVerdict::HidesBackdrop;
    const auto L = WindowVerdict::LeavesBackdropAsItIs;
    const auto N = WindowVerdict::DoesNotCount;
    struct Row {
        const char* facts;
        WindowVerdict verdict;
        const char* plan;
    };
    const Row rows[] = {
        // A console in front: shown once, and never placed again by default.
        {"", C, "show behind"},
        {"covering", C, "none, lit"},
        {"covering same", C, "none, lit"},
        // "/class=*": behind each window that counts, in turn.
        {"every", C, "show behind"},
        {"covering every", C, "move behind"},
        {"covering same every", C, "none, lit"},
        {"covering", H, "hide"},
        {"covering same every", H, "hide"},
        {"every", H, "none"},
        {"covering", N, "hide"},
        {"covering same every", N, "hide"},
        {"", N, "none"},
        {"covering every", L, "none, lit"},
        {"every", L, "none"},
        // The backdrop itself in front: at once.
        {"covering itself", H, "hide at once"},
        // By monitor: a look at whether the window it lies behind moved on.
        {"covering same monitor", C, "none, monitor, lit"},
        {"covering same monitor", L, "none, lit"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.facts) + " / " +
                     std::to_string(static_cast<int>(row.verdict)));
        // Without events every pass that leaves it shown looks at the lit
        // windows; a show's fit looks at them anyway.
        EXPECT_EQ(Describe(PlanPass(Read(row.facts, row.verdict))), row.plan);
    }
}

// With events, the lit windows are looked at on the tick alone, as the
// safety net for what no event told.
TEST(PlanPass, WithEventsOnlyTheTickLooksAtTheLitWindows) {
    struct Row {
        const char* facts;
        WindowVerdict verdict;
        const char* plan;
    };
    const Row rows[] = {
        {"covering events", WindowVerdict::Counts, "none"},
        {"covering events tick", WindowVerdict::Counts, "none, lit"},
        {"covering events tick", WindowVerdict::LeavesBackdropAsItIs, "none, lit"},
        {"covering tick", WindowVerdict::Counts, "none, lit"},
        {"events tick", WindowVerdict::LeavesBackdropAsItIs, "none"},
        {"events tick", WindowVerdict::DoesNotCount, "none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.facts);
        EXPECT_EQ(Describe(PlanPass(Read(row.facts, row.verdict))), row.plan);
    }
}

// Made topmost by another program: placed anew where the pass places it,
// else back behind the window it lay behind while the window in front leaves
// it as it is, else among the ordinary windows.
TEST(PlanPass, MadeTopmostItIsPutBack) {
    const auto C = WindowVerdict::Counts;
    const auto L = WindowVerdict::LeavesBackdropAsItIs;
    const auto N = WindowVerdict::DoesNotCount;
    struct Row {
        const char* facts;
        WindowVerdict verdict;
        const char* plan;
    };
    const Row rows[] = {
        {"topmost covering same", C, "move behind"},
        {"topmost", C, "show behind"},
        {"topmost covering", L, "none, back behind, lit"},
        {"topmost", L, "none, at the top"},
        {"topmost covering", N, "hide, at the top"},
        {"topmost", N, "none, at the top"},
        {"topmost held", C, "none, at the top"},
        {"topmost full covering", C, "hide, at the top"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.facts);
        EXPECT_EQ(Describe(PlanPass(Read(row.facts, row.verdict))), row.plan);
    }
}

// Held hidden, full screen, or with the icon's menu open, the window in front
// is not looked at as it would be; new settings place a shown backdrop again.
TEST(PlanPass, HeldFullScreenTheMenuAndNewSettings) {
    const auto C = WindowVerdict::Counts;
    const auto L = WindowVerdict::LeavesBackdropAsItIs;
    const auto H = WindowVerdict::HidesBackdrop;
    struct Row {
        const char* facts;
        WindowVerdict verdict;
        const char* plan;
        bool needsFront, needsVerdict;
    };
    const Row rows[] = {
        {"held covering", C, "none", false, false},
        {"full covering", C, "hide", true, false},
        {"full", C, "hide", true, false},
        {"menu", C, "none", false, false},
        {"menu left", C, "none, close the menu", false, false},
        {"menu held", C, "none", false, false},
        {"settings covering", C, "place and fit", true, true},
        {"settings covering", L, "refit", true, true},
        {"settings covering", H, "hide", true, true},
        {"settings", C, "show behind", true, true},
        {"settings menu covering", C, "place and fit", true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.facts);
        const PassReading reading = Read(row.facts, row.verdict);
        EXPECT_EQ(Describe(PlanPass(reading)), row.plan);
        EXPECT_EQ(NeedsWindowInFront(reading), row.needsFront);
        EXPECT_EQ(NeedsVerdict(reading), row.needsVerdict);
    }
}

}  // namespace
}  // namespace velumbra
