#include "platform/program_name.h"

#include "rules/program_names.h"

namespace velumbra {

Text ProgramNameReader::Read(OtherWindows& windows, WindowHandle window) {
    if (window == window_ && window != 0) return name_;
    window_ = window;
    name_ = Text{};
    if (window == 0) return name_;
    int copied = windows.ProgramPath(window, buffer_, kBufferSize);
    if (copied <= 0) return name_;
    if (copied > kBufferSize) copied = kBufferSize;
    name_ = ProgramFileName(Text{buffer_, static_cast<std::size_t>(copied)});
    return name_;
}

}  // namespace velumbra
