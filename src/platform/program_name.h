// The file name of the program that owns a window, read through the seam.
#pragma once

#include "base/text.h"
#include "platform/other_windows.h"

namespace velumbra {

// Reads program names, and keeps those of the last few windows: a window's
// program does not change, so a window read lately, however often the user
// switches to and fro between it and others, reads nothing again.
class ProgramNameReader {
public:
    // The program's file name, without its folder; empty where it cannot be
    // read, which is not asked again for that window. Borrowed: it points
    // into this reader, and stays good until kKept other windows were read.
    Text Read(OtherWindows& windows, WindowHandle window);

    static constexpr int kKept = 4;

private:
    // MAX_PATH characters, each at most 3 bytes in the program's text; a
    // file name holds at most 255.
    static constexpr int kPathSize = 3 * 260;
    static constexpr int kNameSize = 3 * 255;
    struct Kept {
        WindowHandle window = kNoWindow;
        Text name;
        char text[kNameSize];
    };
    int oldest_ = 0;  // the one the next window not kept replaces
    Kept kept_[kKept];
};

}  // namespace velumbra
