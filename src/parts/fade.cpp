#include "parts/fade.h"

#include "rules/look/dimming.h"

namespace velumbra {

namespace {

// About 60 steps a second, as smooth as a screen shows them.
constexpr unsigned kStepMs = 16;

}  // namespace

Fade::Fade(OwnWindow& window, ProgramRun& run) : window_(window), run_(run) {}

void Fade::Configure(std::uint8_t target, unsigned inMs, unsigned outMs) {
    target_ = target;
    alpha_ = target;
    inMs_ = inMs;
    outMs_ = outMs;
}

void Fade::BeforeShow() {
    alpha_ = 0;
    window_.SetAlpha(0);
}

void Fade::In() { Start(target_, inMs_, false); }

// Timed from a step ago, and a step longer, so that its first step is
// taken at once and the last still comes outMs from now.
bool Fade::Out() {
    Start(0, outMs_ + kStepMs, true);
    startedAt_ -= kStepMs;
    return Step();
}

void Fade::Stop() {
    if (running_) window_.StopTimer(WindowTimerId::FadeStep);
    running_ = false;
}

void Fade::Start(std::uint8_t to, unsigned durationMs, bool falling) {
    Stop();
    from_ = alpha_;
    to_ = to;
    falling_ = falling;
    durationMs_ = durationMs;
    startedAt_ = run_.TickCount();
    window_.StartTimer(WindowTimerId::FadeStep, kStepMs);
    running_ = true;
}

bool Fade::Step() {
    if (!running_) return false;
    // Unsigned, so that the tick count's wrap does no harm.
    const unsigned elapsed = run_.TickCount() - startedAt_;
    alpha_ = FadeAlpha(from_, to_, target_, elapsed, durationMs_);
    window_.SetAlpha(alpha_);
    if (alpha_ != to_) return false;
    Stop();
    return falling_;
}

}  // namespace velumbra
