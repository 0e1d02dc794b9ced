#pragma once

#include "platform/text.h"
#include "platform/types.h"
#include "startup/options.h"

namespace velumbra {

enum class BackdropAction { NoChange, Hide, ShowBehind };

// "ConsoleWindowClass" or "tty", with "/terminals" a known terminal's class,
// or a "/class=" name: each compared exactly, case included.
bool IsConsoleClass(Text className, const Options& options);

// The backdrop is wanted visible exactly when a console, not minimised, is in
// front; act only where that differs from how it is.
BackdropAction ChooseBackdropAction(Text className, bool minimised, bool backdropVisible,
                                    const Options& options);

// Puts window directly below insertAfter in z-order; nothing else changes.
void PlaceBehind(WindowHandle window, WindowHandle insertAfter);

// Asks the backdrop for a tracking pass through its message queue: a
// WM_KEYDOWN, which raises its key-down event.
void RequestTracking(WindowHandle backdrop);

}  // namespace velumbra
