#include "rules/look/tray.h"

namespace velumbra {

namespace {

constexpr std::int32_t kFirstVersionOfWindows2000Record = 5;
constexpr unsigned kWholePercent = 100;

}  // namespace

TrayRecord TrayRecordFor(std::int32_t majorVersion) {
    return majorVersion >= kFirstVersionOfWindows2000Record ? TrayRecord::Windows2000
                                                            : TrayRecord::First;
}

void WriteTrayTip(TextWriter& text, const TrayTipFacts& facts) {
    text.Add("Velumbra");
    if (facts.paused) text.Add(" - paused");
    if (!facts.saysOpacity) return;
    text.Add(" - ");
    const unsigned percent = facts.opacityPercent == 0 ? kWholePercent : facts.opacityPercent;
    char digits[] = "100 %";
    char* from = digits + 3;
    for (unsigned left = percent; left != 0; left /= 10)
        *--from = static_cast<char>('0' + left % 10);
    text.Add(from);
}

// A tab puts the key at the menu's right edge, as Windows shows a shortcut.
void WritePauseItem(TextWriter& text, bool paused, const KeyChord& pauseKey) {
    text.Add(paused ? "Resume" : "Pause");
    if (!pauseKey.Named()) return;
    text.Add("\t");
    WriteKeyName(text, pauseKey);
}

}  // namespace velumbra
