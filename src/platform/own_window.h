// The seam, part one: what the program does to its own window, the
// backdrop. The Win32 side makes and keeps the window, its class, its tick
// timer and its brush, and owns every message that comes to it.
#pragma once

#include <cstdint>

#include "base/values.h"
#include "platform/backdrop_events.h"
#include "rules/cover.h"

namespace velumbra {

// The backdrop window's own timer, which starts with it.
constexpr unsigned kTickTimer = 1;
constexpr unsigned kTickIntervalMs = 1000;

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
    // Translucent (with clicks passing through it when asked) at alpha,
    // before it shows. False, and nothing changed, where the system has no
    // translucent windows (looked up at run time): it stays opaque.
    virtual bool MakeLayered(bool clickThrough, std::uint8_t alpha) = 0;
    // Once layered: 0 transparent to 255 opaque.
    virtual void SetAlpha(std::uint8_t alpha) = 0;

    // Posts a tracking request to the window, to be handled once the
    // message in hand is done.
    virtual void RequestTracking() = 0;
    // A timer of the window, raised as OnTimer(timer).
    virtual void StartTimer(unsigned timer, unsigned intervalMs) = 0;
    virtual void StopTimer(unsigned timer) = 0;

    // The registrations for the shell's notifications, looked up when
    // called, never imported: false, with nothing called, where the
    // function is missing. Never withdrawn.
    virtual bool RegisterShellHookWindow() = 0;
    virtual bool RegisterShellHookByOrdinal() = 0;
    // Stands a window procedure in front of the window's own that raises
    // OnShellNotification for messages numbered message, and OnMouseMove,
    // and passes every message on; false when it could not. Removed by the
    // unhook, also from inside an event.
    virtual bool HookShellNotifications(unsigned message) = 0;
    virtual void UnhookShellNotifications() = 0;

protected:
    ~OwnWindow() = default;
};

// A timer of the window, for Owner<>: stopped when freed.
struct WindowTimer {
    using Handle = unsigned;
    static constexpr Handle kNone = 0;
    OwnWindow* window = nullptr;
    void Free(unsigned timer) const { window->StopTimer(timer); }
};

}  // namespace velumbra
