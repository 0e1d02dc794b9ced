// The seam, part three: the program's own run. Its command line and system,
// the start-up lock, a running instance and its close, message boxes, the
// pause key, and the message loop.
#pragma once

#include <cstdint>

#include "base/text.h"
#include "base/values.h"

namespace velumbra {

class ProgramRun {
public:
    // The argument text of this start, without the program's own path, as
    // the program's text: UTF-8 on Windows NT, the ANSI code page on Windows
    // 95 and 98.
    virtual const char* CommandLine() = 0;
    // The system's version; 0s when the query fails. The major version is
    // read as a signed number.
    virtual SystemVersion Version() = 0;
    virtual unsigned TickCount() = 0;

    // A named mutex, made or opened, not owned; 0 when it cannot be had.
    virtual KernelHandle OpenLock(const char* name) = 0;
    virtual WaitResult WaitForLock(KernelHandle lock, unsigned timeoutMs) = 0;
    virtual void LetGoOfLock(KernelHandle lock) = 0;
    virtual void CloseLock(KernelHandle lock) = 0;

    // A top-level window of that class (nullptr: of any class) with that
    // caption, or 0.
    virtual WindowHandle FindWindowOf(const char* className, const char* caption) = 0;
    // Sends the close request and waits for it to be handled, up to the
    // limit however long the window has not answered before; true when it
    // was handled within the limit.
    virtual bool SendCloseRequest(WindowHandle window, unsigned timeoutMs) = 0;
    // Sends a command, the line as the protocol carries it under the tag
    // given, and waits the same way for its answer; false where none came
    // within the limit.
    virtual bool SendCommand(WindowHandle window, Text line, unsigned long tag, unsigned timeoutMs,
                             long& answer) = 0;
    virtual bool WindowExists(WindowHandle window) = 0;

    // Modal, owned by no window; the texts are the program's.
    virtual void ShowBox(const char* text, const char* title, BoxIcon icon) = 0;

    // A key for window, raised as its OnHotKey(id); false when the key
    // cannot be had or the modifiers are refused.
    virtual bool RegisterHotKey(WindowHandle window, unsigned id, unsigned modifiers,
                                unsigned virtualKey) = 0;
    virtual void UnregisterHotKey(WindowHandle window, unsigned id) = 0;
    // Whether the key is held down at this moment (GetAsyncKeyState).
    virtual bool IsKeyDown(unsigned virtualKey) = 0;

    // Runs until the backdrop's window is gone; returns the exit status.
    virtual int RunMessageLoop() = 0;

protected:
    ~ProgramRun() = default;
};

}  // namespace velumbra
