// Velumbra: paints the screen behind the console window in front.
#include <windows.h>

#include "startup/startup.h"
#include "win32/win32_other_windows.h"
#include "win32/win32_own_window.h"
#include "win32/win32_program_run.h"
#include "win32/win32_tray.h"

// The process's entry, in place of a C runtime's: nothing needs one, as no
// object is made before the program starts or lives on after it.
extern "C" void WinMainCRTStartup() {
    int status = 0;
    {
        velumbra::LateBound late;
        velumbra::Win32OwnWindow window(GetModuleHandleA(nullptr), late);
        velumbra::Win32OtherWindows windows(late);
        velumbra::Win32ProgramRun run(late);
        velumbra::Win32Tray tray(GetModuleHandleA(nullptr), late, window);
        status = velumbra::RunProgram(velumbra::Platform{window, windows, run, tray});
    }
    ExitProcess(static_cast<UINT>(status));
}
