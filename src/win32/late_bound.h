// Functions that older systems lack: looked up in their library when first
// needed, never imported, so that the program loads where they are missing.
// One table of them (late_bound.cpp), and one object that looks them up and
// keeps the libraries it loaded, lent to each part of the Win32 side.
#pragma once

#include <windows.h>

#include <cstring>

#include "win32/owners.h"

namespace velumbra {

enum class LateFunction : unsigned char {
    SetLayeredWindowAttributes,  // Windows 2000
    RegisterShellHookWindow,     // Windows 2000
    RegisterShellHookByOrdinal,  // SHELL32's export by ordinal 181, before it
    ShellNotifyIcon,             // SHELL32, loaded only for it and the above
    SetWindowDisplayAffinity,    // Windows 7
    GetShellWindow,              // Windows NT 4.0 and 98
    GetAncestor,                 // Windows 98 and 2000
    DwmGetWindowAttribute,       // Vista's dwmapi.dll
    EnumDisplayMonitors,         // Windows 98 and 2000
    QueryFullProcessImageName,   // Vista
    GetModuleFileNameEx,         // PSAPI.DLL, before it
    Count
};

class LateBound {
public:
    LateBound() = default;
    LateBound(const LateBound&) = delete;
    LateBound& operator=(const LateBound&) = delete;

    // The function as Function, looked up once; null where its library or
    // the function is missing.
    template <typename Function>
    Function Get(LateFunction which) {
        const FARPROC address = Address(which);
        // Function pointers of different types are converted through a
        // plain copy, which no compiler warns about.
        Function function;
        static_assert(sizeof function == sizeof address, "function pointers");
        std::memcpy(&function, &address, sizeof function);
        return function;
    }
    // Whether the system has it.
    bool Has(LateFunction which) { return Address(which) != nullptr; }

private:
    static constexpr std::size_t kFunctions = static_cast<std::size_t>(LateFunction::Count);
    static constexpr std::size_t kLibraries = 5;

    FARPROC Address(LateFunction which);

    FARPROC addresses_[kFunctions] = {};
    bool lookedUp_[kFunctions] = {};
    // Those the process had not loaded: freed with this.
    OwnedLibrary loaded_[kLibraries];
};

}  // namespace velumbra
