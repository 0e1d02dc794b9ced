// Functions that older systems lack: looked up in their library when first
// needed, never imported, so that the program loads where they are missing.
#pragma once

#include <windows.h>

#include <cstring>

#include "win32/owners.h"

namespace velumbra {

class LateBound {
public:
    LateBound(const char* library, const char* name) : library_(library), name_(name) {}

    // The function as Function, looked up once, its library loaded where the
    // process has not loaded it yet (and freed with this); null where the
    // library or the function is missing.
    template <typename Function>
    Function Get() {
        if (!lookedUp_) {
            lookedUp_ = true;
            HMODULE module = GetModuleHandleA(library_);
            if (module == nullptr) {
                loaded_ = OwnedLibrary(LoadLibraryA(library_));
                module = loaded_.Get();
            }
            if (module != nullptr) address_ = GetProcAddress(module, name_);
        }
        // Function pointers of different types are converted through a
        // plain copy, which no compiler warns about.
        Function function;
        static_assert(sizeof function == sizeof address_, "function pointers");
        std::memcpy(&function, &address_, sizeof function);
        return function;
    }

private:
    const char* library_;
    const char* name_;
    bool lookedUp_ = false;
    FARPROC address_ = nullptr;
    OwnedLibrary loaded_;
};

// The library of most functions looked up.
constexpr const char kUserLibrary[] = "user32.dll";

}  // namespace velumbra
