// Peers: other starts of Velumbra and windows captioned like its backdrop,
// at the same moment or coming and going, and the start-up lock that keeps
// Velumbra's own starts to one instance.
#include <algorithm>
#include <memory>
#include <vector>

#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

namespace {

using Starts = std::vector<std::unique_ptr<Program>>;

// createdAt, when given, gets the tick count of each start's creation.
Starts StartAtOnce(int count, const char* arguments, std::vector<DWORD>* createdAt = nullptr) {
    Starts starts;
    for (int i = 0; i < count; ++i) {
        starts.emplace_back(new Program);
        if (createdAt != nullptr) createdAt->push_back(GetTickCount());
        starts.back()->Start(VelumbraPath(), arguments);
    }
    return starts;
}

int CountBackdrops() {
    int count = 0;
    HWND found = nullptr;
    while ((found = FindWindowExA(nullptr, found, nullptr, kCaption)) != nullptr) ++count;
    return count;
}

// Every start has either ended or runs with its backdrop.
bool Settled(Starts& starts) {
    for (auto& start : starts)
        if (start->Running() && FindBackdrop(start->Pid()) == nullptr) return false;
    return true;
}

struct Outcome {
    int running = 0;
    int endedWithZero = 0;
    int other = 0;  // ended otherwise
};

Outcome OutcomeOf(Starts& starts) {
    Outcome outcome;
    for (auto& start : starts) {
        DWORD code = 99;
        if (start->Running())
            ++outcome.running;
        else if (start->WaitExit(0, &code) && code == 0)
            ++outcome.endedWithZero;
        else
            ++outcome.other;
    }
    return outcome;
}

void CloseAll(Starts& starts) {
    for (auto& start : starts) {
        if (HWND own = FindBackdrop(start->Pid())) PostMessageA(own, WM_CLOSE, 0, 0);
        start->WaitExit(3000);
    }
}

}  // namespace

int GroupPeers(const GroupArguments&) {
    Report report("peers");
    Desk desk;
    desk.other.Activate();

    // A window captioned like the backdrop that comes and goes all the time:
    // some starts find it and it is gone before their close request. Each
    // plain "/r" either reports the removal or, finding nothing, runs.
    {
        Program flicker;
        flicker.Start(HarnessPath(), "--flicker");
        const bool flickering = WaitFor([] { return FindBackdrop() != nullptr; }, 5000);
        int hung = 0;
        int reports = 0;
        int ran = 0;
        int silentRemovals = 0;
        for (int i = 0; i < 10; ++i) {
            const bool plain = i % 2 == 0;
            Program start;
            start.Start(VelumbraPath(), plain ? "/r" : "/rs");
            bool ended = false;
            bool acted = false;
            WaitFor(
                [&] {
                    if (HWND box = FindMessageBox(start.Pid())) {
                        acted = true;
                        ++reports;
                        PostMessageA(box, WM_COMMAND, IDOK, 0);
                        Pause(100);
                    }
                    if (HWND own = FindBackdrop(start.Pid())) {
                        acted = true;
                        ++ran;
                        PostMessageA(own, WM_CLOSE, 0, 0);
                    }
                    return (ended = !start.Running());
                },
                kCloseRequestLimit + 3000);
            if (!ended) ++hung;
            if (!plain && ended && !acted) ++silentRemovals;
        }
        report.Check(
            "starts against a vanishing peer: none hangs past the bounded wait, "
            "each \"/r\" reports or runs",
            flickering && hung == 0 && reports + ran >= 5,
            Format("%d reports, %d ran as usual, %d silent removals, %d hung", reports, ran,
                   silentRemovals, hung));
        flicker.Kill();
    }

    // Ten starts at the same moment with nothing running leave exactly one
    // instance, round after round, and none of them waits for the lock's
    // limit: each holds the lock only while it decides; one "/rs" then
    // leaves none.
    for (int round = 1; round <= 3; ++round) {
        std::vector<DWORD> createdAt;
        Starts starts = StartAtOnce(10, "", &createdAt);
        // Settled: no start is still on its way to a backdrop; how long
        // after its creation each one settled, as seen from here.
        std::vector<DWORD> settledAfter(starts.size(), 0);
        const bool settled = WaitFor(
            [&] {
                bool all = true;
                for (std::size_t i = 0; i < starts.size(); ++i) {
                    const bool done =
                        !starts[i]->Running() || FindBackdrop(starts[i]->Pid()) != nullptr;
                    if (done && settledAfter[i] == 0)
                        settledAfter[i] = GetTickCount() - createdAt[i];
                    all = all && done;
                }
                return all;
            },
            4 * kStartLimit);
        const Outcome outcome = OutcomeOf(starts);
        const int backdrops = CountBackdrops();
        report.Check(
            Format("round %d: ten starts at once leave exactly one instance", round),
            settled && outcome.running == 1 && backdrops == 1 && outcome.endedWithZero == 9,
            Format("%d running, %d backdrops, %d ended with 0, %d otherwise", outcome.running,
                   backdrops, outcome.endedWithZero, outcome.other));
        const DWORD slowest = *std::max_element(settledAfter.begin(), settledAfter.end());
        report.Check(Format("round %d: no start waits for the lock's limit", round),
                     settled && slowest < kStartupLockLimit,
                     Format("the slowest settled %lu ms after its creation", slowest));
        int visible = 0;
        for (auto& start : starts)
            if (IsWindowVisible(FindBackdrop(start->Pid()))) ++visible;
        report.Check(Format("round %d: no backdrop visible with no console in front", round),
                     settled && visible == 0);

        Program remove;
        remove.Start(VelumbraPath(), "/rs");
        DWORD code = 99;
        const bool removed = remove.WaitExit(kCloseRequestLimit + 3000, &code);
        const bool allGone =
            WaitFor([&] { return OutcomeOf(starts).running == 0 && CountBackdrops() == 0; }, 5000);
        report.Check(Format("round %d: one \"/rs\" then leaves none running", round),
                     settled && removed && code == 0 && allGone);
        CloseAll(starts);
    }

    // Ten removals at the same moment against one running instance are taken
    // one after another: each acts on what the one before left, so a start
    // that finds nothing runs as usual, and the next one closes it.
    {
        Velumbra first;
        const bool started = first.Start();
        Starts starts = StartAtOnce(10, "/rs");
        int most = 0;
        bool box = false;
        const bool settled = WaitFor(
            [&] {
                most = std::max(most, CountBackdrops());
                for (auto& start : starts)
                    if (FindMessageBox(start->Pid()) != nullptr) box = true;
                return !first.program.Running() && Settled(starts) &&
                       OutcomeOf(starts).running <= 1;
            },
            4 * kStartLimit + kCloseRequestLimit);
        const Outcome outcome = OutcomeOf(starts);
        report.Check("ten \"/rs\" at once: never two backdrops at a moment", started && most <= 1,
                     Format("at most %d at once", most));
        report.Check("ten \"/rs\" at once: none shows a report", started && !box);
        report.Check(
            "ten \"/rs\" at once: the instance closes; each start ends with 0 or runs; "
            "one instance left",
            started && settled && outcome.running == 1 && outcome.endedWithZero == 9,
            Format("%d running, %d ended with 0, %d otherwise", outcome.running,
                   outcome.endedWithZero, outcome.other));
        CloseAll(starts);
        report.Check("no backdrop left behind once they are closed",
                     WaitFor([] { return CountBackdrops() == 0; }, 3000));
    }

    // The lock held by a peer that never lets go: a start waits for it up
    // to its limit, then goes on as it would without the lock.
    {
        Program holder;
        holder.Start(HarnessPath(), "--hold-lock");
        const bool held = WaitFor([] { return StartupLockHeld(); }, kStartLimit);
        Velumbra late;
        const DWORD asked = GetTickCount();
        late.program.Start(VelumbraPath(), "");
        late.backdrop = WaitBackdrop(late.program.Pid(), kStartupLockLimit + 2 * kStartLimit);
        const DWORD took = GetTickCount() - asked;
        report.Check("lock held by a hung peer: a start goes on after the limit, as usual",
                     held && late.backdrop != nullptr && took >= kStartupLockLimit - 500,
                     Format("backdrop after %lu ms", took));
        late.Close();
        holder.Kill();
    }
    // Once a start has loaded, nobody holds the lock: the harness opens it
    // while the start has it (which keeps it in being after the start closes
    // its handle), and takes it as soon as the start lets go, a moment after
    // its backdrop appears. A lock the start still held as it ran on would
    // never come free.
    {
        DWORD wait = WAIT_FAILED;
        const int attempts = Arrange([&] {
            Velumbra velumbra;
            velumbra.program.Start(VelumbraPath(), "");
            HANDLE lock = nullptr;
            WaitFor(
                [&] {
                    lock = OpenMutexA(SYNCHRONIZE | MUTEX_MODIFY_STATE, FALSE, kStartupLockName);
                    return lock != nullptr || FindBackdrop(velumbra.program.Pid()) != nullptr;
                },
                kStartLimit);
            velumbra.backdrop = WaitBackdrop(velumbra.program.Pid(), kStartLimit);
            const bool caught = lock != nullptr && velumbra.backdrop != nullptr;
            if (caught) {
                wait = WaitForSingleObject(lock, kStartLimit);
                if (wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED) ReleaseMutex(lock);
            }
            if (lock != nullptr) CloseHandle(lock);
            velumbra.Close();
            // A start that made the lock and let it go before the harness
            // could open it showed nothing: tried again.
            return caught;
        });
        report.Check("once a start has loaded, nobody holds the lock",
                     attempts != 0 && wait == WAIT_OBJECT_0,
                     Format("the wait answered %lu; %d attempts", wait, attempts));
    }

    // The lock's holder died without letting go: the lock counts as taken,
    // and is let go once the start has loaded. The harness keeps a handle
    // of its own, so that the lock outlives its holder, abandoned.
    {
        HANDLE kept = CreateMutexA(nullptr, FALSE, kStartupLockName);
        Program holder;
        holder.Start(HarnessPath(), "--abandon-lock");
        DWORD code = 99;
        const bool died = holder.WaitExit(kStartLimit, &code);
        Velumbra next;
        const DWORD asked = GetTickCount();
        const bool started = next.Start();
        const DWORD took = GetTickCount() - asked;
        // Let go of a moment after the backdrop appears, at the end of the load.
        const DWORD after = WaitForSingleObject(kept, kStartLimit);
        if (after == WAIT_OBJECT_0 || after == WAIT_ABANDONED) ReleaseMutex(kept);
        report.Check("lock abandoned by a peer that died: a start goes on at once",
                     kept != nullptr && died && started && took < kStartupLockLimit - 500,
                     Format("backdrop after %lu ms", took));
        report.Check("and lets go of it once loaded", started && after == WAIT_OBJECT_0,
                     Format("the harness's wait answered %lu", after));
        next.Close();
        CloseHandle(kept);
    }
    return report.Finish();
}

namespace {
const GroupRegistration registered("peers", "", GroupPeers);
}  // namespace

}  // namespace e2e
