// Plain value types shared by the program and the seam to Windows, each the
// size of its Win32 counterpart, without windows.h being seen outside the
// Win32 side.
#pragma once

#include <cstdint>

namespace velumbra {

// A window handle as a number; 0 means none.
using WindowHandle = std::uintptr_t;
// A message's first parameter (WPARAM), as a shell notification's code.
using MessageParam = std::uintptr_t;
// A kernel object's handle (HANDLE); 0 means none.
using KernelHandle = std::uintptr_t;

// A place on the virtual screen, in pixels.
struct ScreenArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// What a wait for a kernel object came to.
enum class WaitResult {
    Signalled,  // the object was free, and a mutex is now ours
    Abandoned,  // a mutex whose holder ended without letting go: now ours
    TimedOut,
    Failed,
};

// The icon of a message box.
enum class BoxIcon { Information, Warning };

}  // namespace velumbra
