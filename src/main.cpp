// Velumbra: paints the screen behind the console window in front.
#include <windows.h>

#include "platform/win32_platform.h"
#include "startup/startup.h"

// The process's entry, in place of a C runtime's: nothing needs one, as no
// object is made before the program starts or lives on after it.
extern "C" void WinMainCRTStartup() {
    int status = 0;
    {
        velumbra::Win32Platform platform(GetModuleHandleA(nullptr));
        status = velumbra::RunProgram(platform);
    }
    ExitProcess(static_cast<UINT>(status));
}
