// "/group": the program's other windows, lit beside the window the backdrop
// lies behind and cut out of it as pinned windows are, within the same
// number of holes.
#pragma once

#include "base/text.h"

namespace velumbra {

// What is read of another shown window of that program, once, as it comes
// into the program's list.
struct GroupWindowFacts {
    Text className;
    bool desktop = false;  // the shell's desktop window or the system's
};

// Whether it is lit with the program: not the desktop, whose program is the
// shell's. (One the system does not draw, or one lit already by its pin,
// shows no second hole: each look passes them over.)
bool LitWithItsProgram(const GroupWindowFacts& facts);

}  // namespace velumbra
