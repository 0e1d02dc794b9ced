#include "platform/class_name.h"

namespace velumbra {

Text ClassNameReader::Read(OtherWindows& windows, WindowHandle window) {
    if (window == window_ && window != kNoWindow) return name_;
    window_ = kNoWindow;
    int copied = windows.ClassName(window, buffer_, kBufferSize);
    if (copied <= 0) return Text{};
    // Never trust a count beyond the buffer.
    if (copied > kBufferSize) copied = kBufferSize;
    window_ = window;
    name_ = Text{buffer_, static_cast<std::size_t>(copied)};
    return name_;
}

}  // namespace velumbra
