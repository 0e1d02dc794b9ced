#include "rules/hook_message.h"

#include "base/win32_numbers.h"
#include "rules/backdrop_rules.h"

namespace velumbra {

HookMessage ClassifyHookMessage(unsigned message, MessageParam wParam, MessageLong lParam,
                                unsigned shellHookMessage) {
    HookMessage read;
    if (message == kWmMouseMove) {
        read.kind = HookMessageKind::MouseMove;
    } else if (message == shellHookMessage) {
        const MessageParam code = wParam & kShellCodeMask;
        if (code == kHshellWindowCreated || code == kHshellWindowActivated) {
            read.kind = HookMessageKind::WindowCreatedOrActivated;
            read.about = static_cast<WindowHandle>(lParam);
        }
    }
    return read;
}

HookAction ChooseHookAction(const HookMessage& message, const BackdropState& backdrop) {
    switch (message.kind) {
        case HookMessageKind::MouseMove:
            return MouseHidesBackdrop(backdrop.visible, backdrop.foreground, backdrop.window)
                       ? HookAction::HideBackdrop
                       : HookAction::PassOn;
        case HookMessageKind::WindowCreatedOrActivated:
            return message.about != backdrop.window ? HookAction::RequestTracking
                                                    : HookAction::PassOn;
        case HookMessageKind::Other: break;
    }
    return HookAction::PassOn;
}

}  // namespace velumbra
