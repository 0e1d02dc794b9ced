// The backdrop's window on Windows: its class, the window, its tick timer
// and its background brush, and the window procedure that raises its events.
#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/platform.h"
#include "platform/win32_late_bound.h"
#include "platform/win32_owners.h"

namespace velumbra {

class Win32BackdropWindow {
public:
    explicit Win32BackdropWindow(HINSTANCE instance);
    Win32BackdropWindow(const Win32BackdropWindow&) = delete;
    Win32BackdropWindow& operator=(const Win32BackdropWindow&) = delete;

    bool Create(BackdropEvents& events);
    HWND Get() const { return window_.Get(); }
    bool Visible() const;
    void Hide();
    bool SetColour(std::int32_t colour);
    void Move(int left, int top, int width, int height);
    bool MakeLayered(bool clickThrough, std::uint8_t alpha);
    void SetAlpha(std::uint8_t alpha);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HINSTANCE instance_;
    BackdropEvents* events_ = nullptr;
    HBRUSH background_;  // ownBrush_, or a stock or system brush nobody frees
    LateBound setLayeredWindowAttributes_;
    // Declared so that they go in this order: the timer, the window, its
    // brush, its class.
    OwnedWindowClass class_;
    OwnedBrush ownBrush_;
    OwnedWindow window_;
    OwnedTimer tick_;
};

}  // namespace velumbra
