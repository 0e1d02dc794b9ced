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

// How the system compares the names of window classes and of programs:
// letter case aside, for every letter it knows (Windows NT: the program's
// texts are UTF-8 there), or for A to Z alone (Windows 95 and 98, in the
// ANSI code page). A name it cannot read matches none.
class NameCase {
public:
    virtual bool Same(Text a, Text b) = 0;

protected:
    ~NameCase() = default;
};

}  // namespace velumbra
