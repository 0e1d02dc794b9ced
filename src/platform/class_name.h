#pragma once

#include "platform/text.h"
#include "platform/types.h"

namespace velumbra {

constexpr int kClassNameBufferSize = 260;

// Filled by every GetWindowClassName call; the returned text points into it
// and holds until the next call.
extern char ClassNameBuffer[kClassNameBufferSize];

// The class name of a window; empty for handle 0 or a failing read.
Text GetWindowClassName(WindowHandle window);

}  // namespace velumbra
