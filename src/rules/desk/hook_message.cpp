#include "rules/desk/hook_message.h"

namespace velumbra {

namespace {

constexpr std::int32_t kFirstVersionWithShellHookWindow = 5;

}  // namespace

bool HasShellHookWindow(std::int32_t majorVersion) {
    return majorVersion >= kFirstVersionWithShellHookWindow;
}

HookMessage ClassifyShellNotification(MessageParam code, WindowHandle about) {
    HookMessage read;
    const MessageParam shellCode = code & kShellCodeMask;
    if (shellCode == kHshellWindowCreated) read.kind = HookMessageKind::WindowCreated;
    if (shellCode == kHshellWindowActivated) read.kind = HookMessageKind::WindowActivated;
    read.about = about;
    return read;
}

HookAction ChooseHookAction(const HookMessage& message, const BackdropState& backdrop) {
    switch (message.kind) {
        case HookMessageKind::MouseMove:
            return backdrop.visible && backdrop.foreground == backdrop.window
                       ? HookAction::HideBackdrop
                       : HookAction::Nothing;
        case HookMessageKind::WindowCreated:
            return message.about != backdrop.window ? HookAction::RequestTracking
                                                    : HookAction::Nothing;
        case HookMessageKind::WindowActivated: return HookAction::RequestTracking;
        case HookMessageKind::Other: break;
    }
    return HookAction::Nothing;
}

}  // namespace velumbra
