/*
 * Expands the one list of keys into three tables in the same row order, so that a use's number
 * finds its switch, its problem bit and its name, and a search goes back from switch to use.
 */
#include "rules/keys/key_uses.h"

namespace velumbra {

namespace {

#define VELUMBRA_KEY_SWITCH(use, keySwitch, problem, called) SwitchId::keySwitch,
constexpr SwitchId kSwitches[] = {VELUMBRA_KEY_USES(VELUMBRA_KEY_SWITCH)};
#undef VELUMBRA_KEY_SWITCH

#define VELUMBRA_KEY_PROBLEM(use, keySwitch, problem, called) problem,
constexpr unsigned char kProblems[] = {VELUMBRA_KEY_USES(VELUMBRA_KEY_PROBLEM)};
#undef VELUMBRA_KEY_PROBLEM

// The "\0" after each name joins the rows into one literal that TextAt can step through by index.
#define VELUMBRA_KEY_CALLED(use, keySwitch, problem, called) called "\0"
constexpr char kCalled[] = VELUMBRA_KEY_USES(VELUMBRA_KEY_CALLED);
#undef VELUMBRA_KEY_CALLED

}  // namespace

SwitchId SwitchOfKey(KeyUse use) { return kSwitches[IndexOf(use)]; }

bool KeyOfSwitch(SwitchId id, KeyUse& use) {
    // Where no row matches, use keeps the caller's value; KeyOf in options.cpp sets Pause
    // beforehand.
    for (std::size_t i = 0; i < kKeyUses; ++i)
        if (kSwitches[i] == id) {
            use = KeyUseAt(i);
            return true;
        }
    return false;
}

unsigned KeyTakenProblem(KeyUse use) { return kProblems[IndexOf(use)]; }

Text KeyCalled(KeyUse use) { return TextAt(kCalled, IndexOf(use)); }

}  // namespace velumbra
