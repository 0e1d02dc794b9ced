#include "injected_hooks.h"

#include <cstring>
#include <string>

#include "toolkit.h"

namespace e2e {

TestHook::TestHook(int type, const char* procedure, DWORD threadId) {
    library_ = LoadLibraryA(BesideHarness("injected_hooks.dll").c_str());
    if (library_ == nullptr) return;
    // Exported with the stdcall decoration, or without it.
    FARPROC found = GetProcAddress(library_, (std::string(procedure) + "@12").c_str());
    if (found == nullptr) found = GetProcAddress(library_, procedure);
    if (found == nullptr) return;
    HOOKPROC hookProc = nullptr;
    static_assert(sizeof hookProc == sizeof found, "procedure pointers");
    std::memcpy(&hookProc, &found, sizeof hookProc);
    hook_ = SetWindowsHookExA(type, hookProc, library_, threadId);
}

TestHook::~TestHook() {
    if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
    if (library_ != nullptr) FreeLibrary(library_);
}

UINT PaintOverMessage() { return RegisterWindowMessageA("VelumbraE2ePaintOver"); }

UINT_PTR TimersCounted(HWND window) {
    return reinterpret_cast<UINT_PTR>(GetPropA(window, "VelumbraE2eTimers"));
}

}  // namespace e2e
