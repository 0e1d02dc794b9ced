#include "rules/desk/program_group.h"

#include "rules/desk/window_classes.h"

namespace velumbra {

bool LitWithItsProgram(const GroupWindowFacts& facts) {
    return !facts.desktop && !IsOneOf(facts.className, kDesktopClasses);
}

}  // namespace velumbra
