#include "platform/program_name.h"

#include "rules/line/program_names.h"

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
    char path[kPathSize];
    int copied = windows.ProgramPath(window, Way::ImageName, path, kPathSize);
    if (copied == OtherWindows::kNoSuchCall)
        copied = windows.ProgramPath(window, Way::Modules, path, kPathSize);
    if (copied <= 0) return entry.name;
    if (copied > kPathSize) copied = kPathSize;
    const Text name = ProgramFileName(Text{path, static_cast<std::size_t>(copied)});
    if (name.size > static_cast<std::size_t>(kNameSize)) return entry.name;
    for (std::size_t i = 0; i < name.size; ++i) entry.text[i] = name.data[i];
    entry.name = Text{entry.text, name.size};
    return entry.name;
}

}  // namespace velumbra
