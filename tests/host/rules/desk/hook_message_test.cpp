// What the backdrop's hook does with a shell notification and a mouse
// movement, decided from plain values; and which registration a system has.
#include "rules/desk/hook_message.h"

#include <gtest/gtest.h>

#include "handles_by_number.h"

namespace velumbra {
namespace {

const char* Name(HookAction action) {
    switch (action) {
        case HookAction::Nothing: return "Nothing";
        case HookAction::HideBackdrop: return "HideBackdrop";
        case HookAction::RequestTracking: return "RequestTracking";
    }
    return "?";
}

constexpr WindowHandle kBackdrop = Window(0x100);
constexpr WindowHandle kConsole = Window(0x20);

TEST(ChooseHookAction, ANotificationAboutAnotherWindowOrTheBackdropsActivationAsksForAPass) {
    struct Row {
        const char* what;
        MessageParam code;
        WindowHandle about;
        HookAction action;
    };
    const Row rows[] = {
        {"created", 1, kConsole, HookAction::RequestTracking},
        {"activated", 4, kConsole, HookAction::RequestTracking},
        {"rude activation", 0x8004, kConsole, HookAction::RequestTracking},
        {"high bits beyond the low byte", 0x7701, kConsole, HookAction::RequestTracking},
        {"code 0x104", 0x104, kConsole, HookAction::RequestTracking},
        {"about no window", 4, kNoWindow, HookAction::RequestTracking},
        {"destroyed", 2, kConsole, HookAction::Nothing},
        {"activate shell window", 3, kConsole, HookAction::Nothing},
        {"redraw", 6, kConsole, HookAction::Nothing},
        {"code 0x105", 0x105, kConsole, HookAction::Nothing},
        // Its own activation: a pass, which hides it.
        {"about the backdrop, activated", 4, kBackdrop, HookAction::RequestTracking},
        {"about the backdrop, rude activation", 0x8004, kBackdrop, HookAction::RequestTracking},
        {"about the backdrop, created", 1, kBackdrop, HookAction::Nothing},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_STREQ(Name(ChooseHookAction(ClassifyShellNotification(row.code, row.about),
                                           BackdropState{kBackdrop, kNoWindow, false})),
                     Name(row.action));
    }
}

TEST(ChooseHookAction, TheMouseHidesTheBackdropOnlyWhileItIsActiveAndVisible) {
    struct Row {
        const char* what;
        WindowHandle foreground;
        bool visible;
        HookAction action;
    };
    const Row rows[] = {
        {"backdrop active and visible", kBackdrop, true, HookAction::HideBackdrop},
        {"backdrop active but hidden", kBackdrop, false, HookAction::Nothing},
        {"console active", kConsole, true, HookAction::Nothing},
        {"no foreground", kNoWindow, true, HookAction::Nothing},
    };
    HookMessage moved;
    moved.kind = HookMessageKind::MouseMove;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_STREQ(
            Name(ChooseHookAction(moved, BackdropState{kBackdrop, row.foreground, row.visible})),
            Name(row.action));
    }
}

}  // namespace
}  // namespace velumbra
