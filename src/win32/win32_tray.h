// The program's icon in the notification area and its menu, on Windows: the
// icon's record, the menu and the hidden window that owns it. The icon's
// clicks come to the backdrop's window (kTrayMessage), which raises them.
#pragma once

#include <windows.h>

#include "platform/own_window.h"
#include "platform/tray_area.h"
#include "win32/late_bound.h"
#include "win32/owners.h"

namespace velumbra {

// The message the icon's events come as to the backdrop's window, lParam
// the mouse message.
constexpr UINT kTrayMessage = WM_APP + 1;

class Win32Tray final : public TrayArea {
public:
    // window: the backdrop's, whose handle is read when the icon is shown.
    Win32Tray(HINSTANCE instance, LateBound& late, OwnWindow& window)
        : instance_(instance), late_(late), window_(window) {}
    Win32Tray(const Win32Tray&) = delete;
    Win32Tray& operator=(const Win32Tray&) = delete;

    bool ShowIcon(TrayRecord record, const char* tip) override;
    void SetTip(const char* tip) override;
    void RemoveIcon() override;
    TrayCommand ShowMenu(const char* pauseItem) override;
    bool MenuLeft() override;
    void CloseMenu() override;

private:
    // The icon, as its record says, for an add, a change or the removal.
    bool Notify(DWORD action, UINT fields, const char* tip);

    HINSTANCE instance_;
    LateBound& late_;
    OwnWindow& window_;
    TrayRecord record_ = TrayRecord::First;
    // A hidden window without a caption that owns the icon's menu: it takes
    // the activation the menu needs, which the backdrop would take only by
    // coming to the front.
    OwnedWindow menuOwner_;
    HWND menuBefore_ = nullptr;  // the window in front when the menu opened
};

}  // namespace velumbra
