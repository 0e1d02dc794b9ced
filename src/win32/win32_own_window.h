// The backdrop's window on Windows: its class, the window, its tick timer and
// its background brush, its window procedure and its registration for the
// shell's notifications. Every message to the window is handled here and
// raised as an event.
#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/own_window.h"
#include "win32/late_bound.h"
#include "win32/owners.h"

namespace velumbra {

class Win32OwnWindow final : public OwnWindow {
public:
    explicit Win32OwnWindow(HINSTANCE instance);
    Win32OwnWindow(const Win32OwnWindow&) = delete;
    Win32OwnWindow& operator=(const Win32OwnWindow&) = delete;

    bool Create(BackdropEvents& events) override;
    WindowHandle Handle() override;
    bool IsVisible() override;
    void PlaceBehind(WindowHandle window) override;
    void PlaceAtTopOfOrdinaryWindows() override;
    void ShowWithoutActivation() override;
    void Hide() override;
    void Fit(const CoverShape& shape) override;
    bool SetColour(std::int32_t colour) override;
    bool MakeLayered(bool clickThrough, std::uint8_t alpha) override;
    void SetAlpha(std::uint8_t alpha) override;
    void RequestTracking() override;
    void StartTimer(WindowTimerId timer, unsigned intervalMs) override;
    void StopTimer(WindowTimerId timer) override;
    bool ListenToShell(ShellRegistration registration) override;

private:
    static Win32OwnWindow* From(HWND window);
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HINSTANCE instance_;
    BackdropEvents* events_ = nullptr;
    HBRUSH background_;  // ownBrush_, or a stock or system brush nobody frees
    LateBound setLayeredWindowAttributes_;
    LateBound registerShellHookWindow_;
    LateBound registerShellHookByOrdinal_;
    // The shell's notifications come as this message while the window
    // listens: from ListenToShell to its close request.
    UINT shellHookMessage_ = 0;
    bool listening_ = false;
    bool hasRegion_ = false;  // covering parts of its place alone
    // Declared so that they go in this order: the timer, the window, its
    // brush, its class.
    OwnedWindowClass class_;
    OwnedBrush ownBrush_;
    OwnedWindow window_;
    Owner<WindowTimer> tick_;
};

}  // namespace velumbra
