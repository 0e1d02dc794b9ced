// What "/?" shows: each switch on a line of its own with its meaning after
// a dash, for a message box's proportional font (no columns), and no line
// longer than a box shows unbroken under Wine (about 48 characters).
#pragma once

#include "version.h"

namespace velumbra {

constexpr const char kHelpText[] = "Velumbra " VELUMBRA_VERSION_TEXT
                                   " paints the screen behind\n"
                                   "the console window in front.\n"
                                   "\n"
                                   "velumbra - start it; once only\n"
                                   "/r - close the running Velumbra and say so\n"
                                   "/rs or /rh - close it silently\n"
                                   "  With none running, /r, /rs and /rh start it.\n"
                                   "/close - close it silently, and never start it\n"
                                   "/terminals - also count today's terminals:\n"
                                   "  Windows Terminal, mintty, ConEmu, WezTerm,\n"
                                   "  PuTTY, Tera Term, Wine's console\n"
                                   "/class=A,B - also count these window classes;\n"
                                   "  /class=* counts every application window,\n"
                                   "  a name that ends in .exe a program's\n"
                                   "/exclude=A,B - these never count, and hide it\n"
                                   "/keep=A,B - these leave it as it is\n"
                                   "/monitor=console - cover the console's monitor\n"
                                   "/monitor=all - cover every monitor\n"
                                   "/monitor=others - cover the other monitors\n"
                                   "/opacity=N - dim instead: cover N % (1 to 99)\n"
                                   "/fade=MS - fade in over MS ms (1 to 2000)\n"
                                   "/hotkey=KEYS - pause and resume with a key,\n"
                                   "  as /hotkey=ctrl+alt+b\n"
                                   "/color=BBGGRR - the colour in hexadecimal,\n"
                                   "  blue, green, red: /color=402010 is dark blue;\n"
                                   "  put it last\n"
                                   "/? - show this list";

}  // namespace velumbra
