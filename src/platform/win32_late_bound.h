// Functions that older systems lack: looked up in their library when first
// needed, never imported, so that the program loads where they are missing.
#pragma once

#include <windows.h>

#include <cstring>

namespace velumbra {

class LateBound {
public:
    explicit LateBound(const char* name) : name_(name) {}

    // The function as Function, looked up in module once; null where the
    // module or the function is missing.
    template <typename Function>
    Function In(HMODULE module) {
        if (!lookedUp_) {
            lookedUp_ = true;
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
    const char* name_;
    bool lookedUp_ = false;
    FARPROC address_ = nullptr;
};

}  // namespace velumbra
