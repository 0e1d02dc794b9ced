// "/group": the program's other windows, lit beside the window the backdrop
// lies behind and cut out of it as pinned windows are, within the same
// number of holes.
#pragma once

#include "base/text.h"

namespace velumbra {

// What is read of another shown window of that program.
struct GroupWindowFacts {
    Text className;
    bool desktop = false;  // the shell's desktop window or the system's
    bool cloaked = false;  // DWMWA_CLOAKED: kept, but not drawn
    bool pinned = false;   // lit already, as a pinned window
};

// Whether it is lit with the program: not the desktop (the shell's own
// program holds it), not a window the system does not draw, and not one
// already lit by its pin.
bool LitWithItsProgram(const GroupWindowFacts& facts);

}  // namespace velumbra
