// Handles as the tests write them, by their numbers.
#pragma once

#include <cstdint>

#include "base/values.h"

namespace velumbra {

constexpr WindowHandle Window(std::uintptr_t number) { return static_cast<WindowHandle>(number); }
constexpr KernelHandle Kernel(std::uintptr_t number) { return static_cast<KernelHandle>(number); }

}  // namespace velumbra
