#include "backdrop/tray_icon.h"

#include "rules/tray.h"

namespace velumbra {

void TrayIcon::Show(bool paused) {
    if (icon_.Holds()) return;
    if (window_.ShowTrayIcon(TrayRecordFor(run_.Version().major), TrayTip(paused)))
        icon_ = Owner<TrayIconPolicy>(&window_);
}

void TrayIcon::ShowAgain(bool paused) {
    if (!icon_.Holds()) return;
    // The new taskbar holds no icon of ours: nothing to remove.
    icon_.Release();
    Show(paused);
}

void TrayIcon::Paused(bool paused) {
    if (icon_.Holds()) window_.SetTrayTip(TrayTip(paused));
}

}  // namespace velumbra
