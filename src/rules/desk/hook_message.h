// What the backdrop's hook does with a shell notification or a mouse
// movement over the backdrop.
#pragma once

#include <cstdint>

#include "base/values.h"

namespace velumbra {

// The codes of the shell's notifications, in the low 8 bits of a
// notification's code (0x8004, the rude activation, counts as 4). The Win32
// side checks each against windows.h.
constexpr unsigned kShellCodeMask = 0xFF;
constexpr unsigned kHshellWindowCreated = 1;
constexpr unsigned kHshellWindowActivated = 4;

// RegisterShellHookWindow came with version 5; before it SHELL32's export
// by ordinal 181 registers. The major version is read as a signed number,
// and a failed query reads 0.
bool HasShellHookWindow(std::int32_t majorVersion);

enum class HookMessageKind {
    Other,            // nothing to do
    MouseMove,        // the mouse moved over the backdrop
    WindowCreated,    // a shell notification of code 1 (low 8 bits)
    WindowActivated,  // ...of code 4
};

struct HookMessage {
    HookMessageKind kind = HookMessageKind::Other;
    WindowHandle about = kNoWindow;  // the window a notification is about
};

// A shell notification's code, read once.
HookMessage ClassifyShellNotification(MessageParam code, WindowHandle about);

// What the hook reads of the backdrop, only where a message needs it.
struct BackdropState {
    WindowHandle window = kNoWindow;
    WindowHandle foreground = kNoWindow;  // mouse movement only
    bool visible = false;                 // mouse movement only
};

enum class HookAction { Nothing, HideBackdrop, RequestTracking };

// A notification about another window than the backdrop asks for a tracking
// pass, and so does the backdrop's own activation, which the pass then
// hides. The mouse rule: a mouse movement over the backdrop hides it while
// it is visible and is itself the foreground window (the user clicked it).
HookAction ChooseHookAction(const HookMessage& message, const BackdropState& backdrop);

}  // namespace velumbra
