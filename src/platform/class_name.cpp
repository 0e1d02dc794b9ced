#include "platform/class_name.h"

namespace velumbra {

Text ClassNameReader::Read(OtherWindows& windows, WindowHandle window) {
    int copied = windows.ClassName(window, buffer_, kBufferSize);
    // Never trust a count beyond the buffer.
    if (copied <= 0) return Text{};
    if (copied > kBufferSize) copied = kBufferSize;
    return Text{buffer_, static_cast<std::size_t>(copied)};
}

}  // namespace velumbra
