// Programs named in a list: "/class=WindowsTerminal.exe" names the program
// whose windows count, by its file name without its folder.
#pragma once

#include "base/text.h"

namespace velumbra {

// A name that ends in ".exe", in any letter case, names a program.
bool IsProgramName(Text name);

// The file name at the end of a program's path, after its last "\", "/" or
// ":"; the whole text where there is none.
Text ProgramFileName(Text path);

// File names compare as Windows compares them: letter case aside.
inline bool SameProgram(Text a, Text b) { return EqualsIgnoringCase(a, b); }

}  // namespace velumbra
