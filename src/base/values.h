// Plain value types shared by the program and the window-manager seam.
// They match the Win32 types in size and calling convention, so the program's
// window procedure can be handed to the window manager as it is, without
// windows.h being seen outside the Win32 implementation and main.
#pragma once

#include <cstdint>

namespace velumbra {

// A window handle as a number; 0 means none.
using WindowHandle = std::uintptr_t;
using MessageParam = std::uintptr_t;  // WPARAM
using MessageLong = std::intptr_t;    // LPARAM
using MessageResult = std::intptr_t;  // LRESULT
// A monitor's handle (HMONITOR); 0 means none.
using MonitorHandle = std::uintptr_t;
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

#if defined(_WIN32) && !defined(_WIN64)
#define VELUMBRA_WINAPI __attribute__((stdcall))
#else
#define VELUMBRA_WINAPI
#endif

// A window procedure, or the reference to one that the window manager hands
// out when a procedure is replaced (only ever passed back to it).
using WindowProc = MessageResult(VELUMBRA_WINAPI*)(WindowHandle window, unsigned message,
                                                   MessageParam wParam, MessageLong lParam);

// The system's 148-byte version record, in its own layout.
struct OsVersionRecord {
    std::uint32_t size;
    std::uint32_t majorVersion;
    std::uint32_t minorVersion;
    std::uint32_t buildNumber;
    std::uint32_t platformId;
    char servicePack[128];
};
static_assert(sizeof(OsVersionRecord) == 148, "the version record is 148 bytes");

}  // namespace velumbra
