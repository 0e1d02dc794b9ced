// The seam, part one: what the program does to its own window, the
// backdrop. The Win32 side makes and keeps the window, its class, its tick
// timer and its brush, and owns every message that comes to it and its
// registration for the shell's notifications.
#pragma once

#include <cstdint>

#include "base/values.h"
#include "platform/backdrop_events.h"
#include "platform/window_timers.h"
#include "rules/desk/cover.h"

namespace velumbra {

// How the window registers for the shell's notifications.
enum class ShellRegistration {
    ShellHookWindow,  // RegisterShellHookWindow, from version 5
    Ordinal181,       // SHELL32's export by ordinal 181, before it
};

class OwnWindow {
public:
    // A borderless popup captioned "VelumbraBlackWindow" without a taskbar
    // button: made hidden, black, with its tick timer running; false when it
    // could not be made. It lives until its close request, and raises its
    // events until then.
    virtual bool Create(BackdropEvents& events) = 0;
    virtual WindowHandle Handle() = 0;
    virtual bool IsVisible() = 0;

    // Directly behind window in z-order, where it is and as large as it is,
    // without taking the activation.
    virtual void PlaceBehind(WindowHandle window) = 0;
    // At the top of the ordinary windows: behind every topmost window, in
    // front of every other; never topmost itself.
    virtual void PlaceAtTopOfOrdinaryWindows() = 0;
    virtual void ShowWithoutActivation() = 0;
    virtual void Hide() = 0;
    // In pixels: the window takes the shape's place and covers exactly the
    // shape, the whole of its place or those parts of it alone.
    virtual void Fit(const CoverShape& shape) = 0;
    // False, and the colour unchanged, when the value is no colour.
    virtual bool SetColour(std::int32_t colour) = 0;
    // Translucent (with clicks passing through it, or not) at alpha. False,
    // and nothing changed, where the system has no translucent windows
    // (looked up at run time): it stays opaque.
    virtual bool MakeLayered(bool clickThrough, std::uint8_t alpha) = 0;
    // Once layered: 0 transparent to 255 opaque.
    virtual void SetAlpha(std::uint8_t alpha) = 0;
    // Not layered again: opaque, taking clicks.
    virtual void MakeOpaque() = 0;
    // Kept out of screen captures and screen sharing (WDA_EXCLUDEFROMCAPTURE,
    // looked up at run time), or let into them again; false where the
    // function is missing or refuses.
    virtual bool KeepOutOfCaptures(bool keep) = 0;

    // Posts a tracking request to the window, to be handled once the
    // message in hand is done.
    virtual void RequestTracking() = 0;
    // Posts a close request to the window, which ends the program as a
    // later start's does.
    virtual void RequestClose() = 0;
    // A timer of the window, raised as OnTimer(timer).
    virtual void StartTimer(WindowTimerId timer, unsigned intervalMs) = 0;
    virtual void StopTimer(WindowTimerId timer) = 0;

    // Registers the window for the shell's notifications as asked (the
    // function looked up now, never imported) and from then on raises
    // OnShellNotification for each, and OnMouseMove, until its close
    // request, before OnClose. False, with nothing registered or raised,
    // where the function is missing. The registration is never withdrawn:
    // what comes after the close request is passed over.
    virtual bool ListenToShell(ShellRegistration registration) = 0;

    // Listens to the system's events about the windows of these processes
    // (SetWinEventHook for each, looked up now, out of context), raising
    // OnWindowChanged for each of a top-level window's moves and resizes,
    // minimising and restoring, showing, hiding and destruction (a child
    // window's are dropped); none: no longer. At most
    // kMostFollowedProcesses. False, with nothing listened to, where the
    // function is missing.
    virtual bool FollowWindowsOf(const ProcessId* processes, int count) = 0;

    // The keyboard's raw input while watched (RegisterRawInputDevices,
    // Windows XP on, looked up now, as an input sink: whatever window is in
    // front), raising OnKeyUp for each key let go; or no longer. False, with
    // nothing watched, where the system lacks it.
    virtual bool WatchKeyReleases(bool watch) = 0;

    // Hands the activation to another window (the console the user works
    // in), as the shell lets the program after a click on its icon.
    virtual void GiveActivationTo(WindowHandle window) = 0;

protected:
    ~OwnWindow() = default;
};

inline void WindowTimer::Free(WindowTimerId timer) const { window->StopTimer(timer); }

}  // namespace velumbra
