// A backdrop's fade in ("/fade="): every show starts transparent and rises
// to the backdrop's alpha over a time, in steps about 60 a second, driven by
// a timer of its own that runs only while it fades.
#pragma once

#include <cstdint>

#include "base/owner.h"
#include "platform/own_window.h"
#include "platform/program_run.h"

namespace velumbra {

class FadeIn {
public:
    FadeIn(OwnWindow& window, ProgramRun& run);

    // Fades to target over durationMs; a duration of 0 never fades.
    void Configure(std::uint8_t target, unsigned durationMs);
    bool Enabled() const { return durationMs_ != 0; }

    // Before the window shows: transparent.
    void BeforeShow();
    // Once it shows: the steps begin, timed from now.
    void Start();
    // On the timer: the next step; the last one reaches the target exactly
    // and stops the timer.
    void Step();
    // A hide ends a fade that is running.
    void Stop() { timer_.Reset(); }

private:
    OwnWindow& window_;
    ProgramRun& run_;
    std::uint8_t target_ = 0;
    unsigned durationMs_ = 0;
    unsigned startedAt_ = 0;
    Owner<WindowTimer> timer_;
};

}  // namespace velumbra
