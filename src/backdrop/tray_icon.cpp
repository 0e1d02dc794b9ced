#include "backdrop/tray_icon.h"

namespace velumbra {

void TrayIcon::Show(const TrayTipFacts& facts) {
    if (icon_.Holds()) return;
    char tip[kTrayTipSize];
    TextWriter text(tip, sizeof tip);
    WriteTrayTip(text, facts);
    if (window_.ShowTrayIcon(TrayRecordFor(run_.Version().major), tip))
        icon_ = Owner<TrayIconPolicy>(&window_);
}

void TrayIcon::ShowAgain(const TrayTipFacts& facts) {
    if (!icon_.Holds()) return;
    // A new taskbar holds none of the old icons; where the old one is there
    // still (the message came, but no new taskbar), it goes first, so that
    // it is never shown twice nor left behind.
    icon_.Reset();
    Show(facts);
}

void TrayIcon::Tell(const TrayTipFacts& facts) {
    if (!icon_.Holds()) return;
    char tip[kTrayTipSize];
    TextWriter text(tip, sizeof tip);
    WriteTrayTip(text, facts);
    window_.SetTrayTip(tip);
}

}  // namespace velumbra
