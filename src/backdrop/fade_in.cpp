#include "backdrop/fade_in.h"

#include "rules/dimming.h"

namespace velumbra {

namespace {

// About 60 steps a second, as smooth as a screen shows them.
constexpr unsigned kStepMs = 16;

}  // namespace

FadeIn::FadeIn(Platform& os) : os_(os), timer_(WindowTimer{&os, 0}) {}

void FadeIn::Configure(std::uint8_t target, unsigned durationMs) {
    target_ = target;
    durationMs_ = durationMs;
}

void FadeIn::BeforeShow() { os_.SetBackdropAlpha(0); }

void FadeIn::Start(WindowHandle window) {
    timer_.Reset();
    startedAt_ = os_.GetTickCount();
    os_.SetTimer(window, kTimer, kStepMs);
    timer_.SetPolicy(WindowTimer{&os_, window});
    timer_.Reset(kTimer);
}

void FadeIn::Step() {
    if (!timer_.Holds()) return;
    // Unsigned, so that the tick count's wrap does no harm.
    const unsigned elapsed = os_.GetTickCount() - startedAt_;
    os_.SetBackdropAlpha(FadeAlpha(target_, elapsed, durationMs_));
    if (elapsed >= durationMs_) timer_.Reset();
}

}  // namespace velumbra
