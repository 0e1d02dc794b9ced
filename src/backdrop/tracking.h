#pragma once

#include "platform/text.h"
#include "platform/types.h"

namespace velumbra {

enum class BackdropAction { NoChange, Hide, ShowBehind };

// Exactly "ConsoleWindowClass" or "tty", case included.
bool IsConsoleClass(Text className);

// The backdrop is wanted visible exactly when a console, not minimised, is in
// front; act only where that differs from how it is.
BackdropAction ChooseBackdropAction(Text className, bool minimised, bool backdropVisible);

// Puts window directly below insertAfter in z-order; nothing else changes.
void PlaceBehind(WindowHandle window, WindowHandle insertAfter);

}  // namespace velumbra
