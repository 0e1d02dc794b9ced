// Functions that older systems lack: looked up in their library when first
// needed, never imported, so that the program loads where they are missing.
// One list of them, each typed by the SDK's own declaration, and one object
// that looks them up and keeps the libraries it loaded, lent to each part of
// the Win32 side.
#pragma once

#include <dwmapi.h>
#include <psapi.h>
#include <shellapi.h>
#include <windows.h>

#include <cstring>

#include "win32/owners.h"

namespace velumbra {

// SHELL32's export by ordinal 181, which registers a window for the shell's
// notifications before Windows 2000. No SDK declares it; declared here for
// its type alone, never defined or called by name.
BOOL WINAPI RegisterShellHook(HWND window, DWORD how);

// The libraries, and ROW(Id, library, its name there, its declaration): a
// new function is one row. The one without a name is exported by ordinal. From Windows 2000 on:
// SetLayeredWindowAttributes, RegisterShellHookWindow (before it the ordinal); NT 4.0 and 98:
// GetShellWindow; 98 and 2000: GetAncestor, EnumDisplayMonitors,
// SetWinEventHook and UnhookWinEvent; Vista:
// DwmGetWindowAttribute, QueryFullProcessImageNameW (before it the
// process-status library's GetModuleFileNameExW),
// SHQueryUserNotificationState; 7: SetWindowDisplayAffinity; XP:
// RegisterRawInputDevices and GetRawInputData.
// The Unicode functions of Windows NT, which Windows 95 and 98 have only
// as stubs, are asked for only where the system is an NT one.
enum class LateLibrary : unsigned char { User32, Shell32, Dwmapi, Kernel32, Psapi, Count };
#define VELUMBRA_LATE_BOUND(ROW)                                                                \
    ROW(SetLayeredWindowAttributes, User32, "SetLayeredWindowAttributes",                       \
        SetLayeredWindowAttributes)                                                             \
    ROW(RegisterShellHookWindow, User32, "RegisterShellHookWindow", RegisterShellHookWindow)    \
    ROW(RegisterShellHookByOrdinal, Shell32, "", RegisterShellHook) /* by ordinal: 181 */       \
    ROW(ShellNotifyIcon, Shell32, "Shell_NotifyIconA", Shell_NotifyIconA)                       \
    ROW(SetWindowDisplayAffinity, User32, "SetWindowDisplayAffinity", SetWindowDisplayAffinity) \
    ROW(GetShellWindow, User32, "GetShellWindow", GetShellWindow)                               \
    ROW(GetAncestor, User32, "GetAncestor", GetAncestor)                                        \
    ROW(DwmGetWindowAttribute, Dwmapi, "DwmGetWindowAttribute", DwmGetWindowAttribute)          \
    ROW(EnumDisplayMonitors, User32, "EnumDisplayMonitors", EnumDisplayMonitors)                \
    ROW(QueryFullProcessImageName, Kernel32, "QueryFullProcessImageNameW",                      \
        QueryFullProcessImageNameW)                                                             \
    ROW(GetModuleFileNameEx, Psapi, "GetModuleFileNameExW", GetModuleFileNameExW)               \
    ROW(GetCommandLineW, Kernel32, "GetCommandLineW", GetCommandLineW)                          \
    ROW(GetClassNameW, User32, "GetClassNameW", GetClassNameW)                                  \
    ROW(MessageBoxW, User32, "MessageBoxW", MessageBoxW)                                        \
    ROW(CharUpperBuffW, User32, "CharUpperBuffW", CharUpperBuffW)                               \
    ROW(SetWinEventHook, User32, "SetWinEventHook", SetWinEventHook)                            \
    ROW(UnhookWinEvent, User32, "UnhookWinEvent", UnhookWinEvent)                               \
    ROW(SHQueryUserNotificationState, Shell32, "SHQueryUserNotificationState",                  \
        SHQueryUserNotificationState)                                                           \
    ROW(RegisterRawInputDevices, User32, "RegisterRawInputDevices", RegisterRawInputDevices)    \
    ROW(GetRawInputData, User32, "GetRawInputData", GetRawInputData)

enum class LateFunction : unsigned char {
#define VELUMBRA_LATE_ID(id, library, name, declared) id,
    VELUMBRA_LATE_BOUND(VELUMBRA_LATE_ID)
#undef VELUMBRA_LATE_ID
        Count
};

// Each function's type, as the SDK declares it.
template <LateFunction which>
struct LateType;
#define VELUMBRA_LATE_TYPE(id, library, name, declared) \
    template <>                                         \
    struct LateType<LateFunction::id> {                 \
        using Type = decltype(&declared);               \
    };
VELUMBRA_LATE_BOUND(VELUMBRA_LATE_TYPE)
#undef VELUMBRA_LATE_TYPE

class LateBound {
public:
    LateBound() = default;
    LateBound(const LateBound&) = delete;
    LateBound& operator=(const LateBound&) = delete;

    // The function, looked up once; null where its library or the function
    // is missing.
    template <LateFunction which>
    typename LateType<which>::Type Get() {
        const FARPROC address = Address(which);
        // Function pointers of different types are converted through a
        // plain copy, which no compiler warns about.
        typename LateType<which>::Type function;
        static_assert(sizeof function == sizeof address, "function pointers");
        std::memcpy(&function, &address, sizeof function);
        return function;
    }
    // Whether the system has it.
    bool Has(LateFunction which) { return Address(which) != nullptr; }
    // Windows NT (not 95 or 98): its Unicode functions are real, and the
    // program's texts are UTF-8.
    bool Unicode() const { return unicode_; }

private:
    static constexpr std::size_t kFunctions = static_cast<std::size_t>(LateFunction::Count);
    static constexpr std::size_t kLibraries = static_cast<std::size_t>(LateLibrary::Count);

    FARPROC Address(LateFunction which);

    const bool unicode_ = (GetVersion() & 0x80000000u) == 0;
    FARPROC addresses_[kFunctions] = {};
    bool lookedUp_[kFunctions] = {};
    // Those the process had not loaded: freed with this.
    OwnedLibrary loaded_[kLibraries];
};

}  // namespace velumbra
