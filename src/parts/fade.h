// The backdrop's fades ("/fade=IN,OUT"): each show rises from where it is
// (transparent, when it was hidden) to the backdrop's alpha, and each hide
// falls to transparent, in steps about 60 a second, driven by a timer of
// its own that runs only while it fades. One that turns back goes on from
// where the other had come to.
#pragma once

#include <cstdint>

#include "platform/own_window.h"
#include "platform/program_run.h"

namespace velumbra {

class Fade {
public:
    Fade(OwnWindow& window, ProgramRun& run);

    // To target over inMs in, over outMs out; a duration of 0 never fades.
    void Configure(std::uint8_t target, unsigned inMs, unsigned outMs);
    bool FadesIn() const { return inMs_ != 0; }
    bool FadesOut() const { return outMs_ != 0; }
    bool FadingOut() const { return running_ && falling_; }
    std::uint8_t Alpha() const { return alpha_; }

    // Before the window shows from hidden: transparent.
    void BeforeShow();
    // The steps up begin, timed from now, from where it is.
    void In();
    // The steps down begin from where it is, the first at once. True where
    // that one reached transparent: the window is to be hidden now.
    bool Out();
    // On the timer: the next step; the last one reaches the end exactly and
    // stops the timer. True once a fade out has reached transparent: the
    // window is to be hidden now.
    bool Step();
    // Ends a fade that is running, where it stands; or at its target.
    void Stop();
    void Settle() {
        Stop();
        alpha_ = target_;
    }

private:
    void Start(std::uint8_t to, unsigned durationMs, bool falling);

    OwnWindow& window_;
    ProgramRun& run_;
    std::uint8_t target_ = 0;
    unsigned inMs_ = 0;
    unsigned outMs_ = 0;
    std::uint8_t alpha_ = 0;  // where it stands
    std::uint8_t from_ = 0;   // where the running fade began
    std::uint8_t to_ = 0;
    bool falling_ = false;
    unsigned durationMs_ = 0;
    unsigned startedAt_ = 0;
    bool running_ = false;  // its timer runs
};

}  // namespace velumbra
