#include "backdrop/fade_in.h"

#include "rules/dimming.h"

namespace velumbra {

namespace {

// About 60 steps a second, as smooth as a screen shows them.
constexpr unsigned kStepMs = 16;

}  // namespace

FadeIn::FadeIn(OwnWindow& window, ProgramRun& run) : window_(window), run_(run) {}

void FadeIn::Configure(std::uint8_t target, unsigned durationMs) {
    target_ = target;
    durationMs_ = durationMs;
}

void FadeIn::BeforeShow() { window_.SetAlpha(0); }

void FadeIn::Start() {
    timer_.Reset();
    startedAt_ = run_.TickCount();
    window_.StartTimer(WindowTimerId::FadeStep, kStepMs);
    timer_ = Owner<WindowTimer>(WindowTimerId::FadeStep, WindowTimer{&window_});
}

void FadeIn::Step() {
    if (!timer_.Holds()) return;
    // Unsigned, so that the tick count's wrap does no harm.
    const unsigned elapsed = run_.TickCount() - startedAt_;
    window_.SetAlpha(FadeAlpha(target_, elapsed, durationMs_));
    if (elapsed >= durationMs_) timer_.Reset();
}

}  // namespace velumbra
