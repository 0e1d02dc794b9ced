// The backdrop's window on Windows: its class, the window, its tick timer and
// its background brush, its window procedure and the hook stood in front of
// it for the shell's notifications. Every message to the window is handled
// here and raised as an event.
#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/own_window.h"
#include "win32/late_bound.h"
#include "win32/owners.h"

namespace velumbra {

class Win32BackdropWindow final : public OwnWindow {
public:
    explicit Win32BackdropWindow(HINSTANCE instance);
    Win32BackdropWindow(const Win32BackdropWindow&) = delete;
    Win32BackdropWindow& operator=(const Win32BackdropWindow&) = delete;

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
    void StartTimer(unsigned timer, unsigned intervalMs) override;
    void StopTimer(unsigned timer) override;
    bool RegisterShellHookWindow() override;
    bool RegisterShellHookByOrdinal() override;
    bool HookShellNotifications(unsigned message) override;
    void UnhookShellNotifications() override;

private:
    static Win32BackdropWindow* From(HWND window);
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK HookProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HINSTANCE instance_;
    BackdropEvents* events_ = nullptr;
    HBRUSH background_;  // ownBrush_, or a stock or system brush nobody frees
    LateBound setLayeredWindowAttributes_;
    LateBound registerShellHookWindow_;
    LateBound registerShellHookByOrdinal_;
    // The window's own procedure, which the hook passes every message on to.
    WNDPROC ownProcedure_ = nullptr;
    unsigned shellHookMessage_ = 0;
    bool hasRegion_ = false;  // covering parts of its place alone
    OwnedLibrary shell32_;    // loaded for the export by ordinal 181 alone
    // Declared so that they go in this order: the hook, the timer, the
    // window, its brush, its class.
    OwnedWindowClass class_;
    OwnedBrush ownBrush_;
    OwnedWindow window_;
    OwnedTimer tick_;
    OwnedSubclass hook_;
};

}  // namespace velumbra
