// The backdrop held hidden, whatever comes to the front: paused (the pause
// key, the icon, "/pause"), or while the peek key is held ("/peek="). A
// peek is not a pause: paused, it does nothing.
#pragma once

namespace velumbra {

class Hold {
public:
    bool Hidden() const { return paused_ || peeking_; }
    bool Paused() const { return paused_; }
    // True where it changed.
    bool SetPaused(bool paused) {
        if (paused == paused_) return false;
        paused_ = paused;
        return true;
    }
    // The peek key pressed: true where that hides it now.
    bool StartPeek() {
        if (Hidden()) return false;
        peeking_ = true;
        return true;
    }
    // Let go, or its key given back: true where a peek ended now.
    bool EndPeek() {
        const bool ended = peeking_;
        peeking_ = false;
        return ended;
    }

private:
    bool paused_ = false;
    bool peeking_ = false;
};

}  // namespace velumbra
