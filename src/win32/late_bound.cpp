#include "win32/late_bound.h"

namespace velumbra {

namespace {

// In the order of LateLibrary.
constexpr const char* kLibraryNames[] = {"user32.dll", "shell32.dll", "dwmapi.dll", "kernel32.dll",
                                         "psapi.dll"};
static_assert(sizeof kLibraryNames / sizeof kLibraryNames[0] ==
                  static_cast<std::size_t>(LateLibrary::Count),
              "a name for each library");

struct Entry {
    LateLibrary library;
    const char* name;  // or an ordinal, as MAKEINTRESOURCEA makes one
};

// In the order of LateFunction.
const Entry kTable[] = {
#define VELUMBRA_LATE_ENTRY(id, library, name, declared) {LateLibrary::library, name},
    VELUMBRA_LATE_BOUND(VELUMBRA_LATE_ENTRY)
#undef VELUMBRA_LATE_ENTRY
};

}  // namespace

FARPROC LateBound::Address(LateFunction which) {
    const auto index = static_cast<std::size_t>(which);
    if (lookedUp_[index]) return addresses_[index];
    lookedUp_[index] = true;
    const Entry& entry = kTable[index];
    const auto libraryIndex = static_cast<std::size_t>(entry.library);
    const char* library = kLibraryNames[libraryIndex];
    HMODULE module = GetModuleHandleA(library);
    if (module == nullptr) {
        OwnedLibrary& loaded = loaded_[libraryIndex];
        if (!loaded.Holds()) loaded = OwnedLibrary(LoadLibraryA(library));
        module = loaded.Get();
    }
    if (module != nullptr) addresses_[index] = GetProcAddress(module, entry.name);
    return addresses_[index];
}

}  // namespace velumbra
