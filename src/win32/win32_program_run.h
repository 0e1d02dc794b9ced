// The program's own run on Windows.
#pragma once

#include <windows.h>

#include "platform/program_run.h"
#include "win32/late_bound.h"
#include "win32/owners.h"

namespace velumbra {

class Win32ProgramRun final : public ProgramRun {
public:
    explicit Win32ProgramRun(LateBound& late) : late_(late) {}
    Win32ProgramRun(const Win32ProgramRun&) = delete;
    Win32ProgramRun& operator=(const Win32ProgramRun&) = delete;

    const char* CommandLine() override;
    SystemVersion Version() override;
    unsigned TickCount() override;
    KernelHandle OpenLock(const char* name) override;
    WaitResult WaitForLock(KernelHandle lock, unsigned timeoutMs) override;
    void LetGoOfLock(KernelHandle lock) override;
    void CloseLock(KernelHandle lock) override;
    WindowHandle FindWindowOf(const char* className, const char* caption) override;
    bool SendCloseRequest(WindowHandle window, unsigned timeoutMs) override;
    bool SendCommand(WindowHandle window, Text line, unsigned long tag, unsigned timeoutMs,
                     long& answer) override;
    bool WindowExists(WindowHandle window) override;
    void ShowBox(const char* text, const char* title, BoxIcon icon) override;
    bool RegisterHotKey(WindowHandle window, unsigned id, unsigned modifiers,
                        unsigned virtualKey) override;
    void UnregisterHotKey(WindowHandle window, unsigned id) override;
    bool IsKeyDown(unsigned virtualKey) override;
    int RunMessageLoop() override;

private:
    LateBound& late_;
    // On Windows NT, the command line as the program's text (UTF-8).
    OwnedHeapText commandLine_;
};

}  // namespace velumbra
