// Velumbra: paints the screen behind the console window in front.
#include <windows.h>

#include "platform/win32_platform.h"
#include "startup/startup.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    velumbra::Win32Platform platform(instance);
    return velumbra::RunProgram(platform);
}
