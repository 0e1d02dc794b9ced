// "/opacity=" and "/fade=": the backdrop translucent where asked, and its
// fades in and out; without either it is not layered, and opaque as it
// always was. Clicks pass through a translucent backdrop, to the windows
// that show through it; an opaque one that only fades in takes them.
#pragma once

#include "parts/fade.h"

namespace velumbra {

class Translucency {
public:
    Translucency(OwnWindow& window, ProgramRun& run) : window_(window), fade_(window, run) {}

    // Layered anew as these say, where the system can (opaque otherwise);
    // a fade that runs is ended.
    void Configure(unsigned opacityPercent, unsigned fadeInMs, unsigned fadeOutMs);
    bool FadingOut() const { return fade_.FadingOut(); }
    // The window placed and fitted already: shown from hidden, transparent
    // first where it fades in; or, fading out, risen again from where it
    // stands, taking clicks again where it did. At once: as it is to stand.
    void Show(bool atOnce);
    // Every hide: with a fade out, from where it stands, letting clicks
    // through from its first moment, unless at once; at once, a fade that
    // runs is ended.
    void Hide(bool atOnce);
    // The fade's timer.
    void OnFadeStep();
    void Stop() { fade_.Stop(); }

private:
    // A fade out has come to transparent: hidden, and layered as before.
    void FadedOut();

    OwnWindow& window_;
    unsigned opacityPercent_ = 0;  // 0: opaque
    bool layered_ = false;         // translucent or fading
    Fade fade_;
};

}  // namespace velumbra
