// The file name of the program that owns a window, read through the seam.
#pragma once

#include "base/text.h"
#include "platform/other_windows.h"

namespace velumbra {

// Reads program names into a buffer of its own, and keeps the last one: a
// window's program does not change, so the same window again reads nothing.
class ProgramNameReader {
public:
    // The program's file name, without its folder; empty where it cannot be
    // read. Borrowed: it points into this reader, and the reader's next read
    // of another window replaces it.
    Text Read(OtherWindows& windows, WindowHandle window);

private:
    static constexpr int kBufferSize = 260;  // MAX_PATH
    char buffer_[kBufferSize];
    WindowHandle window_ = 0;
    Text name_;
};

}  // namespace velumbra
