// The timer's passes, once a second, and the pass that a key-down runs.
#include <algorithm>
#include <vector>

#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

int GroupTimer(const GroupArguments&) {
    Report report("timer and key-down");
    Desk desk;
    desk.other.Activate();
    Velumbra velumbra;
    if (!StartedOrReported(report, velumbra)) return report.Finish();
    for (int round = 0; round < 2; ++round) {
        desk.console.Activate();
        const bool shown = velumbra.WaitVisible(true, 2 * kTick);
        desk.other.Activate();
        const bool hidden = velumbra.WaitVisible(false, 2 * kTick);
        report.Check(
            Format("no notification, round %d: shown by a tick, hidden by the next", round + 1),
            shown && hidden);
    }

    // The interval itself: a show caught at one tick, then a hide at the
    // next, five times; the median holds to 1000 ms within a margin that the
    // time to see each change cannot explain away.
    {
        std::vector<long> intervals;
        for (int i = 0; i < 5; ++i) {
            const DWORD shownAt = SyncToTick(desk, velumbra);
            desk.other.Activate();
            if (shownAt == 0 || !velumbra.WaitVisible(false, 3 * kTick)) continue;
            intervals.push_back(static_cast<long>(GetTickCount() - shownAt));
        }
        std::sort(intervals.begin(), intervals.end());
        const long median = intervals.empty() ? 0 : intervals[intervals.size() / 2];
        std::string all;
        for (long interval : intervals) all += Format("%s%ld", all.empty() ? "" : ", ", interval);
        report.Check("ticks come every 1000 ms (median of five, within 200 ms)",
                     intervals.size() == 5 && median >= 800 && median <= 1200,
                     "intervals " + all + " ms");
    }

    // A request must act well before the next tick would; one that a loaded
    // machine arranged too late to tell is arranged again.
    auto passAtOnce = [&](const std::function<bool()>& ask) {
        long left = 0;
        bool hidden = false;
        const int attempts = Arrange([&] {
            const DWORD tick = SyncToTick(desk, velumbra);
            if (tick == 0 || !ask() || BeforeNextTick(tick) < 450) return false;
            hidden = velumbra.WaitVisible(false, 400);
            left = BeforeNextTick(tick);
            return true;
        });
        return std::make_pair(attempts != 0 && hidden && left > 0,
                              Format("%ld ms before the next tick; %d attempts", left, attempts));
    };
    for (WPARAM key : {WPARAM{0}, WPARAM{0x41}, WPARAM{0xFF}}) {
        const auto result = passAtOnce([&] {
            if (!desk.other.Activate()) return false;
            velumbra.Pass(key);
            return true;
        });
        report.Check(Format("posted WM_KEYDOWN (key 0x%02x): pass at once", unsigned(key)),
                     result.first, result.second);
    }
    // Made active, the backdrop hides by its activation too, before or after
    // the key's own pass.
    const auto pressed = passAtOnce([&] {
        SetForegroundWindow(velumbra.backdrop);
        PressChord({'A'});
        return true;
    });
    report.Check("the backdrop made active and a key pressed: pass at once", pressed.first,
                 pressed.second);
    velumbra.Close();
    return report.Finish();
}

namespace {
const GroupRegistration registered("timer", "", GroupTimer);
}  // namespace

}  // namespace e2e
