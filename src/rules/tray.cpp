#include "rules/tray.h"

namespace velumbra {

namespace {

constexpr std::int32_t kFirstVersionOfWindows2000Record = 5;

}  // namespace

TrayRecord TrayRecordFor(std::int32_t majorVersion) {
    return majorVersion >= kFirstVersionOfWindows2000Record ? TrayRecord::Windows2000
                                                            : TrayRecord::First;
}

const char* TrayTip(bool paused) { return paused ? "Velumbra - paused" : "Velumbra"; }

// A tab puts the key at the menu's right edge, as Windows shows a shortcut.
void WritePauseItem(TextWriter& text, bool paused, const KeyChord& pauseKey) {
    text.Add(paused ? "Resume" : "Pause");
    if (!pauseKey.Named()) return;
    text.Add("\t");
    WriteKeyName(text, pauseKey);
}

}  // namespace velumbra
