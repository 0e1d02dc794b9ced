// What the backdrop's hook does with each message, decided from plain values.
#include "rules/hook_message.h"

#include <gtest/gtest.h>

#include "base/win32_numbers.h"

namespace velumbra {
namespace {

const char* Name(HookAction action) {
    switch (action) {
        case HookAction::PassOn: return "PassOn";
        case HookAction::HideBackdrop: return "HideBackdrop";
        case HookAction::RequestTracking: return "RequestTracking";
    }
    return "?";
}

constexpr unsigned kShell = 0xC123;
constexpr WindowHandle kBackdrop = 0x100;
constexpr WindowHandle kConsole = 0x20;

TEST(ChooseHookAction, DecidesFromThePlainValues) {
    struct Row {
        const char* what;
        unsigned message;
        MessageParam wParam;
        MessageLong lParam;
        WindowHandle foreground;
        bool visible;
        HookAction action;
    };
    const MessageLong console = static_cast<MessageLong>(kConsole);
    const MessageLong backdrop = static_cast<MessageLong>(kBackdrop);
    const Row rows[] = {
        {"mouse, backdrop active and visible", kWmMouseMove, 0, 0, kBackdrop, true,
         HookAction::HideBackdrop},
        {"mouse, backdrop active but hidden", kWmMouseMove, 0, 0, kBackdrop, false,
         HookAction::PassOn},
        {"mouse, console active", kWmMouseMove, 0, 0, kConsole, true, HookAction::PassOn},
        {"mouse, no foreground", kWmMouseMove, 0, 0, 0, true, HookAction::PassOn},
        {"created", kShell, 1, console, 0, false, HookAction::RequestTracking},
        {"activated", kShell, 4, console, 0, false, HookAction::RequestTracking},
        {"rude activation", kShell, 0x8004, console, 0, false, HookAction::RequestTracking},
        {"high bits beyond the low byte", kShell, 0x7701, console, 0, false,
         HookAction::RequestTracking},
        {"about no window", kShell, 4, 0, 0, false, HookAction::RequestTracking},
        {"destroyed", kShell, 2, console, 0, false, HookAction::PassOn},
        {"activate shell window", kShell, 3, console, 0, false, HookAction::PassOn},
        {"redraw", kShell, 6, console, 0, false, HookAction::PassOn},
        {"code 0x104", kShell, 0x104, console, 0, false, HookAction::RequestTracking},
        {"code 0x105", kShell, 0x105, console, 0, false, HookAction::PassOn},
        {"about the backdrop", kShell, 4, backdrop, 0, false, HookAction::PassOn},
        {"about the backdrop, created", kShell, 1, backdrop, 0, false, HookAction::PassOn},
        {"other message with a code", kWmKeyDown, 4, console, 0, false, HookAction::PassOn},
        {"close", kWmClose, 0, 0, kBackdrop, true, HookAction::PassOn},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const HookMessage message =
            ClassifyHookMessage(row.message, row.wParam, row.lParam, kShell);
        EXPECT_STREQ(
            Name(ChooseHookAction(message, BackdropState{kBackdrop, row.foreground, row.visible})),
            Name(row.action));
    }
}

}  // namespace
}  // namespace velumbra
