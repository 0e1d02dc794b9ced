// The one rule for a window in front: whether it counts, so that the
// backdrop lies behind it, hides the backdrop, or leaves it as it is.
#pragma once

#include "base/text.h"
#include "base/values.h"
#include "rules/line/options.h"
#include "rules/line/program_names.h"

namespace velumbra {

// What a pass read of a window. Without "/class=*" only the window, its
// class name and whether it is minimised are read, and its program's name
// where a list names a program; the rest stays false.
struct WindowFacts {
    WindowHandle window = kNoWindow;
    Text className;
    Text programName;  // the file name of the program that owns it; empty: not known
    bool minimised = false;
    bool toolWindow = false;  // WS_EX_TOOLWINDOW
    bool cloaked = false;     // DWMWA_CLOAKED
    bool desktop = false;     // the shell's desktop window or the system's
    bool backdrop = false;    // the backdrop itself
    // How a list's names are compared with its class and program names; none:
    // A to Z alone.
    NameCase* nameCase = nullptr;
};

enum class WindowVerdict {
    Counts,                // the backdrop lies behind it
    HidesBackdrop,         // none in front, the backdrop itself, the desktop, "/exclude="
    LeavesBackdropAsItIs,  // "/keep="; with "/class=*" the shell's own windows, tool
                           // windows, cloaked ones
    DoesNotCount,          // any other window, and one that counts but is minimised
};

// A window of "/exclude=" hides the backdrop, and one of "/keep=" leaves it
// as it is (a name in both excludes). Else a console or a terminal of
// "/terminals", a "/class=" name or, with "/class=*", any application window
// counts. The classes of consoles, terminals and the shell are compared
// exactly, case included; a list's class and program names letter case
// aside, as the system compares window classes and file names.
WindowVerdict JudgeWindow(const Settings& settings, const WindowFacts& facts);

// Whether a list names a program, so that a pass reads the program's name.
bool NeedsProgramName(const Settings& settings);

}  // namespace velumbra
