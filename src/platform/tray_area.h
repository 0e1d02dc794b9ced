// The seam, part four: the program's icon in the notification area and its
// menu. Its clicks, and the shell's taskbar made anew, come to the
// backdrop's window as its events (backdrop_events.h).
#pragma once

#include "base/values.h"
#include "rules/look/tray.h"

namespace velumbra {

class TrayArea {
public:
    // The icon, in the record the shell knows, with the program's icon and
    // that tip; its events are raised until it is removed. False where the
    // shell took none (SHELL32 looked up at run time). The tip changes
    // where the icon is shown.
    virtual bool ShowIcon(TrayRecord record, const char* tip) = 0;
    virtual void SetTip(const char* tip) = 0;
    virtual void RemoveIcon() = 0;
    // The icon's menu at the mouse, its first item the text given: what was
    // chosen. The program's own window is the active one while it is open.
    virtual TrayCommand ShowMenu(const char* pauseItem) = 0;
    // While the menu is open, or just after it: whether another window came
    // to the front meanwhile (neither the menu's own nor the one in front
    // when it opened); and the menu closed, choosing nothing.
    virtual bool MenuLeft() = 0;
    virtual void CloseMenu() = 0;

protected:
    ~TrayArea() = default;
};

}  // namespace velumbra
