// "/peek=": the peek key's release, where the system has raw input (Windows
// XP on), seen the moment the key is let go: the keyboard's input is watched
// while the key is held, and only then, so that no other keystroke of the
// system costs the program anything. Without it, the key's release looks
// (rules/keys/key_guard.h) see it.
#pragma once

#include "platform/own_window.h"

namespace velumbra {

class PeekRelease {
public:
    explicit PeekRelease(OwnWindow& window) : window_(window) {}

    // The peek key pressed: true where its release comes as input from now.
    bool Watch(unsigned virtualKey);
    // A key let go, as the input says: true where it is the peek's.
    bool LetGo(unsigned virtualKey) const { return watching_ && virtualKey == virtualKey_; }
    // No longer watched; the window's watch ends with the window.
    void Stop();

private:
    OwnWindow& window_;
    unsigned virtualKey_ = 0;
    bool watching_ = false;
};

}  // namespace velumbra
