// What "/?" shows, one switch a line.
#pragma once

namespace velumbra {

constexpr const char kHelpText[] =
    "Velumbra paints the screen behind the console window in front.\n"
    "\n"
    "velumbra\t\tstart; nothing happens when it already runs\n"
    "/r\t\tclose the running Velumbra and say so\n"
    "/rs or /rh\tclose the running Velumbra silently\n"
    "/terminals\talso count Windows Terminal, mintty, ConEmu, WezTerm,\n"
    "\t\tPuTTY, Tera Term and Wine's console as consoles\n"
    "/class=A,B\talso count windows of these classes as consoles;\n"
    "\t\t* counts every application window\n"
    "/monitor=console\tcover the console's monitor, not the primary one\n"
    "/monitor=all\tcover every monitor\n"
    "/opacity=N\tdim instead of black: cover N % (1 to 99); clicks pass through\n"
    "/fade=MS\tfade in over MS milliseconds (1 to 2000)\n"
    "/hotkey=KEYS\tpause and resume with this key, e.g. ctrl+alt+b\n"
    "/color=BBGGRR\tthe colour in hexadecimal, black if none; put it last\n"
    "/?\t\tshow this list";

}  // namespace velumbra
