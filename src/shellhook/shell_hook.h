#pragma once

#include "platform/types.h"

namespace velumbra {

// The number under which the shell's notifications arrive; 0 until installed.
extern unsigned ShellHookMessage;
// The backdrop's window procedure that BackdropWindowProc stands in front of;
// 0 while nothing is installed.
extern WindowProc OldWindowProc;

enum class HookAction { PassOn, HideBackdrop, RequestTracking };

// Which of the backdrop's states a message needs read before it is decided.
enum class HookInputs { None, BackdropHandle, MouseState };

HookInputs HookInputsFor(unsigned message, MessageParam wParam, unsigned shellHookMessage);

// backdrop, foreground and backdropVisible are looked at only where
// HookInputsFor says they were read.
HookAction ChooseHookAction(unsigned message, MessageParam wParam, MessageLong lParam,
                            unsigned shellHookMessage, WindowHandle backdrop,
                            WindowHandle foreground, bool backdropVisible);

bool IsVersion5OrLater();

// Registers the backdrop for shell notifications and puts BackdropWindowProc
// in front of its window procedure. A registration function that cannot be
// found ends it there, with nothing replaced.
void InstallShellHook();

// Gives the previous window procedure back; nothing when none is installed.
void RemoveShellHook();

MessageResult VELUMBRA_WINAPI BackdropWindowProc(WindowHandle window, unsigned message,
                                                 MessageParam wParam, MessageLong lParam);

}  // namespace velumbra
