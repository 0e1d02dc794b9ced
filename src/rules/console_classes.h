// Which window classes count as consoles.
#pragma once

#include "base/text.h"
#include "rules/options.h"

namespace velumbra {

// The console window and the DOS box of the version-4 systems.
constexpr const char kConsoleClass[] = "ConsoleWindowClass";
constexpr const char kDosBoxClass[] = "tty";

// The window classes of today's terminals, which count as consoles with
// "/terminals".
constexpr const char* kKnownTerminalClasses[] = {
    "CASCADIA_HOSTING_WINDOW_CLASS",  // Windows Terminal
    "mintty",                         // mintty: Git Bash, MSYS2, Cygwin
    "VirtualConsoleClass",            // ConEmu, Cmder
    "org.wezfurlong.wezterm",         // WezTerm
    "PuTTY",                          // PuTTY
    "VTWin32",                        // Tera Term
    "WineConsoleClass",               // Wine's own console
};

// "ConsoleWindowClass" or "tty", with "/terminals" a known terminal's class,
// or a "/class=" name: each compared exactly, case included.
bool IsConsoleClass(Text className, const Options& options);

}  // namespace velumbra
