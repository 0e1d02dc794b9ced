// "/tray": Velumbra's icon in the notification area, what its tip and menu
// say, and which of the shell's icon records a system knows.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/text.h"
#include "rules/keys/hot_key.h"

namespace velumbra {

// The record a shell knows: the first (a tip of 64 characters) before
// version 5; from Windows 2000 on its own, with a tip of 128.
enum class TrayRecord { First, Windows2000 };
TrayRecord TrayRecordFor(std::int32_t majorVersion);

// The tip: "Velumbra", and while it is paused, so; where a key steps the
// opacity, the opacity too ("Velumbra - 70 %", an opaque one 100 %).
struct TrayTipFacts {
    bool paused = false;
    bool saysOpacity = false;
    unsigned opacityPercent = 0;  // 0: opaque
};
constexpr std::size_t kTrayTipSize = 40;
void WriteTrayTip(TextWriter& text, const TrayTipFacts& facts);

// The menu: pause or resume, naming the pause key where one is set, and
// close.
enum class TrayCommand : unsigned { None = 0, PauseOrResume = 1, Close = 2 };
void WritePauseItem(TextWriter& text, bool paused, const KeyChord& pauseKey);
inline constexpr char kCloseItem[] = "Close Velumbra";

}  // namespace velumbra
