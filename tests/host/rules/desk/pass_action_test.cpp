// What a tracking pass does from the verdict on the window to lie behind.
#include "rules/desk/pass_action.h"

#include <gtest/gtest.h>

#include <string>

namespace velumbra {
namespace {

const char* Name(PassAction action) {
    switch (action) {
        case PassAction::NoChange: return "NoChange";
        case PassAction::Hide: return "Hide";
        case PassAction::ShowBehind: return "ShowBehind";
        case PassAction::MoveBehind: return "MoveBehind";
    }
    return "?";
}

TEST(ChoosePassAction, ShowsMovesOrHidesOnlyWhereThatChangesSomething) {
    struct Row {
        WindowVerdict verdict;
        bool visible, same, followsEveryWindow;
        PassAction action;
    };
    const auto C = WindowVerdict::Counts;
    const auto H = WindowVerdict::HidesBackdrop;
    const auto L = WindowVerdict::LeavesBackdropAsItIs;
    const auto N = WindowVerdict::DoesNotCount;
    const Row rows[] = {
        // A console in front: shown once, and never placed again by default.
        {C, false, false, false, PassAction::ShowBehind},
        {C, true, false, false, PassAction::NoChange},
        {C, true, true, false, PassAction::NoChange},
        // "/class=*": behind each window that counts, in turn.
        {C, false, false, true, PassAction::ShowBehind},
        {C, true, false, true, PassAction::MoveBehind},
        {C, true, true, true, PassAction::NoChange},
        {H, true, false, false, PassAction::Hide},
        {H, true, true, true, PassAction::Hide},
        {H, false, false, true, PassAction::NoChange},
        {N, true, false, false, PassAction::Hide},
        {N, true, true, true, PassAction::Hide},
        {N, false, false, false, PassAction::NoChange},
        {L, true, false, true, PassAction::NoChange},
        {L, false, false, true, PassAction::NoChange},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(row.verdict)) +
                     (row.visible ? " visible" : " hidden") + (row.same ? " same" : "") +
                     (row.followsEveryWindow ? " /class=*" : ""));
        EXPECT_STREQ(
            Name(ChoosePassAction(row.verdict, row.visible, row.same, row.followsEveryWindow)),
            Name(row.action));
    }
}

}  // namespace
}  // namespace velumbra
