#include "rules/program_group.h"

#include "rules/window_classes.h"

namespace velumbra {

bool LitWithItsProgram(const GroupWindowFacts& facts) {
    return !facts.desktop && !facts.cloaked && !facts.pinned &&
           !IsOneOf(facts.className, kDesktopClasses);
}

}  // namespace velumbra
