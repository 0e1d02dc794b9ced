#include "platform/program_name.h"

#include "rules/program_names.h"

namespace velumbra {

Text ProgramNameReader::Read(OtherWindows& windows, WindowHandle window) {
    if (window == kNoWindow) return Text{};
    for (const Kept& kept : kept_)
        if (kept.window == window) return kept.name;
    Kept& entry = kept_[oldest_];
    oldest_ = (oldest_ + 1) % kKept;
    entry.window = window;
    entry.name = Text{};
    using Way = OtherWindows::PathWay;
    int copied = windows.ProgramPath(window, Way::ImageName, entry.path, kBufferSize);
    if (copied == OtherWindows::kNoSuchCall)
        copied = windows.ProgramPath(window, Way::Modules, entry.path, kBufferSize);
    if (copied <= 0) return entry.name;
    if (copied > kBufferSize) copied = kBufferSize;
    entry.name = ProgramFileName(Text{entry.path, static_cast<std::size_t>(copied)});
    return entry.name;
}

}  // namespace velumbra
