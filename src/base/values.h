// Plain value types shared by the program and the seam to Windows, each the
// size of its Win32 counterpart, without windows.h being seen outside the
// Win32 side.
#pragma once

#include <cstdint>

namespace velumbra {

// A window's handle (HWND), a type of its own so that no kernel handle can
// pass for one; kNoWindow means none.
enum class WindowHandle : std::uintptr_t {};
constexpr WindowHandle kNoWindow{};
// A kernel object's handle (HANDLE); kNoKernelHandle means none.
enum class KernelHandle : std::uintptr_t {};
constexpr KernelHandle kNoKernelHandle{};
// A process's id (as GetWindowThreadProcessId reads it); kNoProcess: none,
// or a window that is gone.
enum class ProcessId : std::uint32_t {};
constexpr ProcessId kNoProcess{};
// A message's first parameter (WPARAM), as a shell notification's code.
using MessageParam = std::uintptr_t;

// A place on the virtual screen, in pixels. Plain, so that the tables of
// them cost no code to make: one that must start at nothing is written {}.
struct ScreenArea {
    int left;
    int top;
    int width;
    int height;
};

inline bool operator==(const ScreenArea& a, const ScreenArea& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}
inline bool operator!=(const ScreenArea& a, const ScreenArea& b) { return !(a == b); }

// What a wait for a kernel object came to.
enum class WaitResult {
    Signalled,  // the object was free, and a mutex is now ours
    Abandoned,  // a mutex whose holder ended without letting go: now ours
    TimedOut,
    Failed,
};

// The icon of a message box.
enum class BoxIcon { Information, Warning };

// The system's version, as GetVersionExA reads it; 0s where it failed.
struct SystemVersion {
    std::int32_t major = 0;
    std::int32_t minor = 0;
    std::int32_t build = 0;
};

}  // namespace velumbra
