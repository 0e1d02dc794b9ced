// The one rule for a window in front: whether it counts, so that the
// backdrop lies behind it, hides the backdrop, or leaves it as it is.
#pragma once

#include "base/text.h"
#include "base/values.h"
#include "rules/options.h"

namespace velumbra {

// What a pass read of a window. Without "/class=*" only the window, its
// class name and whether it is minimised are read; the rest stays false.
struct WindowFacts {
    WindowHandle window = 0;
    Text className;
    bool minimised = false;
    bool toolWindow = false;  // WS_EX_TOOLWINDOW
    bool cloaked = false;     // DWMWA_CLOAKED
    bool desktop = false;     // the shell's desktop window or the system's
    bool backdrop = false;    // the backdrop itself
};

enum class WindowVerdict {
    Counts,        // the backdrop lies behind it
    Hides,         // none in front, the backdrop itself, the desktop
    LeftAlone,     // "/class=*": the shell's own windows, tool windows, cloaked ones
    DoesNotCount,  // any other window, and one that counts but is minimised
};

// A console or a terminal of "/terminals", a "/class=" name (each compared
// exactly, case included) or, with "/class=*", any application window.
WindowVerdict JudgeWindow(const Options& options, const WindowFacts& facts);

}  // namespace velumbra
