// "/fade=IN,OUT": each hide falls through the alphas between to hidden in
// about OUT ms, letting clicks through from its first step; a show in the
// middle of it rises again from where it stands, never hidden; an opaque
// backdrop fades out too; without OUT a hide is at once. Read from outside:
// the window's alpha, its click-through style, and a click on a window
// beneath it.
#include <set>

#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

namespace {

bool ClickThrough(HWND window) {
    return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TRANSPARENT) != 0;
}

// What a fade out looked like, sampled until hidden.
struct FadeOut {
    std::set<int> between;     // alphas seen between the full one and 0
    bool takesClicks = false;  // seen visible and not click-through meanwhile
    DWORD tookMs = 0;
    bool hidden = false;
};

// The other window in front, and a pass at once: the fade out, timed from
// its first step (click-through, or below the full alpha) to hidden.
FadeOut WatchFadeOut(Desk& desk, const Velumbra& velumbra, int full, DWORD limitMs) {
    FadeOut seen;
    desk.other.Activate();
    velumbra.Pass();
    bool began = false;
    DWORD start = GetTickCount();
    seen.hidden = WaitFor(
        [&] {
            if (!velumbra.Visible()) return true;
            const int alpha = LayeredAlpha(velumbra.backdrop);
            const bool clickThrough = ClickThrough(velumbra.backdrop);
            if (!began && (clickThrough || alpha < full)) {
                began = true;
                start = GetTickCount();
            }
            if (!began) return false;
            if (alpha > 0 && alpha < full) seen.between.insert(alpha);
            if (!clickThrough) seen.takesClicks = true;
            return false;
        },
        limitMs);
    seen.tookMs = GetTickCount() - start;
    return seen;
}

// Shown behind the console, its fade in over.
bool ShownAndFadedIn(Desk& desk, Velumbra& velumbra, int full) {
    return ShownBehindConsole(desk, velumbra, [&] {
        return WaitFor([&] { return LayeredAlpha(velumbra.backdrop) == full; }, 2000);
    });
}

}  // namespace

int GroupFades(const GroupArguments&) {
    Report report("fades");
    // A window beneath the backdrop, where nothing else stands: a click
    // there during a fade out reaches it.
    StandIn beneath("HarnessBeneath", "Beneath", 40, 420, 200, 150);
    Desk desk;
    struct Row {
        const char* line;
        int full;
        DWORD outMs;
    };
    const Row rows[] = {{"/fade=100,600", 255, 600}, {"/opacity=60 /fade=100,600", 153, 600}};
    for (const Row& row : rows) {
        Velumbra velumbra;
        if (!StartedOrReported(report, velumbra, row.line,
                               Format("\"%s\": velumbra starts", row.line)))
            continue;
        const bool shown = Loaded(velumbra) && ShownAndFadedIn(desk, velumbra, row.full);
        const FadeOut seen = WatchFadeOut(desk, velumbra, row.full, row.outMs + 2000);
        report.Check(
            Format("\"%s\": a hide falls through the alphas between to hidden in about "
                   "%lu ms, letting clicks through",
                   row.line, row.outMs),
            shown && seen.hidden && seen.between.size() >= 5 && !seen.takesClicks &&
                seen.tookMs >= row.outMs - 50 && seen.tookMs < row.outMs + 500,
            Format("%u alphas between, hidden after %lu ms%s", unsigned(seen.between.size()),
                   seen.tookMs, seen.takesClicks ? ", took clicks meanwhile" : ""));

        // A show in the middle of it rises from where it stands.
        ShownAndFadedIn(desk, velumbra, row.full);
        desk.other.Activate();
        velumbra.Pass();
        WaitFor([&] { return LayeredAlpha(velumbra.backdrop) < row.full * 2 / 3; }, 1000);
        const int turnedAt = LayeredAlpha(velumbra.backdrop);
        bool everHidden = false;
        desk.console.Activate();
        velumbra.Pass();
        const bool roseBack = WaitFor(
            [&] {
                everHidden = everHidden || !velumbra.Visible();
                return LayeredAlpha(velumbra.backdrop) == row.full;
            },
            2000);
        report.Check(Format("\"%s\": a show in the middle of a fade out rises again from where "
                            "it stands, never hidden, taking clicks again",
                            row.line),
                     turnedAt > 0 && roseBack && !everHidden &&
                         (row.full < 255 || !ClickThrough(velumbra.backdrop)) &&
                         BehindAndCovering(desk.console.hwnd(), velumbra.backdrop),
                     Format("turned at alpha %d", turnedAt));

        // Clicks pass through it while it fades.
        ShownAndFadedIn(desk, velumbra, row.full);
        desk.other.Activate();
        velumbra.Pass();
        WaitFor([&] { return LayeredAlpha(velumbra.backdrop) < row.full; }, 1000);
        ClickAt(140, 495);
        report.Check(
            Format("\"%s\": a click during the fade out reaches the window beneath", row.line),
            WaitFor([&] { return GetForegroundWindow() == beneath.hwnd(); }, 1000),
            "in front: " + ClassNameOf(GetForegroundWindow()));
        velumbra.Close();
    }
    {
        // Without OUT: every hide at once.
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra, "/fade=100")) {
            const bool shown = Loaded(velumbra) && ShownAndFadedIn(desk, velumbra, 255);
            desk.other.Activate();
            velumbra.Pass();
            const DWORD start = GetTickCount();
            const bool hidden = velumbra.WaitVisible(false, 1000);
            const DWORD took = GetTickCount() - start;
            report.Check("\"/fade=100\": a hide is at once", shown && hidden && took < 300,
                         Format("hidden after %lu ms", took));
        }
        velumbra.Close();
    }
    return report.Finish();
}

namespace {
const GroupRegistration registered("fades", "", GroupFades);
}  // namespace

}  // namespace e2e
