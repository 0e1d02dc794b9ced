/*
 * Registers the hot keys by use, swaps them for those of new settings, and makes one action of a
 * press. Registrations go through Take and GiveBack; a virtualKey of 0 marks a key not held. An
 * accepted press starts that use's release timer, which runs until a look finds the key up or
 * LetGoNow ends it.
 */
#include "parts/key_set.h"

namespace velumbra {

bool KeySet::Take(std::size_t use, const KeyChord& key) {
    GiveBack(use);
    const unsigned id = KeyIdOf(KeyUseAt(use));
    if (!run_.RegisterHotKey(for_, id, key.modifiers | kModNoRepeat, key.virtualKey) &&
        !run_.RegisterHotKey(for_, id, key.modifiers, key.virtualKey))
        return false;
    // Written only once a registration succeeded, so a failed Take leaves the use marked as not
    // held.
    keys_[use].virtualKey = key.virtualKey;
    return true;
}

void KeySet::GiveBack(std::size_t use) {
    // Done even for a key not held, so that the guard starts fresh and no timer goes on looking.
    LetGoNow(KeyUseAt(use));
    if (keys_[use].virtualKey == 0) return;
    run_.UnregisterHotKey(for_, KeyIdOf(KeyUseAt(use)));
    keys_[use].virtualKey = 0;
}

void KeySet::Register(WindowHandle window, const Settings& settings) {
    for_ = window;
    for (std::size_t use = 0; use < kKeyUses; ++use)
        if (settings.keys[use].Named()) keys_[use].taken = !Take(use, settings.keys[use]);
}

unsigned KeySet::Change(const Settings& held, const Settings& next) {
    bool changes[kKeyUses];
    for (std::size_t use = 0; use < kKeyUses; ++use) {
        changes[use] = !SameKey(held.keys[use], next.keys[use]);
        if (changes[use]) GiveBack(use);
    }
    unsigned problem = 0;
    for (std::size_t use = 0; use < kKeyUses && problem == 0; ++use)
        if (changes[use] && next.keys[use].Named() && !Take(use, next.keys[use]))
            problem = KeyTakenProblem(KeyUseAt(use));
    if (problem == 0) return 0;
    // New keys taken so far go first, as one may occupy a key to be restored. With pause on F1 and
    // pin on F2, a change to F2 and F9 that fails at F9 has pause holding F2, which pin needs
    // back.
    for (std::size_t use = 0; use < kKeyUses; ++use)
        if (changes[use]) GiveBack(use);
    for (std::size_t use = 0; use < kKeyUses; ++use)
        if (changes[use] && held.keys[use].Named()) Take(use, held.keys[use]);
    return problem;
}

bool KeySet::Pressed(unsigned id, KeyUse& use) {
    for (std::size_t each = 0; each < kKeyUses; ++each) {
        if (id != KeyIdOf(KeyUseAt(each)) || keys_[each].virtualKey == 0 ||
            !PressToggles(keys_[each].guard))
            continue;
        use = KeyUseAt(each);
        StartLooks(use, false);
        return true;
    }
    return false;
}

void KeySet::StartLooks(KeyUse use, bool releaseComesAsInput) {
    Key& key = keys_[IndexOf(use)];
    key.looks = ReleaseLooksFor(use, releaseComesAsInput);
    key.looking = true;
    window_.StartTimer(ReleaseTimerOf(use), key.looks.everyMs);
}

bool KeySet::LookForRelease(KeyUse use) {
    Key& key = keys_[IndexOf(use)];
    // A timer message already queued can arrive after its timer was stopped; looking is false by
    // then and it is ignored.
    if (!key.looking || !LetGo(key.guard, run_.IsKeyDown(key.virtualKey), key.looks.upLooks))
        return false;
    LetGoNow(use);
    return true;
}

void KeySet::LetGoNow(KeyUse use) {
    Key& key = keys_[IndexOf(use)];
    key.guard = KeyGuard{};
    if (!key.looking) return;
    key.looking = false;
    window_.StopTimer(ReleaseTimerOf(use));
}

void KeySet::ReleaseAll() {
    // The destructor calls this too; a second run finds each virtualKey 0 and unregisters nothing.
    for (std::size_t use = 0; use < kKeyUses; ++use) GiveBack(use);
}

}  // namespace velumbra
