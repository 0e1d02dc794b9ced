#include "win32/late_bound.h"

namespace velumbra {

namespace {

// The libraries, by their index in the table below.
constexpr const char* kLibraryNames[] = {"user32.dll", "shell32.dll", "dwmapi.dll", "kernel32.dll",
                                         "psapi.dll"};
constexpr unsigned char kUser = 0, kShell = 1, kDwm = 2, kKernel = 3, kPsapi = 4;

// SHELL32's export by ordinal 181, which registers for the shell's
// notifications before Windows 2000.
constexpr WORD kShellHookOrdinal = 181;

struct Entry {
    unsigned char library;
    const char* name;  // or an ordinal, as MAKEINTRESOURCEA makes one
};

// In the order of LateFunction.
const Entry kTable[] = {
    {kUser, "SetLayeredWindowAttributes"},
    {kUser, "RegisterShellHookWindow"},
    {kShell, MAKEINTRESOURCEA(kShellHookOrdinal)},
    {kShell, "Shell_NotifyIconA"},
    {kUser, "SetWindowDisplayAffinity"},
    {kUser, "GetShellWindow"},
    {kUser, "GetAncestor"},
    {kDwm, "DwmGetWindowAttribute"},
    {kUser, "EnumDisplayMonitors"},
    {kKernel, "QueryFullProcessImageNameA"},
    {kPsapi, "GetModuleFileNameExA"},
};
static_assert(sizeof kTable / sizeof kTable[0] == static_cast<std::size_t>(LateFunction::Count),
              "one entry for each function");
static_assert(sizeof kLibraryNames / sizeof kLibraryNames[0] == 5, "the libraries");

}  // namespace

FARPROC LateBound::Address(LateFunction which) {
    const auto index = static_cast<std::size_t>(which);
    if (lookedUp_[index]) return addresses_[index];
    lookedUp_[index] = true;
    const Entry& entry = kTable[index];
    const char* library = kLibraryNames[entry.library];
    HMODULE module = GetModuleHandleA(library);
    if (module == nullptr) {
        OwnedLibrary& loaded = loaded_[entry.library];
        if (!loaded.Holds()) loaded = OwnedLibrary(LoadLibraryA(library));
        module = loaded.Get();
    }
    if (module != nullptr) addresses_[index] = GetProcAddress(module, entry.name);
    return addresses_[index];
}

}  // namespace velumbra
