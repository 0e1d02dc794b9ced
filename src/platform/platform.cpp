#include "platform/platform.h"

namespace velumbra {

namespace {
Platform* current = nullptr;
}

Platform& Os() { return *current; }

void UsePlatform(Platform* platform) { current = platform; }

}  // namespace velumbra
