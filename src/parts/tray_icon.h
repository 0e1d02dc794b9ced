// "/tray": the icon in the notification area while Velumbra runs, its tip
// saying whether it is paused (rules/look/tray.h), added again when the
// shell's taskbar is made anew, and removed at the close; its menu; and the
// window the user works in, given the activation back after a click on the
// icon or its menu.
#pragma once

#include "platform/tray_area.h"

namespace velumbra {

class TrayIcon {
public:
    explicit TrayIcon(TrayArea& area) : area_(area) {}
    ~TrayIcon() { Remove(); }
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    // Shown, in the record the system knows, with the tip for those facts;
    // where the shell takes none, not.
    void Show(bool recordOf2000, const TrayTipFacts& facts);
    // The taskbar was made anew: shown again where it was shown.
    void ShowAgain(const TrayTipFacts& facts);
    // The tip anew, where it is shown.
    void Tell(const TrayTipFacts& facts);
    void Remove();
    bool Shown() const { return shown_; }

    // The menu at the mouse: what was chosen. While it is open its window is
    // the active one.
    TrayCommand OpenMenu(const char* pauseItem);
    bool MenuOpen() const { return menuOpen_; }
    // While it is open: whether another window came to the front since,
    // not yet seen; then closed, choosing nothing.
    bool LeftNow() { return !menuLeft_ && area_.MenuLeft(); }
    void CloseMenu();
    // Once closed: whether it was left for another window, which then keeps
    // the activation.
    bool Left() { return menuLeft_ || area_.MenuLeft(); }

    // The window the backdrop lay behind last: the one to give the
    // activation back to.
    void WorksIn(WindowHandle window) { workedIn_ = window; }
    WindowHandle WorkedIn() const { return workedIn_; }

private:
    TrayArea& area_;
    bool recordOf2000_ = false;
    bool shown_ = false;
    bool menuOpen_ = false;  // its menu is open, and the window active
    bool menuLeft_ = false;  // ...and was closed, as another window came to the front
    WindowHandle workedIn_ = kNoWindow;
};

}  // namespace velumbra
