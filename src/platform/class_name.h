// Window class names, read through the seam.
#pragma once

#include "base/text.h"
#include "platform/platform.h"

namespace velumbra {

// Reads class names into a buffer of its own.
class ClassNameReader {
public:
    // The class name of a window; empty for handle 0 or a failing read. It
    // holds until the next read.
    Text Read(Platform& os, WindowHandle window);

private:
    static constexpr int kBufferSize = 260;
    char buffer_[kBufferSize];
};

}  // namespace velumbra
