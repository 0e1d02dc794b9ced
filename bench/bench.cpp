// Measures velumbra.exe under Wine against the floor (bench/floor.cpp, the
// least any program can do for the same job), a second copy of the floor
// (the measurement's own spread) and a bare window, all in one run, and
// prints the figures as rows of one Markdown table, section by section (the
// table of sections at the end). Writes the reaction times for the picture.
// Asserts nothing about time.
//   velumbra_bench.exe [--trials N] [--idle-seconds S] [--periods P] [--cycles C]
//                      [--samples FILE, a Unix path] [--switches SWITCHES...]
//                      [--only SECTION...]
//   velumbra_bench.exe --busy-desk | --group-program   a desk of bench/busy_desk.h
// Without --only, every section but those that need a screen of their own
// (two monitors); --switches gives the modes section its sets of switches.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "busy_desk.h"
#include "pass_calls.h"
#include "table.h"
#include "toolkit.h"

using namespace e2e;
using bench::Figure;

namespace {

double NowMs() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

void PumpHarness() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

// Pumps and polls as fast as it can: the figure is the reaction, not the
// poll. -1 when the condition never held within the limit.
double TimeUntil(const std::function<bool()>& condition, double limitMs, double start = NowMs()) {
    for (;;) {
        PumpHarness();
        if (condition()) return NowMs() - start;
        if (NowMs() - start > limitMs) return -1;
        SwitchToThread();
    }
}

struct Stats {
    double median = -1;
    double p90 = -1;
    double p99 = -1;
    int lost = 0;
    std::vector<double> sorted;
};

Stats Summarise(const std::vector<double>& samples) {
    Stats stats;
    for (double sample : samples) {
        if (sample < 0)
            ++stats.lost;
        else
            stats.sorted.push_back(sample);
    }
    if (stats.sorted.empty()) return stats;
    std::sort(stats.sorted.begin(), stats.sorted.end());
    auto at = [&](double fraction) {
        const std::size_t rank = static_cast<std::size_t>(fraction * stats.sorted.size());
        return stats.sorted[std::min(stats.sorted.size() - 1, rank)];
    };
    stats.median = at(0.5);
    stats.p90 = at(0.9);
    stats.p99 = at(0.99);
    return stats;
}

bool Shown(HWND window) { return IsWindowVisible(window) != 0; }

// This program's own path, to start it again as a desk.
std::string BenchPath() {
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, sizeof path);
    return path;
}

// A program under measurement, and how to ask it to show or hide.
struct Target {
    Target(const char* targetName, std::string exePath, const char* targetCaption)
        : name(targetName), path(std::move(exePath)), caption(targetCaption) {}
    const char* name;
    std::string path;
    const char* caption;
    Program program;
    HWND window = nullptr;
    std::function<void(bool show, HWND about)> ask;
    std::vector<double> show, hide;

    bool Start(const std::string& arguments = "") {
        program.Start(path, arguments);
        window = WaitCaptioned(caption, program.Pid(), 5000);
        return window != nullptr;
    }
    void Stop() {
        if (window != nullptr) PostMessageA(window, WM_CLOSE, 0, 0);
        program.WaitExit(3000);
        window = nullptr;
    }
};

// What every section works with: the desk, the programs, the run's sizes.
struct Bench {
    int trials = 200;
    int idleSeconds = 60;
    int periods = 5;
    int cycles = 1000;
    StandIn console{"ConsoleWindowClass", "Console A", 300, 200, 400, 300};
    StandIn other{"HarnessOther", "Other window", 700, 500, 250, 180};
    Target velumbra{"velumbra", VelumbraPath(), kCaption};
    Target floor{"floor", BesideHarness("bench_floor.exe"), "VelumbraFloor"};
    // A second floor, as a file of its own so that /proc tells the two
    // apart: how far the same program differs from itself in one run.
    Target twin{"a second floor", BesideHarness("bench_floor_twin.exe"), "VelumbraFloor"};
    Target posted{"floor, request posted", BesideHarness("bench_floor_posted.exe"),
                  "VelumbraFloorPosted"};
    Target passedOn{"floor, request posted and passed on",
                    BesideHarness("bench_floor_passed_on.exe"), "VelumbraFloorPassedOn"};
    Target bare{"bare window", BesideHarness("bench_baseline.exe"), "VelumbraBaseline"};
    Stats velumbraShow, floorShow, bareShow, velumbraHide, floorHide, bareHide;
    // The sets of switches the modes section measures, where asked.
    std::vector<std::string> switches;
};

void Notifies(Target& target) {
    target.ask = [&target](bool, HWND about) { Notify(target.window, 4, about); };
}

constexpr int kCrowdedDesk = 1000;
// Velumbra's tick, and the floor's.
constexpr int kTickMs = 1000;

// Start-up: from process creation to the backdrop shown behind the
// console in front, and a second start that ends at once.
void StartUp(Bench& bench) {
    const int starts = std::min(20, std::max(3, bench.trials / 10));
    std::vector<double> velumbraUp, floorUp, velumbraSecond, floorSecond;
    for (int i = 0; i < starts; ++i) {
        bench.console.Activate();
        for (Target* target : {&bench.velumbra, &bench.floor}) {
            Program program;
            const double started = NowMs();
            program.Start(target->path, "");
            HWND window = nullptr;
            const double up = TimeUntil(
                [&] {
                    if (window == nullptr) window = FindWindowA(nullptr, target->caption);
                    return window != nullptr && Shown(window);
                },
                5000, started);
            (target == &bench.velumbra ? velumbraUp : floorUp).push_back(up);
            if (window) PostMessageA(window, WM_CLOSE, 0, 0);
            program.WaitExit(3000);
        }
    }
    bench.other.Activate();
    Program running;
    running.Start(bench.velumbra.path, "");
    HWND backdrop = WaitBackdrop(running.Pid(), 5000);
    auto secondStarts = [&](std::vector<double>& velumbra, std::vector<double>& floor) {
        for (int i = 0; i < starts && backdrop != nullptr; ++i) {
            for (Target* target : {&bench.velumbra, &bench.floor}) {
                Program second;
                const double started = NowMs();
                second.Start(target->path, target == &bench.velumbra ? "" : "/end");
                const double ended = second.WaitExit(5000) ? NowMs() - started : -1;
                (target == &bench.velumbra ? velumbra : floor).push_back(ended);
            }
        }
    };
    secondStarts(velumbraSecond, floorSecond);
    // A crowded desk: the windows of another process, whose captions a
    // search by caption alone would read one by one.
    std::vector<double> velumbraCrowded, floorCrowded;
    {
        RegisterStandInClass("HarnessCrowd");
        std::vector<HWND> crowd;
        for (int i = 0; i < kCrowdedDesk; ++i)
            crowd.push_back(CreateWindowExA(0, "HarnessCrowd", Format("Crowd %d", i).c_str(),
                                            WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                            GetModuleHandleA(nullptr), nullptr));
        secondStarts(velumbraCrowded, floorCrowded);
        for (HWND window : crowd) DestroyWindow(window);
    }
    if (backdrop) PostMessageA(backdrop, WM_CLOSE, 0, 0);
    running.WaitExit(3000);
    const Stats vu = Summarise(velumbraUp), fu = Summarise(floorUp);
    const Stats vs = Summarise(velumbraSecond), fs = Summarise(floorSecond);
    bench::RatioRow(Format("start with a console in front to shown, median (%d starts)", starts),
                    bench::Ms(vu.median), bench::Ms(fu.median), Figure{}, Figure{},
                    bench::kMedianGoal);
    bench::RatioRow("start with a console in front to shown, p90", bench::Ms(vu.p90),
                    bench::Ms(fu.p90), Figure{}, Figure{}, 0);
    bench::RatioRow(
        Format(
            "second start while one runs, to its end, median (%d starts; the floor ends at once)",
            starts),
        bench::Ms(vs.median), bench::Ms(fs.median), Figure{}, Figure{}, 0);
    const Stats vc = Summarise(velumbraCrowded), fc = Summarise(floorCrowded);
    bench::RatioRow(Format("second start while one runs, to its end, on a desk of %d more windows, "
                           "median",
                           kCrowdedDesk),
                    bench::Ms(vc.median), bench::Ms(fc.median), Figure{}, Figure{}, 0);
    const int lost = vu.lost + fu.lost + vs.lost + fs.lost;
    if (lost > 0)
        bench::Print({"starts that never came up or ended", Format("%d", vu.lost + vs.lost),
                      Format("%d", fu.lost + fs.lost), "", "", "", "", "0", "no"});
}

// The long-running programs, side by side.
bool StartAll(Bench& bench) {
    bench.other.Activate();
    CopyFileA(bench.floor.path.c_str(), bench.twin.path.c_str(), FALSE);
    bool all = true;
    for (Target* target :
         {&bench.velumbra, &bench.floor, &bench.twin, &bench.posted, &bench.passedOn, &bench.bare})
        all = target->Start() && all;
    for (Target* target :
         {&bench.velumbra, &bench.floor, &bench.twin, &bench.posted, &bench.passedOn})
        Notifies(*target);
    const UINT toggle = RegisterWindowMessageA("VelumbraBaselineToggle");
    bench.bare.ask = [&bench, toggle](bool show, HWND) {
        PostMessageA(bench.bare.window, toggle, show ? 1 : 0, 0);
    };
    return all;
}

// Reaction to a notification, the trials of every program interleaved so
// that the machine's jitter falls on each alike.
void Reactions(Bench& bench) {
    Target* targets[] = {&bench.velumbra, &bench.floor,    &bench.twin,
                         &bench.posted,   &bench.passedOn, &bench.bare};
    for (int i = 0; i < bench.trials; ++i) {
        for (Target* target : targets) {
            bench.console.Activate();
            const double showStart = NowMs();
            target->ask(true, bench.console.hwnd());
            target->show.push_back(
                TimeUntil([&] { return Shown(target->window); }, 2000, showStart));
            bench.other.Activate();
            const double hideStart = NowMs();
            target->ask(false, bench.other.hwnd());
            target->hide.push_back(
                TimeUntil([&] { return !Shown(target->window); }, 2000, hideStart));
        }
    }
    int lost = 0;
    for (int kind = 0; kind < 2; ++kind) {
        const bool show = kind == 0;
        const char* what = show ? "show" : "hide";
        auto stats = [&](Target& target) { return Summarise(show ? target.show : target.hide); };
        const Stats v = stats(bench.velumbra), f = stats(bench.floor), t = stats(bench.twin),
                    p = stats(bench.posted), o = stats(bench.passedOn), b = stats(bench.bare);
        (show ? bench.velumbraShow : bench.velumbraHide) = v;
        (show ? bench.floorShow : bench.floorHide) = f;
        (show ? bench.bareShow : bench.bareHide) = b;
        const struct {
            const char* what;
            double Stats::*figure;
            double goal;
        } rows[] = {{"median", &Stats::median, bench::kMedianGoal},
                    {"p90", &Stats::p90, 0},
                    {"p99", &Stats::p99, bench::kTailGoal}};
        for (const auto& row : rows)
            bench::RatioRow(
                Format("%s on notification, %s (%d trials)", what, row.what, bench.trials),
                bench::Ms(v.*row.figure), bench::Ms(f.*row.figure), bench::Ms(t.*row.figure),
                bench::Ms(b.*row.figure), row.goal);
        // What Velumbra's design adds, step by step: the floor with the
        // request posted, then also passed on by a second window procedure.
        const struct {
            const char* step;
            const Stats& stats;
        } steps[] = {{"the floor with the request posted", p},
                     {"the floor with the request posted and every message passed on", o}};
        for (const auto& step : steps) {
            const Figure vm = bench::Ms(v.median), v99 = bench::Ms(v.p99);
            const Figure sm = bench::Ms(step.stats.median), s99 = bench::Ms(step.stats.p99);
            bench::Print({Format("%s on notification, median / p99, against %s", what, step.step),
                          vm.text + " / " + v99.text, sm.text + " / " + s99.text,
                          bench::RatioText(bench::Ratio(vm, sm)) + " / " +
                              bench::RatioText(bench::Ratio(v99, s99)),
                          "", "", "", "", ""});
        }
        lost += v.lost + f.lost + t.lost + p.lost + o.lost + b.lost;
    }
    if (lost > 0)
        bench::Print(
            {"reactions that never came", Format("%d", lost), "", "", "", "", "", "0", "no"});
    // The floor with a posted request has served: ticks are the same for it
    // as for the floor.
    bench.posted.Stop();
}

// The timer alone: the interval between two ticks as seen from outside,
// a show caught at one tick and the hide at the next.
void TickInterval(Bench& bench) {
    const int trials = std::min(20, bench.trials);
    std::vector<double> velumbraTicks, floorTicks;
    for (int i = 0; i < trials; ++i) {
        bench.console.Activate();
        double start = NowMs();
        double v = -1, f = -1;
        TimeUntil(
            [&] {
                if (v < 0 && Shown(bench.velumbra.window)) v = NowMs();
                if (f < 0 && Shown(bench.floor.window)) f = NowMs();
                return v >= 0 && f >= 0;
            },
            2500, start);
        bench.other.Activate();
        start = NowMs();
        double vHidden = -1, fHidden = -1;
        TimeUntil(
            [&] {
                if (vHidden < 0 && !Shown(bench.velumbra.window)) vHidden = NowMs();
                if (fHidden < 0 && !Shown(bench.floor.window)) fHidden = NowMs();
                return vHidden >= 0 && fHidden >= 0;
            },
            2500, start);
        velumbraTicks.push_back(v >= 0 && vHidden >= 0 ? vHidden - v : -1);
        floorTicks.push_back(f >= 0 && fHidden >= 0 ? fHidden - f : -1);
    }
    bench::RatioRow(
        Format("interval between two ticks, seen from outside, median (%d trials)", trials),
        bench::Ms(Summarise(velumbraTicks).median), bench::Ms(Summarise(floorTicks).median),
        Figure{}, Figure{}, 0);
}

// Idle cost: the CPU time of each program's threads, from /proc (Wine's
// GetProcessTimes does not answer for another process), over several
// periods, every program in each, side by side over the same seconds. Each
// period's ratio is taken from its figures as printed; the row shows their
// median and range.
struct IdlePeriods {
    std::vector<double> velumbra, floor, twin, passedOn, bare;
    std::vector<double> ratio, twinRatio, passedOnRatio;
};

double Median(std::vector<double> values) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// arrange: brings the backdrops to the state measured, before each period.
void Idle(Bench& bench, const std::string& what, const std::function<void()>& arrange,
          double goal = bench::kIdleGoal) {
    const std::string figure = Format("CPU time over %d s, %s, median of %d periods",
                                      bench.idleSeconds, what.c_str(), bench.periods);
    IdlePeriods periods;
    for (int period = 0; period < bench.periods; ++period) {
        arrange();
        Pause(1500);
        const std::string vp = UnixProcFor(bench.velumbra.path.c_str());
        const std::string fp = UnixProcFor(bench.floor.path.c_str());
        const std::string tp = UnixProcFor(bench.twin.path.c_str());
        const std::string op = UnixProcFor(bench.passedOn.path.c_str());
        const std::string bp = UnixProcFor(bench.bare.path.c_str());
        if (vp.empty() || fp.empty() || tp.empty() || op.empty() || bp.empty()) {
            bench::Print({figure, "process not found in /proc", "", "", "", "", "",
                          bench::GoalText(goal), "no"});
            return;
        }
        const double v0 = CpuMs(vp), f0 = CpuMs(fp), t0 = CpuMs(tp), o0 = CpuMs(op), b0 = CpuMs(bp);
        // Sleep, not a pumping wait: the harness's own polling must not
        // compete with what is measured.
        Sleep(static_cast<DWORD>(bench.idleSeconds) * 1000);
        const Figure v = bench::CpuMs(CpuMs(vp) - v0), f = bench::CpuMs(CpuMs(fp) - f0),
                     t = bench::CpuMs(CpuMs(tp) - t0), o = bench::CpuMs(CpuMs(op) - o0),
                     b = bench::CpuMs(CpuMs(bp) - b0);
        periods.velumbra.push_back(v.value);
        periods.floor.push_back(f.value);
        periods.twin.push_back(t.value);
        periods.passedOn.push_back(o.value);
        periods.bare.push_back(b.value);
        periods.ratio.push_back(bench::Ratio(v, f));
        periods.twinRatio.push_back(bench::Ratio(t, f));
        periods.passedOnRatio.push_back(bench::Ratio(v, o));
    }
    const bench::Spread ratio = bench::SpreadOf(periods.ratio);
    const bench::Spread twin = bench::SpreadOf(periods.twinRatio);
    // Within the goal, or no further from the floor than the floor's own
    // second copy came in the same run.
    const bool met =
        ratio.median >= 0 && (ratio.median <= goal + 1e-9 || ratio.median <= twin.high);
    bench::Print({figure, bench::CpuMs(Median(periods.velumbra)).text,
                  bench::CpuMs(Median(periods.floor)).text, bench::SpreadText(ratio),
                  bench::CpuMs(Median(periods.twin)).text, bench::SpreadText(twin),
                  bench::CpuMs(Median(periods.bare)).text,
                  bench::GoalText(goal) + ", or within the second floor's range",
                  met ? "yes" : "no"});
    bench::Print({figure + ", against the floor with every message passed on",
                  bench::CpuMs(Median(periods.velumbra)).text,
                  bench::CpuMs(Median(periods.passedOn)).text,
                  bench::SpreadText(bench::SpreadOf(periods.passedOnRatio)), "", "", "", "", ""});
}

// Brings every backdrop to be shown behind the console, or hidden.
std::function<void()> AllAre(Bench& bench, bool shown) {
    return [&bench, shown] {
        StandIn& front = shown ? bench.console : bench.other;
        front.Activate();
        for (Target* target : {&bench.velumbra, &bench.floor, &bench.twin, &bench.passedOn})
            target->ask(shown, front.hwnd());
        bench.bare.ask(false, nullptr);
    };
}

// The CPU time of Velumbra against a floor that does the same job (the
// event floor hooking the same events, say), over the same periods as
// Idle measures them: the median of the periods' ratios and their range.
// With twin, a second copy of that floor doing the same beside it, whose
// ratio to the floor is the measurement's own spread, as in Idle.
// arrange: brings them to the state measured, before each period.
void CompareCpu(Bench& bench, const std::string& what, Target& floor, double goal,
                const std::function<void()>& arrange, Target* twin = nullptr) {
    const std::string figure = Format("CPU time over %d s, %s, median of %d periods",
                                      bench.idleSeconds, what.c_str(), bench.periods);
    std::vector<double> velumbra, floors, twins, ratios, twinRatios;
    for (int period = 0; period < bench.periods; ++period) {
        arrange();
        Pause(1500);
        const std::string vp = UnixProcFor(bench.velumbra.path.c_str());
        const std::string fp = UnixProcFor(floor.path.c_str());
        const std::string tp = twin != nullptr ? UnixProcFor(twin->path.c_str()) : "";
        if (vp.empty() || fp.empty() || (twin != nullptr && tp.empty())) {
            bench::Print({figure, "process not found in /proc", "", "", "", "", "",
                          bench::GoalText(goal), "no"});
            return;
        }
        const double v0 = CpuMs(vp), f0 = CpuMs(fp), t0 = twin != nullptr ? CpuMs(tp) : 0;
        Sleep(static_cast<DWORD>(bench.idleSeconds) * 1000);
        const Figure v = bench::CpuMs(CpuMs(vp) - v0), f = bench::CpuMs(CpuMs(fp) - f0);
        velumbra.push_back(v.value);
        floors.push_back(f.value);
        ratios.push_back(bench::Ratio(v, f));
        if (twin == nullptr) continue;
        const Figure t = bench::CpuMs(CpuMs(tp) - t0);
        twins.push_back(t.value);
        twinRatios.push_back(bench::Ratio(t, f));
    }
    const bench::Spread ratio = bench::SpreadOf(ratios);
    const bool within = ratio.median >= 0 && ratio.median <= goal + 1e-9;
    if (twin == nullptr) {
        bench::Print({figure, bench::CpuMs(Median(velumbra)).text,
                      bench::CpuMs(Median(floors)).text, bench::SpreadText(ratio), "", "", "",
                      bench::GoalText(goal), within ? "yes" : "no"});
        return;
    }
    const bench::Spread spread = bench::SpreadOf(twinRatios);
    bench::Print({figure, bench::CpuMs(Median(velumbra)).text, bench::CpuMs(Median(floors)).text,
                  bench::SpreadText(ratio), bench::CpuMs(Median(twins)).text,
                  bench::SpreadText(spread), "",
                  bench::GoalText(goal) + ", or within the second floor's range",
                  within || (ratio.median >= 0 && ratio.median <= spread.high) ? "yes" : "no"});
}

// Velumbra and a floor both shown behind the console.
std::function<void()> BothBehindConsole(Bench& bench, Target& floor) {
    return [&bench, &floor] {
        bench.console.Activate();
        bench.velumbra.ask(true, bench.console.hwnd());
        floor.ask(true, bench.console.hwnd());
    };
}

// The event floor, started with the job it is to do beside Velumbra.
constexpr const char* kEventFloorCaption = "VelumbraFloorEvents";
bool StartEventFloor(Target& floor, const std::string& job) {
    if (!floor.Start(job)) {
        bench::Print(
            {"the event floor did not start with " + job, "", "", "", "", "", "", "", "no"});
        return false;
    }
    Notifies(floor);
    return true;
}

// Velumbra's idle CPU time against the event floor started with job (its
// switches), with a second copy of that floor doing the same beside it
// (a file of its own, so that /proc tells the two apart), all shown behind
// the console.
void IdleAgainstEventFloors(Bench& bench, const std::string& what, Target& floor,
                            const std::string& job) {
    Target twin{"a second event floor", BesideHarness("bench_floor_events_twin.exe"),
                kEventFloorCaption};
    CopyFileA(floor.path.c_str(), twin.path.c_str(), FALSE);
    if (!StartEventFloor(twin, job)) return;
    CompareCpu(
        bench, what, floor, bench::kIdleGoal,
        [&] {
            BothBehindConsole(bench, floor)();
            twin.ask(true, bench.console.hwnd());
        },
        &twin);
    twin.Stop();
}

// Memory over show/hide cycles, Velumbra and the floor in turn.
void MemoryOverCycles(Bench& bench) {
    HANDLE velumbraProcess = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE,
                                         bench.velumbra.program.Pid());
    HANDLE floorProcess =
        OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, bench.floor.program.Pid());
    const double cycleStart = NowMs();
    const int early = std::min(100, bench.cycles);
    Memory atEarly{};
    for (int i = 1; i <= bench.cycles; ++i) {
        for (Target* target : {&bench.velumbra, &bench.floor}) {
            bench.console.Activate();
            Notify(target->window, 4, bench.console.hwnd());
            TimeUntil([&] { return Shown(target->window); }, 2000);
            bench.other.Activate();
            Notify(target->window, 4, bench.other.hwnd());
            TimeUntil([&] { return !Shown(target->window); }, 2000);
        }
        if (i == early) atEarly = MemoryOf(velumbraProcess);
    }
    const Memory atEnd = MemoryOf(velumbraProcess);
    const Memory floorEnd = MemoryOf(floorProcess);
    bench::RatioRow(Format("peak resident memory after %d show/hide cycles (%.0f s)", bench.cycles,
                           (NowMs() - cycleStart) / 1000.0),
                    bench::Kib(atEnd.peakKb), bench::Kib(floorEnd.peakKb), Figure{}, Figure{},
                    bench::kIdleGoal);
    bench::Print({Format("resident memory at cycle %d and %d", early, bench.cycles),
                  bench::Kib(atEarly.workingKb).text + " / " + bench::Kib(atEnd.workingKb).text, "",
                  "", "", "", "", "no growth",
                  atEnd.workingKb <= atEarly.workingKb ? "yes" : "no"});
    const DWORD counts =
        atEarly.gdi + atEarly.user + atEarly.handles + atEnd.gdi + atEnd.user + atEnd.handles;
    const bool grew =
        atEnd.gdi > atEarly.gdi || atEnd.user > atEarly.user || atEnd.handles > atEarly.handles;
    bench::Print({Format("GDI / USER objects, handles at cycle %d and %d", early, bench.cycles),
                  counts == 0 ? "not measurable here (Wine answers 0 for another process)"
                              : Format("%lu/%lu/%lu, %lu/%lu/%lu", atEarly.gdi, atEarly.user,
                                       atEarly.handles, atEnd.gdi, atEnd.user, atEnd.handles),
                  "", "", "", "", "", "no growth",
                  counts == 0 ? "n/a"
                  : grew      ? "no"
                              : "yes"});
    CloseHandle(velumbraProcess);
    CloseHandle(floorProcess);
}

// The calls of a pass that changes nothing, counted through the
// recording platform, and what each read costs under Wine, timed one by one
// in this process: a pass is these calls and hardly anything besides.
void PassCalls(Bench& bench) {
    constexpr std::size_t kFloorReads = 4;
    for (const bench::PassCalls& pass : bench::CountPassCalls()) {
        const Figure calls = bench::Count(static_cast<double>(pass.count));
        const Figure floorCalls = bench::Count(kFloorReads);
        // Covering by monitor, a pass also reads where the window is; with
        // pins, it looks once at each pinned window.
        const std::size_t most =
            kFloorReads + (pass.byMonitor ? 1 : 0) + static_cast<std::size_t>(pass.pinned);
        bench::Print({"calls in a tracking pass that changes nothing, " + pass.mode,
                      calls.text + " (" + pass.calls + ")",
                      floorCalls.text + " (Foreground, ClassName, IsMinimised, IsVisible)",
                      bench::RatioText(bench::Ratio(calls, floorCalls)), "", "", "",
                      pass.pinned > 0
                          ? "no change, the floor's reads and one look at each pinned window"
                      : pass.byMonitor ? "no change, at most one read more than the floor's"
                                       : "no change, no more reads than the floor's",
                      pass.changes == 0 && pass.count <= most ? "yes" : "no"});
    }
    // What each read costs as Velumbra makes it: of another program's
    // window (the floor's stands in for the window in front), and of its own.
    char name[260];
    HWND other = bench.floor.window;
    HWND own = bench.console.hwnd();
    const struct {
        const char* call;
        std::function<void()> once;
    } reads[] = {
        {"GetForegroundWindow", [] { GetForegroundWindow(); }},
        {"GetClassNameA of another program's window (once per window in front)",
         [&] { GetClassNameA(other, name, sizeof name); }},
        {"IsIconic of another program's window", [&] { IsIconic(other); }},
        {"IsWindowVisible of its own window (IsVisible)", [&] { IsWindowVisible(own); }},
        {"GetWindowRect of another program's window (/monitor=console and others only)",
         [&] {
             RECT area;
             GetWindowRect(other, &area);
         }},
        {"MonitorFromWindow of another program's window (what /monitor=console read before)",
         [&] { MonitorFromWindow(other, MONITOR_DEFAULTTONEAREST); }},
    };
    constexpr int kCalls = 20000;
    for (const auto& read : reads) {
        const double start = NowMs();
        for (int i = 0; i < kCalls; ++i) read.once();
        const double perCallUs = (NowMs() - start) * 1000.0 / kCalls;
        bench::Print({Format("one %s, mean of %d calls in the harness", read.call, kCalls),
                      Format("%.2f us", perCallUs), "", "", "", "", "", "", ""});
    }
}

// Velumbra started again with a mode's switches; false, with a row that
// says so, when it did not start.
bool Restart(Bench& bench, const char* mode) {
    bench.velumbra.Stop();
    if (!bench.velumbra.Start(mode)) {
        bench::Print({Format("velumbra %s did not start", mode), "", "", "", "", "", "", "", "no"});
        return false;
    }
    Notifies(bench.velumbra);
    return true;
}

// Velumbra started again with a mode's switches: its idle cost against the
// floor's in the same periods.
void IdleWith(Bench& bench, const char* mode) {
    if (!Restart(bench, mode)) return;
    Idle(bench,
         *mode ? Format("console in front, backdrop shown, %s", mode)
               : std::string("console in front, backdrop shown, started again with no switch"),
         AllAre(bench, true));
}

// Velumbra started again with mode, and its CPU time against the event
// floor doing the same job (job: its switches), both shown behind the
// console.
void IdleAgainstEventFloor(Bench& bench, const char* mode, const char* job) {
    if (!Restart(bench, mode)) return;
    Target floor{"event floor", BesideHarness("bench_floor_events.exe"), kEventFloorCaption};
    if (!StartEventFloor(floor, job)) return;
    IdleAgainstEventFloors(bench,
                           Format("console in front, backdrop shown, %s, against the event floor "
                                  "hooking the same events (%s)",
                                  mode, job),
                           floor, job);
    floor.Stop();
}

// Shows and hides a target on notifications; the time to shown, or to
// hidden, is kept.
double ShowOnce(Bench& bench, Target& target) {
    bench.console.Activate();
    const double start = NowMs();
    target.ask(true, bench.console.hwnd());
    return TimeUntil([&] { return Shown(target.window); }, 2000, start);
}
double HideOnce(Bench& bench, Target& target) {
    bench.other.Activate();
    const double start = NowMs();
    target.ask(false, bench.other.hwnd());
    return TimeUntil([&] { return !Shown(target.window); }, 2000, start);
}

// Dim instead of black: a translucent show against the floor's, the end
// of a fade in against its length, and a hide during a fade against the
// floor's hide; trials interleaved with the floor's.
void Dimming(Bench& bench) {
    if (Restart(bench, "/opacity=60")) {
        // The second floor beside them: how far the floor's show differs
        // from itself in the same trials.
        std::vector<double> velumbraShow, floorShow, twinShow;
        for (int i = 0; i < bench.trials; ++i) {
            for (Target* target : {&bench.velumbra, &bench.floor, &bench.twin}) {
                (target == &bench.velumbra ? velumbraShow
                 : target == &bench.floor  ? floorShow
                                           : twinShow)
                    .push_back(ShowOnce(bench, *target));
                HideOnce(bench, *target);
            }
        }
        const Stats v = Summarise(velumbraShow), f = Summarise(floorShow), t = Summarise(twinShow);
        bench::RatioRow(
            Format("show on notification, /opacity=60, median (%d trials)", bench.trials),
            bench::Ms(v.median), bench::Ms(f.median), bench::Ms(t.median), Figure{},
            bench::kMedianGoal);
        bench::RatioRow("show on notification, /opacity=60, p99", bench::Ms(v.p99),
                        bench::Ms(f.p99), bench::Ms(t.p99), Figure{}, bench::kTailGoal);
    }
    constexpr double kFadeMs = 250;
    constexpr double kTwoFramesMs = 33;
    constexpr double kIntoTheFadeMs = 100;
    if (Restart(bench, "/fade=250")) {
        std::vector<double> pastTheFade, velumbraHide, floorHide;
        for (int i = 0; i < bench.trials; ++i) {
            // Shown, and fully faded in: how long after the fade's length.
            bench.console.Activate();
            const double start = NowMs();
            bench.velumbra.ask(true, bench.console.hwnd());
            const double faded = TimeUntil(
                [&] {
                    return Shown(bench.velumbra.window) &&
                           LayeredAlpha(bench.velumbra.window) == 255;
                },
                2000, start);
            pastTheFade.push_back(faded < 0 ? -1 : std::max(0.0, faded - kFadeMs));
            HideOnce(bench, bench.velumbra);
            // Hidden in the middle of its fade, and the floor's hide beside
            // it after the same wait; a hide that came before the fade ran
            // or after it ended is not counted.
            for (Target* target : {&bench.velumbra, &bench.floor}) {
                ShowOnce(bench, *target);
                TimeUntil([] { return false; }, kIntoTheFadeMs);
                if (target == &bench.floor) {
                    floorHide.push_back(HideOnce(bench, *target));
                    continue;
                }
                const int alpha = LayeredAlpha(target->window);
                const double hide = HideOnce(bench, *target);
                velumbraHide.push_back(alpha > 0 && alpha < 255 ? hide : -1);
            }
        }
        const Stats past = Summarise(pastTheFade);
        const Figure median = bench::Ms(past.median), p99 = bench::Ms(past.p99);
        bench::Print(
            {Format("/fade=250: show to fully faded in, minus 250 ms, median / p99 (%d "
                    "trials)",
                    bench.trials),
             median.text + " / " + p99.text, "", "", "", "", "", "at most 33 ms (two frames)",
             median.measured() && p99.measured() && p99.value <= kTwoFramesMs ? "yes" : "no"});
        const Stats v = Summarise(velumbraHide), f = Summarise(floorHide);
        bench::RatioRow(Format("/fade=250: hide %.0f ms into the fade, median (%d of %d trials "
                               "in the middle of the fade)",
                               kIntoTheFadeMs, bench.trials - v.lost, bench.trials),
                        bench::Ms(v.median), bench::Ms(f.median), Figure{}, Figure{},
                        bench::kMedianGoal);
        bench::RatioRow("/fade=250: hide in the middle of the fade, p99", bench::Ms(v.p99),
                        bench::Ms(f.p99), Figure{}, Figure{}, bench::kTailGoal);
    }
}

// "/class=*": from the notification that another application window is
// in front to the backdrop directly behind it, against the floor's show;
// trials interleaved.
void AnyWindow(Bench& bench) {
    if (!Restart(bench, "/class=*")) return;
    StandIn first("HarnessAppOne", "App one", 60, 60, 300, 220);
    StandIn second("HarnessAppTwo", "App two", 460, 260, 300, 220);
    auto behind = [&](HWND window) {
        return Shown(bench.velumbra.window) &&
               GetWindow(window, GW_HWNDNEXT) == bench.velumbra.window;
    };
    std::vector<double> follow, floorShow;
    for (int i = 0; i < bench.trials; ++i) {
        first.Activate();
        Notify(bench.velumbra.window, 4, first.hwnd());
        TimeUntil([&] { return behind(first.hwnd()); }, 2000);
        second.Activate();
        const double start = NowMs();
        Notify(bench.velumbra.window, 4, second.hwnd());
        follow.push_back(TimeUntil([&] { return behind(second.hwnd()); }, 2000, start));
        floorShow.push_back(ShowOnce(bench, bench.floor));
        HideOnce(bench, bench.floor);
    }
    const Stats v = Summarise(follow), f = Summarise(floorShow);
    bench::RatioRow(Format("/class=*: another window in front to directly behind it, median (%d "
                           "trials), against the floor's show",
                           bench.trials),
                    bench::Ms(v.median), bench::Ms(f.median), Figure{}, Figure{},
                    bench::kMedianGoal);
    bench::RatioRow("/class=*: another window in front to directly behind it, p99",
                    bench::Ms(v.p99), bench::Ms(f.p99), Figure{}, Figure{}, bench::kTailGoal);
}

// Longer than Velumbra takes to see a key let go.
constexpr DWORD kKeyLetGoMs = 150;

// "/hotkey=": from the key press to hidden, and from the next one to
// shown behind the console again (through the resume's pass), against the
// floor's own key (Ctrl+Alt+F) that does the same; then the idle cost
// paused and running.
void PauseKey(Bench& bench) {
    if (!Restart(bench, "/hotkey=ctrl+alt+b")) return;
    auto press = [](WORD key) { PressChord({VK_CONTROL, VK_MENU, key}); };
    // The bare window shows and hides in turn on a key of its own (N): what
    // a key press costs any window.
    std::vector<double> hidden, shown, floorHide, floorShow, bareHide, bareShow;
    // Hidden, and shown again, by two presses of a program's key.
    auto twice = [&](Target& target, WORD key, std::vector<double>& hides,
                     std::vector<double>& shows) {
        double start = NowMs();
        press(key);
        hides.push_back(TimeUntil([&] { return !Shown(target.window); }, 2000, start));
        // A press counts once the last one's key was seen let go, at two
        // looks 30 ms apart: as a hand does, wait before the next.
        Pause(kKeyLetGoMs);
        start = NowMs();
        press(key);
        shows.push_back(TimeUntil([&] { return Shown(target.window); }, 2000, start));
    };
    for (int i = 0; i < bench.trials; ++i) {
        ShowOnce(bench, bench.velumbra);
        twice(bench.velumbra, 'B', hidden, shown);
        ShowOnce(bench, bench.floor);
        twice(bench.floor, 'F', floorHide, floorShow);
        bench.console.Activate();
        double start = NowMs();
        press('N');
        bareShow.push_back(TimeUntil([&] { return Shown(bench.bare.window); }, 2000, start));
        start = NowMs();
        press('N');
        bareHide.push_back(TimeUntil([&] { return !Shown(bench.bare.window); }, 2000, start));
    }
    const Stats h = Summarise(hidden), s = Summarise(shown);
    const Stats fh = Summarise(floorHide), fs = Summarise(floorShow);
    const Stats bh = Summarise(bareHide), bs = Summarise(bareShow);
    bench::RatioRow(Format("/hotkey=: key press to hidden, median (%d trials), against the floor's "
                           "key",
                           bench.trials),
                    bench::Ms(h.median), bench::Ms(fh.median), Figure{}, bench::Ms(bh.median),
                    bench::kMedianGoal);
    bench::RatioRow("/hotkey=: key press to hidden, p99", bench::Ms(h.p99), bench::Ms(fh.p99),
                    Figure{}, bench::Ms(bh.p99), bench::kTailGoal);
    bench::RatioRow("/hotkey=: key press again to shown, median, against the floor's key",
                    bench::Ms(s.median), bench::Ms(fs.median), Figure{}, bench::Ms(bs.median),
                    bench::kMedianGoal);
    bench::RatioRow("/hotkey=: key press again to shown, p99", bench::Ms(s.p99), bench::Ms(fs.p99),
                    Figure{}, bench::Ms(bs.p99), bench::kTailGoal);
    // Paused: the console in front, and the backdrop hidden all the same.
    ShowOnce(bench, bench.velumbra);
    press('B');
    TimeUntil([&] { return !Shown(bench.velumbra.window); }, 2000);
    Idle(bench, "console in front, paused by /hotkey=", AllAre(bench, true));
    press('B');
    Idle(bench, "console in front, backdrop shown, /hotkey=", AllAre(bench, true));
}

// Changed while it runs. "/set": from the start of a command to its change
// seen (a new alpha), against a floor's start that ends at once and the
// floor's show, the least a change sent from another process costs.
// "/fade=1,250": a hide to its first step out, against the floor's hide.
// Then the idle cost with "/tray".
void Live(Bench& bench) {
    if (Restart(bench, "/opacity=60")) {
        std::vector<double> set, floorStart, floorShow;
        const int trials = std::min(50, bench.trials);
        for (int i = 0; i < trials; ++i) {
            ShowOnce(bench, bench.velumbra);
            const int opacity = i % 2 ? 60 : 80;
            const int alpha = 255 * opacity / 100;
            Program command;
            double start = NowMs();
            command.Start(bench.velumbra.path, Format("/set /opacity=%d", opacity));
            set.push_back(TimeUntil([&] { return LayeredAlpha(bench.velumbra.window) == alpha; },
                                    5000, start));
            command.WaitExit(5000);
            // The floor: a start that ends at once, and a show, each timed.
            Program end;
            const double endStart = NowMs();
            end.Start(bench.floor.path, "/end");
            floorStart.push_back(end.WaitExit(5000) ? NowMs() - endStart : -1);
            HideOnce(bench, bench.floor);
            floorShow.push_back(ShowOnce(bench, bench.floor));
            HideOnce(bench, bench.floor);
        }
        const Stats v = Summarise(set), fs = Summarise(floorStart), fw = Summarise(floorShow);
        auto sum = [](double a, double b) { return a < 0 || b < 0 ? -1 : a + b; };
        bench::RatioRow(Format("/set /opacity=: the command's start to the new alpha, median (%d "
                               "trials), against a floor's start to its end plus its show",
                               trials),
                        bench::Ms(v.median), bench::Ms(sum(fs.median, fw.median)), Figure{},
                        Figure{}, bench::kMedianGoal);
        bench::RatioRow("/set /opacity=: the command's start to the new alpha, p99",
                        bench::Ms(v.p99), bench::Ms(sum(fs.p99, fw.p99)), Figure{}, Figure{},
                        bench::kTailGoal);
    }
    if (Restart(bench, "/fade=1,250")) {
        std::vector<double> firstStep, floorHide;
        for (int i = 0; i < bench.trials; ++i) {
            bench.console.Activate();
            bench.velumbra.ask(true, bench.console.hwnd());
            TimeUntil(
                [&] {
                    return Shown(bench.velumbra.window) &&
                           LayeredAlpha(bench.velumbra.window) == 255;
                },
                2000);
            bench.other.Activate();
            const double start = NowMs();
            bench.velumbra.ask(false, bench.other.hwnd());
            firstStep.push_back(TimeUntil(
                [&] {
                    const int alpha = LayeredAlpha(bench.velumbra.window);
                    return !Shown(bench.velumbra.window) || (alpha >= 0 && alpha < 255);
                },
                2000, start));
            TimeUntil([&] { return !Shown(bench.velumbra.window); }, 2000);
            ShowOnce(bench, bench.floor);
            floorHide.push_back(HideOnce(bench, bench.floor));
        }
        const Stats v = Summarise(firstStep), f = Summarise(floorHide);
        bench::RatioRow(Format("/fade=1,250: hide to the fade's first step, median (%d trials), "
                               "against the floor's hide",
                               bench.trials),
                        bench::Ms(v.median), bench::Ms(f.median), Figure{}, Figure{},
                        bench::kMedianGoal);
        bench::RatioRow("/fade=1,250: hide to the fade's first step, p99", bench::Ms(v.p99),
                        bench::Ms(f.p99), Figure{}, Figure{}, bench::kTailGoal);
    }
    IdleWith(bench, "/tray");
}

// The window's region is its whole place but that area, in screen
// coordinates: a hole exactly where the window is.
bool HoleAt(HWND window, const RECT& area) {
    RECT place{};
    GetWindowRect(window, &place);
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    HRGN expected = CreateRectRgn(0, 0, place.right - place.left, place.bottom - place.top);
    HRGN hole = CreateRectRgn(area.left - place.left, area.top - place.top, area.right - place.left,
                              area.bottom - place.top);
    CombineRgn(expected, expected, hole, RGN_DIFF);
    const bool matches = GetWindowRgn(window, region) != ERROR && EqualRgn(region, expected) != 0;
    DeleteObject(hole);
    DeleteObject(expected);
    DeleteObject(region);
    return matches;
}

// Following by the system's events, each against the floor that follows
// by event (bench_floor_events.exe), started beside it: a pinned window
// moved, at random points of the tick, to its hole matched; a drag, 60
// steps 16 ms apart, and the share of looks with the hole right; then the
// idle cost with 1, 4 and 8 windows pinned and with /group, against the
// event floor doing the same. Wine raises no location event
// for a SetWindowPos, so the harness raises it after each move, as Windows
// does itself.
void Events(Bench& bench) {
    if (!Restart(bench, "/pin=ctrl+alt+p")) return;
    std::vector<std::unique_ptr<StandIn>> pins;
    auto pinOneMore = [&](int x, int y) {
        pins.emplace_back(new StandIn(
            "HarnessPinOne", Format("Pinned %u", unsigned(pins.size())).c_str(), x, y, 120, 90));
        pins.back()->Activate();
        PressChord({VK_CONTROL, VK_MENU, 'P'});
        Pause(kKeyLetGoMs);
    };
    pinOneMore(760, 60);
    HWND moved = pins.front()->hwnd();
    Target events{"event floor", BesideHarness("bench_floor_events.exe"), kEventFloorCaption};
    if (!StartEventFloor(events, "/pin=Pinned 0")) return;
    ShowOnce(bench, bench.velumbra);
    const int trials = std::min(50, bench.trials);
    std::vector<double> velumbraMove, floorMove;
    std::srand(1);
    for (int i = 0; i < trials; ++i) {
        Pause(static_cast<DWORD>(std::rand() % kTickMs));
        const int x = 700 + (i % 2) * 60, y = 40 + (i % 3) * 30;
        const int width = 120 + (i % 4) * 20;
        MoveAndTell(moved, x, y, width, 90);
        const RECT area{x, y, x + width, y + 90};
        const double start = NowMs();
        double velumbraAt = -1, floorAt = -1;
        TimeUntil(
            [&] {
                if (velumbraAt < 0 && HoleAt(bench.velumbra.window, area))
                    velumbraAt = NowMs() - start;
                if (floorAt < 0 && HoleAt(events.window, area)) floorAt = NowMs() - start;
                return velumbraAt >= 0 && floorAt >= 0;
            },
            3000, start);
        velumbraMove.push_back(velumbraAt);
        floorMove.push_back(floorAt);
    }
    const Stats v = Summarise(velumbraMove), f = Summarise(floorMove);
    bench::RatioRow(Format("/pin=: a pinned window moved to its hole matched, median (%d moves at "
                           "random points of the tick), against the event floor",
                           trials),
                    bench::Ms(v.median), bench::Ms(f.median), Figure{}, Figure{}, 1.5);
    bench::RatioRow("/pin=: a pinned window moved to its hole matched, p99", bench::Ms(v.p99),
                    bench::Ms(f.p99), Figure{}, Figure{}, 0);
    // A drag: each step looked at once more just before the next.
    int velumbraRight = 0, floorRight = 0;
    constexpr int kSteps = 60;
    for (int step = 0; step < kSteps; ++step) {
        const int x = 600 + step * 3;
        MoveAndTell(moved, x, 60, 120, 90);
        Pause(15);
        const RECT area{x, 60, x + 120, 150};
        velumbraRight += HoleAt(bench.velumbra.window, area) ? 1 : 0;
        floorRight += HoleAt(events.window, area) ? 1 : 0;
    }
    bench::RatioRow(
        Format("/pin=: a drag of %d steps 16 ms apart, looks with the hole right (%%)", kSteps),
        bench::Count(100.0 * velumbraRight / kSteps), bench::Count(100.0 * floorRight / kSteps),
        Figure{}, Figure{}, 0);
    events.Stop();
    // The idle cost, against the event floor that follows the same windows
    // (hooked for their program, the harness, and looking at each on its
    // tick) as Velumbra does.
    auto idlePinned = [&] {
        const std::string job = Format("/pins=%u", unsigned(pins.size()));
        if (!StartEventFloor(events, job)) return;
        IdleAgainstEventFloors(
            bench,
            Format("console in front, backdrop shown, /pin= with %u window%s pinned, against the "
                   "event floor following the same (%s)",
                   unsigned(pins.size()), pins.size() == 1 ? "" : "s", job.c_str()),
            events, job);
        events.Stop();
    };
    idlePinned();
    for (int more = 0; more < 3; ++more) pinOneMore(40 + more * 130, 560);
    idlePinned();
    for (int more = 0; more < 4; ++more) pinOneMore(40 + more * 130, 660);
    idlePinned();
    IdleAgainstEventFloor(bench, "/group", "/group");
}

// The keys of the opacity and the peek: a press of the darker key to the
// new alpha, against a press of the floor's key to hidden; the peek key's
// release to shown again, press after press, each held, against the
// floor's peek key (Ctrl+Alt+J), whose release it sees by raw input
// registered while the key is held, as Velumbra does.
void Keys(Bench& bench) {
    if (!Restart(bench, "/opacity=50 /darker=ctrl+alt+d /lighter=ctrl+alt+l /peek=ctrl+alt+k"))
        return;
    auto press = [](WORD key) { PressChord({VK_CONTROL, VK_MENU, key}); };
    auto send = [](WORD key, bool down) {
        INPUT input[3] = {};
        const WORD keys[] = {VK_CONTROL, VK_MENU, key};
        for (int i = 0; i < 3; ++i) {
            input[i].type = INPUT_KEYBOARD;
            input[i].ki.wVk = keys[down ? i : 2 - i];
            input[i].ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
        }
        SendInput(3, input, sizeof(INPUT));
    };
    // The peek key held until the window is hidden, then let go: the time
    // from the release to shown again.
    auto peek = [&](WORD key, HWND window) {
        send(key, true);
        TimeUntil([&] { return !Shown(window); }, 2000);
        const double start = NowMs();
        send(key, false);
        const double released = TimeUntil([&] { return Shown(window); }, 2000, start);
        Pause(kKeyLetGoMs);
        return released;
    };
    const int alpha50 = (50 * 255 + 50) / 100, alpha60 = (60 * 255 + 50) / 100;
    std::vector<double> darker, released, floorHide, floorReleased;
    for (int i = 0; i < bench.trials; ++i) {
        ShowOnce(bench, bench.velumbra);
        double start = NowMs();
        press('D');
        darker.push_back(
            TimeUntil([&] { return LayeredAlpha(bench.velumbra.window) == alpha60; }, 2000, start));
        Pause(kKeyLetGoMs);
        press('L');
        TimeUntil([&] { return LayeredAlpha(bench.velumbra.window) == alpha50; }, 2000);
        Pause(kKeyLetGoMs);
        released.push_back(peek('K', bench.velumbra.window));
        ShowOnce(bench, bench.floor);
        start = NowMs();
        press('F');
        floorHide.push_back(TimeUntil([&] { return !Shown(bench.floor.window); }, 2000, start));
        Pause(kKeyLetGoMs);
        press('F');
        TimeUntil([&] { return Shown(bench.floor.window); }, 2000);
        Pause(kKeyLetGoMs);
        floorReleased.push_back(peek('J', bench.floor.window));
    }
    const Stats d = Summarise(darker), r = Summarise(released);
    const Stats fh = Summarise(floorHide), fr = Summarise(floorReleased);
    bench::RatioRow(Format("/darker=: key press to the new alpha, median (%d trials), against the "
                           "floor's key to hidden",
                           bench.trials),
                    bench::Ms(d.median), bench::Ms(fh.median), Figure{}, Figure{},
                    bench::kMedianGoal);
    bench::RatioRow("/darker=: key press to the new alpha, p99", bench::Ms(d.p99),
                    bench::Ms(fh.p99), Figure{}, Figure{}, bench::kTailGoal);
    bench::RatioRow(Format("/peek=: the key let go to shown again, median (%d presses, one after "
                           "another, each held), against the floor's peek key, its release seen "
                           "by raw input",
                           bench.trials),
                    bench::Ms(r.median), bench::Ms(fr.median), Figure{}, Figure{},
                    bench::kPeekGoal);
    bench::RatioRow("/peek=: the key let go to shown again, p99", bench::Ms(r.p99),
                    bench::Ms(fr.p99), Figure{}, Figure{}, 0);
}

// A desk at work (bench/busy_desk.h: another program's 20 windows moving,
// an animation, a caret and the cursor, each raising its events at 60 Hz)
// while the console is in front: Velumbra with no switch against the floor,
// and with 1, 4 and 8 windows pinned and with /group against the event
// floor that follows the same windows the same way (hooked for their
// program, looking at each on its tick). None of the desk's events concerns
// a window followed: a ratio above the quiet desk's is what they cost.
void BusyDesk(Bench& bench) {
    Program desk;
    desk.Start(BenchPath(), "--busy-desk");
    HWND closes = WaitCaptioned(bench::kBusyDeskCaption, desk.Pid(), 5000);
    if (closes == nullptr) {
        bench::Print({"the busy desk did not start", "", "", "", "", "", "", "", "no"});
        return;
    }
    const std::string busy =
        "a busy desk (20 windows of another program moving, an animation, a caret and the "
        "cursor at 60 Hz), console in front, backdrop shown, ";
    if (Restart(bench, "")) {
        // Each hidden and shown anew over the running desk before each
        // period, the same way: under Wine, whose X stacking does not follow
        // the windows' order, a backdrop shown as it started lay below the
        // desk's windows on the X screen and took their exposes
        // (docs/wine.md).
        const auto hidden = AllAre(bench, false), shown = AllAre(bench, true);
        Idle(
            bench, busy + "no switch",
            [&] {
                hidden();
                Pause(500);
                shown();
            },
            bench::kBusyDeskGoal);
    }
    Target floor{"event floor", BesideHarness("bench_floor_events.exe"), kEventFloorCaption};
    if (Restart(bench, "/pin=ctrl+alt+p")) {
        std::vector<std::unique_ptr<StandIn>> pins;
        for (int count : {1, 4, 8}) {
            while (static_cast<int>(pins.size()) < count) {
                const int i = static_cast<int>(pins.size());
                pins.emplace_back(new StandIn("HarnessPinOne", Format("Pinned %d", i).c_str(),
                                              760 - (i % 4) * 130, 40 + (i / 4) * 100, 120, 90));
                pins.back()->Activate();
                PressChord({VK_CONTROL, VK_MENU, 'P'});
                Pause(kKeyLetGoMs);
            }
            const std::string job = Format("/pins=%d", count);
            if (!StartEventFloor(floor, job)) continue;
            CompareCpu(bench,
                       busy + Format("/pin= with %d window%s pinned, against the event floor "
                                     "following the same (%s)",
                                     count, count == 1 ? "" : "s", job.c_str()),
                       floor, bench::kBusyDeskGoal, BothBehindConsole(bench, floor));
            floor.Stop();
        }
    }
    if (Restart(bench, "/group") && StartEventFloor(floor, "/group")) {
        CompareCpu(bench, busy + "/group, against the event floor following the same (/group)",
                   floor, bench::kBusyDeskGoal, BothBehindConsole(bench, floor));
        floor.Stop();
    }
    PostMessageA(closes, WM_CLOSE, 0, 0);
    desk.WaitExit(3000);
    desk.Kill();
}

// "/group" on desks of 10, 100 and 1,000 more windows, behind a program's
// console whose other window moves at 60 Hz: Velumbra against the event
// floor that follows that program's windows the same way (its list read
// only as one of them is shown, hidden or destroyed).
void GroupDesk(Bench& bench) {
    for (int size : {10, 100, 1000}) {
        RegisterStandInClass("HarnessCrowd");
        std::vector<HWND> crowd;
        for (int i = 0; i < size; ++i)
            crowd.push_back(CreateWindowExA(0, "HarnessCrowd", Format("Crowd %d", i).c_str(),
                                            WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                            GetModuleHandleA(nullptr), nullptr));
        Program program;
        program.Start(BenchPath(), "--group-program");
        HWND console = WaitCaptioned(bench::kGroupConsoleCaption, program.Pid(), 5000);
        Target floor{"event floor", BesideHarness("bench_floor_events.exe"), kEventFloorCaption};
        if (console != nullptr && Restart(bench, "/group") && StartEventFloor(floor, "/group")) {
            CompareCpu(bench,
                       Format("/group behind a program's console, its other window moving at "
                              "60 Hz, on a desk of %d more windows, against the event floor",
                              size),
                       floor, bench::kGroupDeskGoal, [&] {
                           PostMessageA(console, WM_APP, 0, 0);
                           WaitFor([&] { return GetForegroundWindow() == console; }, 3000);
                           bench.velumbra.ask(true, console);
                           floor.ask(true, console);
                       });
        } else if (console == nullptr) {
            bench::Print(
                {"the program for /group did not start", "", "", "", "", "", "", "", "no"});
        }
        floor.Stop();
        if (console != nullptr) PostMessageA(console, WM_CLOSE, 0, 0);
        program.WaitExit(3000);
        program.Kill();
        for (HWND window : crowd) DestroyWindow(window);
    }
}

// A show right after a hide, and one 50 ms after it, Velumbra's and the
// floor's trials interleaved.
void HideThenShow(Bench& bench) {
    if (!Restart(bench, "")) return;
    std::vector<double> at[2][2];  // [velumbra, floor][at once, 50 ms later]
    for (int i = 0; i < bench.trials; ++i)
        for (int later = 0; later < 2; ++later)
            for (int which = 0; which < 2; ++which) {
                Target& target = which == 0 ? bench.velumbra : bench.floor;
                ShowOnce(bench, target);
                HideOnce(bench, target);
                if (later) Pause(50);
                at[which][later].push_back(ShowOnce(bench, target));
                HideOnce(bench, target);
            }
    const char* const whens[] = {"right after its hide", "50 ms after its hide"};
    for (int later = 0; later < 2; ++later) {
        const Stats v = Summarise(at[0][later]), f = Summarise(at[1][later]);
        bench::RatioRow(Format("a show on notification %s, median (%d trials), against the "
                               "floor's",
                               whens[later], bench.trials),
                        bench::Ms(v.median), bench::Ms(f.median), Figure{}, Figure{},
                        bench::kMedianGoal);
        bench::RatioRow(Format("a show on notification %s, p99", whens[later]), bench::Ms(v.p99),
                        bench::Ms(f.p99), Figure{}, Figure{}, bench::kTailGoal);
    }
}

void WriteSeries(std::FILE* file, const char* title, const Stats& stats) {
    std::fprintf(file, "# %s\n", title);
    const std::size_t n = stats.sorted.size();
    for (std::size_t i = 0; i < n; ++i)
        std::fprintf(file, "%.4f %.4f\n", stats.sorted[i], 100.0 * static_cast<double>(i + 1) / n);
    std::fprintf(file, "\n\n");
}

void WriteSamples(const Bench& bench, const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) return;
    WriteSeries(file, "velumbra, show", bench.velumbraShow);
    WriteSeries(file, "floor, show", bench.floorShow);
    WriteSeries(file, "bare window, show", bench.bareShow);
    WriteSeries(file, "velumbra, hide", bench.velumbraHide);
    WriteSeries(file, "floor, hide", bench.floorHide);
    WriteSeries(file, "bare window, hide", bench.bareHide);
    std::fclose(file);
}

void StopAll(Bench& bench) {
    for (Target* target :
         {&bench.velumbra, &bench.floor, &bench.twin, &bench.passedOn, &bench.bare})
        target->Stop();
}

// On two monitors: from a console moved to the other monitor and a
// tracking request (a move sends no notification, so a request or the tick
// finds it) to the backdrop fitted to that monitor, in each mode that covers
// by monitor, beside the floor's show on notification, trials interleaved.
// The floor follows no monitor, and a fit is a resize, not a show: the
// ratio is shown, with no goal.
void MonitorMoves(Bench& bench) {
    const int trials = bench.trials;
    const RECT primary{0, 0, 1024, 768}, second{1024, 0, 1824, 600};
    StandIn console("ConsoleWindowClass", "Console A", 300, 200, 400, 300);
    StandIn other("HarnessOther", "Other window", 700, 500, 250, 180);
    // The floor that follows the window in front to its monitor by event.
    Target floor{"event floor", BesideHarness("bench_floor_events.exe"), "VelumbraFloorEvents"};
    if (!floor.Start("/monitor")) {
        bench::Print({"the event floor did not start", "", "", "", "", "", "", "", "no"});
        return;
    }
    Notifies(floor);
    // As a drag ends: Windows says the window moved (Wine says nothing of
    // a program's own move, so the harness says it), and no request is
    // posted.
    auto moveTo = [&](int x) { MoveAndTell(console.hwnd(), x, 200, 400, 300); };
    auto covering = [](HWND window, const RECT& expected) {
        RECT area{};
        GetWindowRect(window, &area);
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        if (GetWindowRgn(window, region) != ERROR) {
            GetRgnBox(region, &area);
            RECT place{};
            GetWindowRect(window, &place);
            OffsetRect(&area, place.left, place.top);
        }
        DeleteObject(region);
        return EqualRect(&area, &expected) != 0;
    };
    const struct {
        const char* mode;
        bool others;
    } modes[] = {{"/monitor=console", false}, {"/monitor=others", true}};
    for (const auto& mode : modes) {
        Target velumbra{"velumbra", VelumbraPath(), kCaption};
        if (!velumbra.Start(mode.mode)) {
            bench::Print(
                {Format("velumbra %s did not start", mode.mode), "", "", "", "", "", "", "", "no"});
            continue;
        }
        std::vector<double> follow, floorFollow;
        for (int i = 0; i < trials; ++i) {
            for (const bool toSecond : {true, false}) {
                console.Activate();
                Notify(velumbra.window, 4, console.hwnd());
                Notify(floor.window, 4, console.hwnd());
                TimeUntil([&] { return Shown(velumbra.window) && Shown(floor.window); }, 2000);
                // At a random point of the tick.
                Pause(static_cast<DWORD>(std::rand() % kTickMs));
                const RECT& covered =
                    toSecond != mode.others ? second : primary;  // the mode's part
                const RECT& floorCovers = toSecond ? second : primary;
                const double start = NowMs();
                moveTo(toSecond ? 1300 : 300);
                double velumbraAt = -1, floorAt = -1;
                TimeUntil(
                    [&] {
                        if (velumbraAt < 0 && covering(velumbra.window, covered))
                            velumbraAt = NowMs() - start;
                        if (floorAt < 0 && covering(floor.window, floorCovers))
                            floorAt = NowMs() - start;
                        return velumbraAt >= 0 && floorAt >= 0;
                    },
                    3000, start);
                follow.push_back(velumbraAt);
                floorFollow.push_back(floorAt);
            }
        }
        const Stats v = Summarise(follow), f = Summarise(floorFollow);
        bench::RatioRow(Format("%s: console moved to the other monitor to fitted there, median "
                               "(%d moves at random points of the tick), against the event floor",
                               mode.mode, 2 * trials),
                        bench::Ms(v.median), bench::Ms(f.median), Figure{}, Figure{}, 1.5);
        bench::RatioRow(
            Format("%s: console moved to the other monitor to fitted there, p99", mode.mode),
            bench::Ms(v.p99), bench::Ms(f.p99), Figure{}, Figure{}, 0);
        if (v.lost + f.lost > 0)
            bench::Print({Format("%s: moves that were never followed", mode.mode),
                          Format("%d", v.lost), Format("%d", f.lost), "", "", "", "", "0", "no"});
        velumbra.Stop();
    }
    floor.Stop();
}

// The idle cost of Velumbra started with each set of switches asked for,
// or of the modes: first with none, so that a mode is seen against a
// Velumbra as newly started as it.
void Modes(Bench& bench) {
    if (!bench.switches.empty()) {
        for (const std::string& switches : bench.switches) IdleWith(bench, switches.c_str());
        return;
    }
    for (const char* mode : {"", "/terminals", "/opacity=60", "/opacity=60 /fade=250", "/class=*",
                             "/class=*,velumbra_bench.exe /exclude=vlc.exe"})
        IdleWith(bench, mode);
    // Covering by monitor, it listens to the events of the console's
    // program: against a floor that does the same.
    for (const char* mode : {"/monitor=console", "/monitor=others"})
        IdleAgainstEventFloor(bench, mode, "/monitor");
}

void IdleHiddenAndShown(Bench& bench) {
    Idle(bench, "backdrop hidden, no console", AllAre(bench, false));
    Idle(bench, "console in front, backdrop shown", AllAre(bench, true));
}

struct Section {
    const char* name;
    void (*run)(Bench& bench);
    // Run with Velumbra, the floors and the bare window started side by
    // side; else on a desk of its own.
    bool sideBySide;
    // Only when asked for by name: it needs a screen of its own.
    bool onlyWhenAsked;
};

const Section kSections[] = {
    {"start-up", StartUp, false, false},
    {"reactions", Reactions, true, false},
    {"ticks", TickInterval, true, false},
    {"idle", IdleHiddenAndShown, true, false},
    {"memory", MemoryOverCycles, true, false},
    {"pass-calls", PassCalls, true, false},
    {"modes", Modes, true, false},
    {"dimming", Dimming, true, false},
    {"any-window", AnyWindow, true, false},
    {"pause-key", PauseKey, true, false},
    {"live", Live, true, false},
    {"events", Events, true, false},
    {"busy-desk", BusyDesk, true, false},
    {"group-desk", GroupDesk, true, false},
    {"keys", Keys, true, false},
    {"hide-show", HideThenShow, true, false},
    {"monitors", MonitorMoves, false, true},
};

// "--name value"'s value as a number of at least 1; fallback where it is
// missing or no number.
int NumberAfter(int& i, int argc, char** argv, int fallback) {
    if (i + 1 >= argc) return fallback;
    const int value = std::atoi(argv[++i]);
    return value >= 1 ? value : fallback;
}

}  // namespace

int main(int argc, char** argv) {
    // Run again as a desk of its own.
    if (argc == 2 && std::string(argv[1]) == "--busy-desk") return bench::RunBusyDesk();
    if (argc == 2 && std::string(argv[1]) == "--group-program") return bench::RunGroupProgram();
    auto bench = std::make_unique<Bench>();
    std::string samplesPath;
    std::vector<std::string> only;
    std::vector<std::string>* list = nullptr;  // what the words after --only or --switches fill
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--trials") {
            bench->trials = NumberAfter(i, argc, argv, bench->trials);
        } else if (word == "--idle-seconds") {
            bench->idleSeconds = NumberAfter(i, argc, argv, bench->idleSeconds);
        } else if (word == "--periods") {
            bench->periods = NumberAfter(i, argc, argv, bench->periods);
        } else if (word == "--cycles") {
            bench->cycles = NumberAfter(i, argc, argv, bench->cycles);
        } else if (word == "--samples" && i + 1 < argc) {
            samplesPath = DosPath(argv[++i]);
        } else if (word == "--only") {
            list = &only;
        } else if (word == "--switches") {
            list = &bench->switches;
        } else if (list != nullptr && word.rfind("--", 0) != 0) {
            list->push_back(word);
        } else {
            std::fprintf(stderr, "velumbra_bench: %s is not an option\n", word.c_str());
            return 2;
        }
    }
    std::vector<const Section*> chosen;
    for (const Section& section : kSections) {
        const bool named = std::find(only.begin(), only.end(), section.name) != only.end();
        if (only.empty() ? !section.onlyWhenAsked : named) chosen.push_back(&section);
    }
    for (const std::string& name : only)
        if (std::none_of(std::begin(kSections), std::end(kSections),
                         [&](const Section& section) { return name == section.name; })) {
            std::fprintf(stderr, "velumbra_bench: no section %s\n", name.c_str());
            return 2;
        }

    bench::PrintHeader();
    bool started = false;
    for (const Section* section : chosen) {
        if (section->sideBySide && !started) {
            if (!StartAll(*bench)) {
                std::fprintf(stderr, "velumbra.exe, a floor or the bare window did not start\n");
                return 1;
            }
            started = true;
        }
        section->run(*bench);
    }
    if (started) StopAll(*bench);
    if (!samplesPath.empty()) WriteSamples(*bench, samplesPath);
    return 0;
}
