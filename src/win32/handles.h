// The program's handle types as Win32's, and back: the one place they are
// converted.
#pragma once

#include <windows.h>

#include <cstdint>

#include "base/values.h"

namespace velumbra {

static_assert(sizeof(WindowHandle) == sizeof(HWND), "window handles");
static_assert(sizeof(KernelHandle) == sizeof(HANDLE), "kernel handles");

inline HWND ToHwnd(WindowHandle window) {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(window));
}
inline WindowHandle FromHwnd(HWND window) {
    return static_cast<WindowHandle>(reinterpret_cast<std::uintptr_t>(window));
}
inline HANDLE ToHandle(KernelHandle object) {
    return reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(object));
}
inline KernelHandle FromHandle(HANDLE object) {
    return static_cast<KernelHandle>(reinterpret_cast<std::uintptr_t>(object));
}

}  // namespace velumbra
