// Resource ids, shared by the resource script and the code.
#pragma once

// The program's icon: the first group in the file, so it is the one shown
// for the exe.
#define VELUMBRA_ICON_ID 1
