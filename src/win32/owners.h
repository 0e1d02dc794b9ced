// How each Win32 object the program makes is freed, for Owner<>.
#pragma once

#include <windows.h>

#include "base/owner.h"

namespace velumbra {

struct WindowPolicy {
    using Handle = HWND;
    static constexpr Handle kNone = nullptr;
    static void Free(HWND window) { DestroyWindow(window); }
};

struct BrushPolicy {
    using Handle = HBRUSH;
    static constexpr Handle kNone = nullptr;
    static void Free(HBRUSH brush) { DeleteObject(brush); }
};

struct LibraryPolicy {
    using Handle = HMODULE;
    static constexpr Handle kNone = nullptr;
    static void Free(HMODULE library) { FreeLibrary(library); }
};

// A registered window class, by its atom.
struct WindowClassPolicy {
    using Handle = ATOM;
    static constexpr Handle kNone = 0;
    HINSTANCE instance = nullptr;
    void Free(ATOM atom) const { UnregisterClassA(MAKEINTATOM(atom), instance); }
};

// A hook of the program's own thread.
struct HookPolicy {
    using Handle = HHOOK;
    static constexpr Handle kNone = nullptr;
    static void Free(HHOOK hook) { UnhookWindowsHookEx(hook); }
};

// A kernel object's handle.
struct KernelHandlePolicy {
    using Handle = HANDLE;
    static constexpr Handle kNone = nullptr;
    static void Free(HANDLE object) { CloseHandle(object); }
};

// A text of the heap.
struct HeapTextPolicy {
    using Handle = char*;
    static constexpr Handle kNone = nullptr;
    static void Free(char* text) { delete[] text; }
};

using OwnedWindow = Owner<WindowPolicy>;
using OwnedBrush = Owner<BrushPolicy>;
using OwnedLibrary = Owner<LibraryPolicy>;
using OwnedWindowClass = Owner<WindowClassPolicy>;
using OwnedKernelHandle = Owner<KernelHandlePolicy>;
using OwnedHook = Owner<HookPolicy>;
using OwnedHeapText = Owner<HeapTextPolicy>;

}  // namespace velumbra
