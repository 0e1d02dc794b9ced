// Window class names, read through the seam.
#pragma once

#include "base/text.h"
#include "platform/other_windows.h"
#include "rules/line/name_list.h"

namespace velumbra {

// Reads class names into a buffer of its own, and keeps the last one: a
// window's class never changes, and a handle names one window (its upper
// word counts the reuses of its slot), so the same window again reads
// nothing.
class ClassNameReader {
public:
    // The class name of a window; empty for handle 0 or a failing read,
    // which is tried again next time. Borrowed: it points into this reader,
    // and the reader's next read of another window replaces it.
    Text Read(OtherWindows& windows, WindowHandle window);

private:
    static constexpr int kBufferSize = static_cast<int>(kLongestClassName) + 1;
    WindowHandle window_ = kNoWindow;
    Text name_;
    char buffer_[kBufferSize];
};

}  // namespace velumbra
