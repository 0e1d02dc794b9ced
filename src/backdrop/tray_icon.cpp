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
    // A new taskbar holds none of the old icons; where the old one is there
    // still (the message came, but no new taskbar), it goes first, so that
    // it is never shown twice nor left behind.
    icon_.Reset();
    Show(paused);
}

void TrayIcon::Paused(bool paused) {
    if (icon_.Holds()) window_.SetTrayTip(TrayTip(paused));
}

}  // namespace velumbra
