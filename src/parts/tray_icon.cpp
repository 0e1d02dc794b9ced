#include "parts/tray_icon.h"

namespace velumbra {

void TrayIcon::Show(bool recordOf2000, const TrayTipFacts& facts) {
    recordOf2000_ = recordOf2000;
    if (shown_) return;
    char tip[kTrayTipSize];
    TextWriter text(tip, sizeof tip);
    WriteTrayTip(text, facts);
    shown_ = area_.ShowIcon(recordOf2000 ? TrayRecord::Windows2000 : TrayRecord::First, tip);
}

void TrayIcon::ShowAgain(const TrayTipFacts& facts) {
    if (!shown_) return;
    // A new taskbar holds none of the old icons; where the old one is there
    // still (the message came, but no new taskbar), it goes first, so that
    // it is never shown twice nor left behind.
    Remove();
    Show(recordOf2000_, facts);
}

void TrayIcon::Remove() {
    if (shown_) area_.RemoveIcon();
    shown_ = false;
}

void TrayIcon::Tell(const TrayTipFacts& facts) {
    if (!shown_) return;
    char tip[kTrayTipSize];
    TextWriter text(tip, sizeof tip);
    WriteTrayTip(text, facts);
    area_.SetTip(tip);
}

TrayCommand TrayIcon::OpenMenu(const char* pauseItem) {
    menuOpen_ = true;
    menuLeft_ = false;
    const TrayCommand chosen = area_.ShowMenu(pauseItem);
    menuOpen_ = false;
    return chosen;
}

void TrayIcon::CloseMenu() {
    menuLeft_ = true;
    area_.CloseMenu();
}

}  // namespace velumbra
