// How each Win32 object the program makes is let go, for Owner<>.
#pragma once

#include <windows.h>

#include "base/owner.h"

namespace velumbra {

struct WindowPolicy {
    using Handle = HWND;
    static constexpr Handle kNone = nullptr;
    static void Release(HWND window) { DestroyWindow(window); }
};

struct BrushPolicy {
    using Handle = HBRUSH;
    static constexpr Handle kNone = nullptr;
    static void Release(HBRUSH brush) { DeleteObject(brush); }
};

struct LibraryPolicy {
    using Handle = HMODULE;
    static constexpr Handle kNone = nullptr;
    static void Release(HMODULE library) { FreeLibrary(library); }
};

// A timer of a window, by its id.
struct TimerPolicy {
    using Handle = UINT_PTR;
    static constexpr Handle kNone = 0;
    HWND window = nullptr;
    void Release(UINT_PTR timer) const { KillTimer(window, timer); }
};

// A registered window class, by its atom.
struct WindowClassPolicy {
    using Handle = ATOM;
    static constexpr Handle kNone = 0;
    HINSTANCE instance = nullptr;
    void Release(ATOM atom) const { UnregisterClassA(MAKEINTATOM(atom), instance); }
};

using OwnedWindow = Owner<WindowPolicy>;
using OwnedBrush = Owner<BrushPolicy>;
using OwnedLibrary = Owner<LibraryPolicy>;
using OwnedTimer = Owner<TimerPolicy>;
using OwnedWindowClass = Owner<WindowClassPolicy>;

}  // namespace velumbra
