// "/tray": the icon in the notification area while Velumbra runs, its tip
// saying whether it is paused, added again when the shell's taskbar is made
// anew, and removed at the close.
#pragma once

#include "base/owner.h"
#include "platform/own_window.h"
#include "platform/program_run.h"

namespace velumbra {

class TrayIcon {
public:
    TrayIcon(OwnWindow& window, ProgramRun& run) : window_(window), run_(run) {}

    // Shown, with the tip for paused; where the shell takes none, not.
    void Show(bool paused);
    // The taskbar was made anew: shown again where it was shown.
    void ShowAgain(bool paused);
    // Its tip says whether it is paused.
    void Paused(bool paused);
    void Remove() { icon_.Reset(); }
    bool Shown() const { return icon_.Holds(); }

private:
    OwnWindow& window_;
    ProgramRun& run_;
    Owner<TrayIconPolicy> icon_;
};

}  // namespace velumbra
