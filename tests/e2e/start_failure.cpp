// A start that cannot make its window ends with status 1.
#include <cstring>

#include "groups.h"
#include "harness.h"

namespace e2e {

int GroupStartFailure() {
    Report report("start failure");
    std::string library = HarnessPath();
    library = library.substr(0, library.find_last_of("\\/") + 1) + "refuse_window.dll";
    HMODULE module = LoadLibraryA(library.c_str());
    FARPROC procedure = module ? GetProcAddress(module, "RefuseBackdrop@12") : nullptr;
    if (module && !procedure) procedure = GetProcAddress(module, "RefuseBackdrop");
    // A window-creation hook for every thread: Wine loads the library into
    // each process that makes a window while it is set.
    HOOKPROC hookProc = nullptr;
    static_assert(sizeof hookProc == sizeof procedure, "procedure pointers");
    std::memcpy(&hookProc, &procedure, sizeof hookProc);
    HHOOK hook = hookProc ? SetWindowsHookExA(WH_CBT, hookProc, module, 0) : nullptr;
    report.Check("window-creation hook set", hook != nullptr, library);
    if (hook != nullptr) {
        Program velumbra;
        velumbra.Start(VelumbraPath(), "");
        DWORD code = 99;
        const bool ended = velumbra.WaitExit(kStartLimit, &code);
        report.Check("the backdrop's window cannot be made: ends with status 1", ended && code == 1,
                     Format("status %lu", code));
        report.Check("and leaves no window behind", ended && FindBackdrop() == nullptr);
        UnhookWindowsHookEx(hook);
    }
    if (module) FreeLibrary(module);
    return report.Finish();
}

}  // namespace e2e
