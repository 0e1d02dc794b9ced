// What happens to the backdrop's window, raised by the window's own code on
// the one thread.
#pragma once

#include "base/values.h"
#include "platform/window_timers.h"
#include "rules/desk/window_changes.h"
#include "rules/line/command_message.h"

namespace velumbra {

class BackdropEvents {
public:
    // A tracking request (WM_KEYDOWN): posted by the program itself, a key
    // pressed while the backdrop is the active window, or any other process.
    virtual void OnTrackingRequest() = 0;
    virtual void OnTimer(WindowTimerId timer) = 0;
    // A close request (WM_CLOSE), always granted: the window is destroyed
    // once this returns. The shell's notifications no longer come.
    virtual void OnClose() = 0;
    // The display's size or layout changed (WM_DISPLAYCHANGE).
    virtual void OnDisplayChange() = 0;
    // A key registered for the window was pressed (WM_HOTKEY); and while
    // the window watches the keyboard's raw input, a key let go (WM_INPUT).
    virtual void OnHotKey(unsigned id) = 0;
    virtual void OnKeyUp(unsigned virtualKey) = 0;
    // While the window listens to the shell: one of its notifications, with
    // its code and the window it is about; and the mouse moving over the
    // window.
    virtual void OnShellNotification(MessageParam code, WindowHandle about) = 0;
    virtual void OnMouseMove() = 0;
    // While the window listens to events about other windows: what one of
    // them said of a top-level window.
    virtual void OnWindowChanged(WindowHandle window, WindowChange change) = 0;
    // The window became the active window (WM_ACTIVATE): a click on it,
    // another program, or the system after the window in front closed.
    virtual void OnActivated() = 0;
    // The window was moved in z-order and is topmost now, by whatever did it
    // (WM_WINDOWPOSCHANGED).
    virtual void OnPlacedTopmost() = 0;
    // A later start's command (WM_COPYDATA), as it came; the answer goes
    // back to it.
    virtual long OnCommand(const SentData& sent) = 0;
    // The icon in the notification area: clicked, its menu asked for (the
    // right button), and the shell's taskbar made anew (Explorer started
    // again), which has forgotten every icon.
    virtual void OnTrayClick() = 0;
    virtual void OnTrayMenu() = 0;
    virtual void OnTaskbarCreated() = 0;

protected:
    ~BackdropEvents() = default;
};

}  // namespace velumbra
