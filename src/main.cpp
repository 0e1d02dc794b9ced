// Velumbra: paints the primary screen behind the console window in front.
#include <windows.h>

#include "platform/constants.h"
#include "platform/win32_platform.h"
#include "startup/startup.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    velumbra::Win32Platform platform(instance);
    velumbra::UsePlatform(&platform);
    if (!velumbra::Startup()) return velumbra::kExitStartFailed;
    return platform.RunMessageLoop();
}
