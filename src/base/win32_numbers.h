// The Win32 numbers the program's decisions read: the codes of the shell's
// notifications. The Win32 side checks each against windows.h.
#pragma once

namespace velumbra {

// In the low 8 bits of a notification's code (0x8004, the rude activation,
// counts as 4).
constexpr unsigned kShellCodeMask = 0xFF;
constexpr unsigned kHshellWindowCreated = 1;
constexpr unsigned kHshellWindowActivated = 4;

}  // namespace velumbra
