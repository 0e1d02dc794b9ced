// Window class names, read through the seam.
#pragma once

#include "base/text.h"
#include "platform/other_windows.h"

namespace velumbra {

// Reads class names into a buffer of its own.
class ClassNameReader {
public:
    // The class name of a window; empty for handle 0 or a failing read.
    // Borrowed: it points into this reader, and the reader's next read
    // replaces it.
    Text Read(OtherWindows& windows, WindowHandle window);

private:
    static constexpr int kBufferSize = 260;
    char buffer_[kBufferSize];
};

}  // namespace velumbra
