// When the backdrop shows and when it hides.
#pragma once

#include "base/text.h"
#include "base/values.h"
#include "rules/options.h"

namespace velumbra {

enum class BackdropAction { NoChange, Hide, ShowBehind };

// The backdrop is wanted visible exactly when a console, not minimised, is in
// front; act only where that differs from how it is.
BackdropAction ChooseBackdropAction(Text className, bool minimised, bool backdropVisible,
                                    const Options& options);

// The mouse rule: a mouse movement over the backdrop hides it while it is
// visible and is itself the foreground window (the user clicked it).
bool MouseHidesBackdrop(bool backdropVisible, WindowHandle foreground, WindowHandle backdrop);

}  // namespace velumbra
