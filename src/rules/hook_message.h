// What a message to the backdrop means for its hook, and what the hook does
// about it.
#pragma once

#include "base/values.h"

namespace velumbra {

enum class HookMessageKind {
    Other,                     // passed on, nothing else
    MouseMove,                 // WM_MOUSEMOVE
    WindowCreatedOrActivated,  // a shell notification of code 1 or 4 (low 8 bits)
};

struct HookMessage {
    HookMessageKind kind = HookMessageKind::Other;
    WindowHandle about = 0;  // the window a notification is about
};

// Read once per message: WM_MOUSEMOVE first, then the shell's notifications.
HookMessage ClassifyHookMessage(unsigned message, MessageParam wParam, MessageLong lParam,
                                unsigned shellHookMessage);

// What the hook reads of the backdrop, only where a message needs it.
struct BackdropState {
    WindowHandle window = 0;
    WindowHandle foreground = 0;  // mouse movement only
    bool visible = false;         // mouse movement only
};

enum class HookAction { PassOn, HideBackdrop, RequestTracking };

// A notification about another window than the backdrop asks for a tracking
// pass; a mouse movement hides it by the mouse rule. Every message is then
// passed on.
HookAction ChooseHookAction(const HookMessage& message, const BackdropState& backdrop);

}  // namespace velumbra
