#include "parts/key_set.h"

namespace velumbra {

KeySet::KeySet(OwnWindow& window, ProgramRun& run)
    : keys_{
#define VELUMBRA_GUARDED_KEY(use, keySwitch, problem, called) {window, run, KeyUse::use},
          VELUMBRA_KEY_USES(VELUMBRA_GUARDED_KEY)
#undef VELUMBRA_GUARDED_KEY
      } {
}

void KeySet::Register(WindowHandle window, const Settings& settings) {
    for (std::size_t use = 0; use < kKeyUses; ++use)
        if (settings.keys[use].Named())
            taken_[use] = !keys_[use].Register(window, settings.keys[use]);
}

unsigned KeySet::Change(WindowHandle window, const Settings& held, const Settings& next) {
    bool changes[kKeyUses];
    for (std::size_t use = 0; use < kKeyUses; ++use) {
        changes[use] = !SameKey(held.keys[use], next.keys[use]);
        if (changes[use]) keys_[use].Release();
    }
    unsigned problem = 0;
    for (std::size_t use = 0; use < kKeyUses && problem == 0; ++use)
        if (changes[use] && next.keys[use].Named() && !keys_[use].Register(window, next.keys[use]))
            problem = KeyTakenProblem(KeyUseAt(use));
    if (problem == 0) return 0;
    for (std::size_t use = 0; use < kKeyUses; ++use)
        if (changes[use]) keys_[use].Release();
    for (std::size_t use = 0; use < kKeyUses; ++use)
        if (changes[use] && held.keys[use].Named()) keys_[use].Register(window, held.keys[use]);
    return problem;
}

bool KeySet::Pressed(unsigned id, KeyUse& use) {
    for (std::size_t each = 0; each < kKeyUses; ++each)
        if (id == keys_[each].Id() && keys_[each].Pressed()) {
            use = KeyUseAt(each);
            return true;
        }
    return false;
}

void KeySet::ReleaseAll() {
    for (GuardedKey& key : keys_) key.Release();
}

}  // namespace velumbra
