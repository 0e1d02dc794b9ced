#include "platform/class_name.h"

#include "platform/platform.h"

namespace velumbra {

char ClassNameBuffer[kClassNameBufferSize];

Text GetWindowClassName(WindowHandle window) {
    int copied = Os().GetClassNameA(window, ClassNameBuffer, kClassNameBufferSize);
    // Never trust a count beyond the buffer.
    if (copied <= 0) return Text{};
    if (copied > kClassNameBufferSize) copied = kClassNameBufferSize;
    return Text{ClassNameBuffer, static_cast<std::size_t>(copied)};
}

}  // namespace velumbra
