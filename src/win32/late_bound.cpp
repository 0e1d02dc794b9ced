#include "win32/late_bound.h"

#include "base/text.h"

namespace velumbra {

namespace {

// In the order of LateLibrary, each ended by a zero: a pointer each would
// cost more than the names.
constexpr char kLibraryNames[] = "user32.dll\0shell32.dll\0dwmapi.dll\0kernel32.dll\0psapi.dll\0";

// In the order of LateFunction: each one's library, and its name.
constexpr LateLibrary kLibraryOf[] = {
#define VELUMBRA_LATE_LIBRARY(id, library, name, declared) LateLibrary::library,
    VELUMBRA_LATE_BOUND(VELUMBRA_LATE_LIBRARY)
#undef VELUMBRA_LATE_LIBRARY
};
#define VELUMBRA_LATE_NAME(id, library, name, declared) name "\0"
constexpr char kNames[] = VELUMBRA_LATE_BOUND(VELUMBRA_LATE_NAME);
#undef VELUMBRA_LATE_NAME

// The one found by its ordinal, SHELL32's registration for the shell's
// notifications.
constexpr WORD kShellHookOrdinal = 181;

}  // namespace

FARPROC LateBound::Address(LateFunction which) {
    const auto index = static_cast<std::size_t>(which);
    if (lookedUp_[index]) return addresses_[index];
    lookedUp_[index] = true;
    const auto libraryIndex = static_cast<std::size_t>(kLibraryOf[index]);
    const char* library = TextAt(kLibraryNames, libraryIndex).data;
    HMODULE module = GetModuleHandleA(library);
    if (module == nullptr) {
        OwnedLibrary& loaded = loaded_[libraryIndex];
        if (!loaded.Holds()) loaded = OwnedLibrary(LoadLibraryA(library));
        module = loaded.Get();
    }
    const Text name = TextAt(kNames, index);
    if (module != nullptr)
        addresses_[index] = GetProcAddress(
            module, name.size != 0 ? name.data : MAKEINTRESOURCEA(kShellHookOrdinal));
    return addresses_[index];
}

}  // namespace velumbra
