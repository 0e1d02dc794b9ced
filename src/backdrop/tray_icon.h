// "/tray": the icon in the notification area while Velumbra runs, its tip
// saying whether it is paused (rules/look/tray.h), added again when the shell's taskbar is made
// anew, and removed at the close.
#pragma once

#include "base/owner.h"
#include "platform/own_window.h"
#include "platform/program_run.h"
#include "rules/look/tray.h"

namespace velumbra {

class TrayIcon {
public:
    TrayIcon(OwnWindow& window, ProgramRun& run) : window_(window), run_(run) {}

    // Shown, with the tip for those facts; where the shell takes none, not.
    void Show(const TrayTipFacts& facts);
    // The taskbar was made anew: shown again where it was shown.
    void ShowAgain(const TrayTipFacts& facts);
    // The tip anew, where it is shown.
    void Tell(const TrayTipFacts& facts);
    void Remove() { icon_.Reset(); }
    bool Shown() const { return icon_.Holds(); }

private:
    OwnWindow& window_;
    ProgramRun& run_;
    Owner<TrayIconPolicy> icon_;
};

}  // namespace velumbra
