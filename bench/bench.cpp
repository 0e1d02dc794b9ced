// Measures velumbra.exe under Wine against the floor (bench/floor.cpp, the
// least any program can do for the same job) and a bare window, all in one
// run, and prints the figures as rows of one Markdown table. Writes the
// reaction times for the picture. Asserts nothing about time.
//   velumbra_bench.exe TRIALS IDLE_SECONDS CYCLES [SAMPLES_FILE, a Unix path]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "pass_calls.h"
#include "toolkit.h"

using namespace e2e;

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
    double median = 0;
    double p90 = 0;
    double p99 = 0;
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

std::string Ms(double value) { return Format(value < 100 ? "%.2f ms" : "%.0f ms", value); }
std::string Ratio(double a, double b) { return b > 0 ? Format("%.2f", a / b) : "n/a"; }

void Row(const std::string& figure, const std::string& velumbra, const std::string& floor,
         const std::string& ratio, const std::string& bare, const std::string& goal,
         const std::string& met) {
    std::printf("| %s | %s | %s | %s | %s | %s | %s |\n", figure.c_str(), velumbra.c_str(),
                floor.c_str(), ratio.c_str(), bare.c_str(), goal.c_str(), met.c_str());
    std::fflush(stdout);
}

// A row against the floor, with a goal on the ratio (0: no goal).
void RatioRow(const std::string& figure, double velumbra, double floor, const std::string& bare,
              double goal) {
    const bool met = floor > 0 && velumbra <= goal * floor;
    Row(figure, Ms(velumbra), Ms(floor), Ratio(velumbra, floor), bare,
        goal > 0 ? Format("at most %.2g x floor", goal) : "", goal > 0 ? (met ? "yes" : "no") : "");
}

bool Shown(HWND window) { return IsWindowVisible(window) != 0; }

// A program under measurement, and how to ask it to show or hide.
struct Target {
    explicit Target(const char* targetName) : name(targetName) {}
    const char* name;
    Program program;
    HWND window = nullptr;
    std::function<void(bool show, HWND about)> ask;
    std::vector<double> show, hide;
};

HANDLE Open(DWORD pid) {
    return OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
}

void WriteSeries(std::FILE* file, const char* title, const Stats& stats) {
    std::fprintf(file, "# %s\n", title);
    const std::size_t n = stats.sorted.size();
    for (std::size_t i = 0; i < n; ++i)
        std::fprintf(file, "%.4f %.4f\n", stats.sorted[i], 100.0 * static_cast<double>(i + 1) / n);
    std::fprintf(file, "\n\n");
}

}  // namespace

int main(int argc, char** argv) {
    const int trials = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const int idleSeconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 60;
    const int cycles = argc > 3 ? std::max(1, std::atoi(argv[3])) : 1000;
    const std::string samplesPath = argc > 4 ? DosPath(argv[4]) : "";
    const int starts = std::min(20, std::max(3, trials / 10));
    const int timerTrials = std::min(20, trials);

    StandIn console("ConsoleWindowClass", "Console A", 300, 200, 400, 300);
    StandIn other("HarnessOther", "Other window", 700, 500, 250, 180);
    const std::string velumbraPath = VelumbraPath();
    const std::string floorPath = BesideHarness("bench_floor.exe");
    const std::string barePath = BesideHarness("bench_baseline.exe");

    // 1. Start-up: from process creation to the backdrop shown behind the
    // console in front, and a second start that ends at once. ------------
    {
        std::vector<double> velumbraUp, floorUp, velumbraSecond, floorSecond;
        for (int i = 0; i < starts; ++i) {
            console.Activate();
            for (int which = 0; which < 2; ++which) {
                const char* caption = which == 0 ? kCaption : "VelumbraFloor";
                Program program;
                const double started = NowMs();
                program.Start(which == 0 ? velumbraPath : floorPath, "");
                HWND window = nullptr;
                const double up = TimeUntil(
                    [&] {
                        if (window == nullptr) window = FindWindowA(nullptr, caption);
                        return window != nullptr && Shown(window);
                    },
                    5000, started);
                (which == 0 ? velumbraUp : floorUp).push_back(up);
                if (window) PostMessageA(window, WM_CLOSE, 0, 0);
                program.WaitExit(3000);
            }
        }
        other.Activate();
        Program running;
        running.Start(velumbraPath, "");
        HWND backdrop = WaitBackdrop(running.Pid(), 5000);
        for (int i = 0; i < starts && backdrop != nullptr; ++i) {
            for (int which = 0; which < 2; ++which) {
                Program second;
                const double started = NowMs();
                second.Start(which == 0 ? velumbraPath : floorPath, which == 0 ? "" : "/end");
                const double ended = second.WaitExit(5000) ? NowMs() - started : -1;
                (which == 0 ? velumbraSecond : floorSecond).push_back(ended);
            }
        }
        if (backdrop) PostMessageA(backdrop, WM_CLOSE, 0, 0);
        running.WaitExit(3000);
        const Stats vu = Summarise(velumbraUp), fu = Summarise(floorUp);
        const Stats vs = Summarise(velumbraSecond), fs = Summarise(floorSecond);
        RatioRow(Format("start with a console in front to shown, median (%d starts)", starts),
                 vu.median, fu.median, "", 1.2);
        RatioRow("start with a console in front to shown, p90", vu.p90, fu.p90, "", 0);
        Row(Format("second start while one runs, to its end, median (%d starts)", starts),
            Ms(vs.median), Ms(fs.median) + " (ends at once)", Ratio(vs.median, fs.median), "", "",
            "");
        if (vu.lost + fu.lost + vs.lost + fs.lost > 0)
            Row("starts that never came up or ended", Format("%d", vu.lost + vs.lost),
                Format("%d", fu.lost + fs.lost), "", "", "0", "no");
    }

    // The long-running programs, side by side: Velumbra, the floor, the
    // floor with Velumbra's design added step by step, and the bare window.
    other.Activate();
    Target velumbra("velumbra"), floor("floor"), twin("a second floor"),
        posted("floor, request posted"), passedOn("floor, request posted and passed on"),
        bare("bare window");
    const std::string postedPath = BesideHarness("bench_floor_posted.exe");
    const std::string passedOnPath = BesideHarness("bench_floor_passed_on.exe");
    // A second floor, as a file of its own so that /proc tells the two
    // apart: how far the same program differs from itself in one run.
    const std::string twinPath = BesideHarness("bench_floor_twin.exe");
    CopyFileA(floorPath.c_str(), twinPath.c_str(), FALSE);
    velumbra.program.Start(velumbraPath, "");
    velumbra.window = WaitBackdrop(velumbra.program.Pid(), 5000);
    floor.program.Start(floorPath, "");
    floor.window = WaitCaptioned("VelumbraFloor", floor.program.Pid(), 5000);
    twin.program.Start(twinPath, "");
    twin.window = WaitCaptioned("VelumbraFloor", twin.program.Pid(), 5000);
    posted.program.Start(postedPath, "");
    posted.window = WaitCaptioned("VelumbraFloorPosted", posted.program.Pid(), 5000);
    passedOn.program.Start(passedOnPath, "");
    passedOn.window = WaitCaptioned("VelumbraFloorPassedOn", passedOn.program.Pid(), 5000);
    bare.program.Start(barePath, "");
    bare.window = WaitCaptioned("VelumbraBaseline", bare.program.Pid(), 5000);
    if (!velumbra.window || !floor.window || !twin.window || !posted.window || !passedOn.window ||
        !bare.window) {
        std::fprintf(stderr, "velumbra.exe, a floor or the bare window did not start\n");
        return 1;
    }
    const UINT toggle = RegisterWindowMessageA("VelumbraBaselineToggle");
    auto notify = [](Target& target) {
        target.ask = [&target](bool, HWND about) { Notify(target.window, 4, about); };
    };
    for (Target* target : {&velumbra, &floor, &twin, &posted, &passedOn}) notify(*target);
    bare.ask = [&](bool show, HWND) { PostMessageA(bare.window, toggle, show ? 1 : 0, 0); };
    Target* targets[] = {&velumbra, &floor, &twin, &posted, &passedOn, &bare};

    // 2. Reaction to a notification, the trials of the four interleaved so
    // that the machine's jitter falls on each alike. ---------------------
    for (int i = 0; i < trials; ++i) {
        for (Target* target : targets) {
            console.Activate();
            const double showStart = NowMs();
            target->ask(true, console.hwnd());
            target->show.push_back(
                TimeUntil([&] { return Shown(target->window); }, 2000, showStart));
            other.Activate();
            const double hideStart = NowMs();
            target->ask(false, other.hwnd());
            target->hide.push_back(
                TimeUntil([&] { return !Shown(target->window); }, 2000, hideStart));
        }
    }
    const Stats vs = Summarise(velumbra.show), fs = Summarise(floor.show),
                ts = Summarise(twin.show), ps = Summarise(posted.show),
                os1 = Summarise(passedOn.show), bs = Summarise(bare.show);
    const Stats vh = Summarise(velumbra.hide), fh = Summarise(floor.hide),
                th = Summarise(twin.hide), ph = Summarise(posted.hide),
                oh = Summarise(passedOn.hide), bh = Summarise(bare.hide);
    struct ReactionRow {
        const char* what;
        double Stats::*figure;
        double goal;
    };
    const ReactionRow reactionRows[] = {
        {"median", &Stats::median, 1.2}, {"p90", &Stats::p90, 0}, {"p99", &Stats::p99, 1.5}};
    for (int kind = 0; kind < 2; ++kind) {
        const char* what = kind == 0 ? "show" : "hide";
        const Stats& v = kind == 0 ? vs : vh;
        const Stats& f = kind == 0 ? fs : fh;
        const Stats& b = kind == 0 ? bs : bh;
        for (const ReactionRow& row : reactionRows) {
            RatioRow(Format("%s on notification, %s (%d trials)", what, row.what, trials),
                     v.*row.figure, f.*row.figure, Ms(b.*row.figure), row.goal);
        }
        // What Velumbra's design adds, step by step: the floor with the
        // request posted, then also passed on by a second window procedure.
        const struct {
            const char* step;
            const Stats& stats;
        } steps[] = {{"the floor with the request posted", kind == 0 ? ps : ph},
                     {"the floor with the request posted and every message passed on",
                      kind == 0 ? os1 : oh}};
        for (const auto& step : steps) {
            Row(Format("%s on notification, median / p99, against %s", what, step.step),
                Ms(v.median) + " / " + Ms(v.p99),
                Ms(step.stats.median) + " / " + Ms(step.stats.p99),
                Ratio(v.median, step.stats.median) + " / " + Ratio(v.p99, step.stats.p99), "", "",
                "");
        }
        const Stats& t = kind == 0 ? ts : th;
        Row(Format("%s on notification, median / p99, of a second floor (the spread of the "
                   "measurement itself)",
                   what),
            Ms(t.median) + " / " + Ms(t.p99), Ms(f.median) + " / " + Ms(f.p99),
            Ratio(t.median, f.median) + " / " + Ratio(t.p99, f.p99), "", "", "");
    }
    int lost = 0;
    for (const Stats* stats : {&vs, &fs, &ts, &ps, &os1, &bs, &vh, &fh, &th, &ph, &oh, &bh})
        lost += stats->lost;
    if (lost > 0) Row("reactions that never came", Format("%d", lost), "", "", "", "0", "no");

    // The floor with a posted request has served: ticks are the same for it
    // as for the floor.
    PostMessageA(posted.window, WM_CLOSE, 0, 0);
    posted.program.WaitExit(3000);

    // 3. The timer alone: the interval between two ticks as seen from
    // outside, a show caught at one tick and the hide at the next. -------
    {
        std::vector<double> velumbraTicks, floorTicks;
        for (int i = 0; i < timerTrials; ++i) {
            console.Activate();
            double start = NowMs();
            double v = -1, f = -1;
            TimeUntil(
                [&] {
                    if (v < 0 && Shown(velumbra.window)) v = NowMs();
                    if (f < 0 && Shown(floor.window)) f = NowMs();
                    return v >= 0 && f >= 0;
                },
                2500, start);
            other.Activate();
            start = NowMs();
            double vHidden = -1, fHidden = -1;
            TimeUntil(
                [&] {
                    if (vHidden < 0 && !Shown(velumbra.window)) vHidden = NowMs();
                    if (fHidden < 0 && !Shown(floor.window)) fHidden = NowMs();
                    return vHidden >= 0 && fHidden >= 0;
                },
                2500, start);
            velumbraTicks.push_back(v >= 0 && vHidden >= 0 ? vHidden - v : -1);
            floorTicks.push_back(f >= 0 && fHidden >= 0 ? fHidden - f : -1);
        }
        const Stats v = Summarise(velumbraTicks), f = Summarise(floorTicks);
        Row(Format("interval between two ticks, seen from outside, median (%d trials)",
                   timerTrials),
            Ms(v.median), Ms(f.median), Ratio(v.median, f.median), "", "", "");
    }

    // 4. Idle cost: CPU time of each thread, from /proc (Wine's
    // GetProcessTimes does not answer for another process). -------------
    double defaultShownMs = 0;
    // Velumbra, the floor, the floor with every message passed on (what a
    // tick costs more through Velumbra's hook) and the bare window, side by
    // side over the same seconds.
    auto idle = [&](const std::string& what, bool shown, double* velumbraMs) {
        (shown ? console : other).Activate();
        for (Target* target : {&velumbra, &floor, &twin, &passedOn})
            target->ask(shown, (shown ? console : other).hwnd());
        bare.ask(false, nullptr);
        Pause(1500);
        const std::string vp = UnixProcFor(velumbraPath.c_str());
        const std::string fp = UnixProcFor(floorPath.c_str());
        const std::string op = UnixProcFor(passedOnPath.c_str());
        const std::string tp = UnixProcFor(twinPath.c_str());
        const std::string bp = UnixProcFor(barePath.c_str());
        const std::string figure = Format("CPU time over %d s, %s", idleSeconds, what.c_str());
        if (vp.empty() || fp.empty() || op.empty() || tp.empty() || bp.empty()) {
            Row(figure, "process not found in /proc", "", "", "", "at most 1.05 x floor", "no");
            return;
        }
        const double v0 = CpuMs(vp), f0 = CpuMs(fp), o0 = CpuMs(op), t0 = CpuMs(tp), b0 = CpuMs(bp);
        // Sleep, not a pumping wait: the harness's own polling must not
        // compete with what is measured.
        Sleep(static_cast<DWORD>(idleSeconds) * 1000);
        const double v = CpuMs(vp) - v0, f = CpuMs(fp) - f0, o = CpuMs(op) - o0, t = CpuMs(tp) - t0,
                     b = CpuMs(bp) - b0;
        std::string shownFigure = Format("%.1f ms", v);
        if (velumbraMs == nullptr)
            shownFigure += Format(" (%.2f x the default)", v / defaultShownMs);
        else
            *velumbraMs = v;
        Row(figure, shownFigure, Format("%.1f ms", f), Ratio(v, f), Format("%.1f ms", b),
            "at most 1.05 x floor", f > 0 && v <= 1.05 * f ? "yes" : "no");
        Row(figure + ", against the floor with every message passed on", Format("%.1f ms", v),
            Format("%.1f ms", o), Ratio(v, o), "", "", "");
        Row(figure + ", of a second floor (the spread of the measurement itself)",
            Format("%.1f ms", t), Format("%.1f ms", f), Ratio(t, f), "", "", "");
    };
    double defaultHiddenMs = 0;
    idle("backdrop hidden, no console", false, &defaultHiddenMs);
    idle("console in front, backdrop shown", true, &defaultShownMs);

    // 5. Memory over show/hide cycles, both programs in turn. -----------
    {
        HANDLE velumbraProcess = Open(velumbra.program.Pid());
        HANDLE floorProcess = Open(floor.program.Pid());
        const double cycleStart = NowMs();
        Memory at100{};
        for (int i = 1; i <= cycles; ++i) {
            for (Target* target : {&velumbra, &floor}) {
                console.Activate();
                Notify(target->window, 4, console.hwnd());
                TimeUntil([&] { return Shown(target->window); }, 2000);
                other.Activate();
                Notify(target->window, 4, other.hwnd());
                TimeUntil([&] { return !Shown(target->window); }, 2000);
            }
            if (i == std::min(100, cycles)) at100 = MemoryOf(velumbraProcess);
        }
        const Memory atEnd = MemoryOf(velumbraProcess);
        const Memory floorEnd = MemoryOf(floorProcess);
        Row(Format("peak resident memory after %d show/hide cycles (%.0f s)", cycles,
                   (NowMs() - cycleStart) / 1000.0),
            Format("%.0f KiB", atEnd.peakKb), Format("%.0f KiB", floorEnd.peakKb),
            Ratio(atEnd.peakKb, floorEnd.peakKb), "", "at most 1.05 x floor",
            floorEnd.peakKb > 0 && atEnd.peakKb <= 1.05 * floorEnd.peakKb ? "yes" : "no");
        Row(Format("resident memory at cycle %d and %d", std::min(100, cycles), cycles),
            Format("%.0f / %.0f KiB", at100.workingKb, atEnd.workingKb), "", "", "", "no growth",
            atEnd.workingKb <= at100.workingKb ? "yes" : "no");
        const DWORD counts =
            at100.gdi + at100.user + at100.handles + atEnd.gdi + atEnd.user + atEnd.handles;
        Row(Format("GDI / USER objects, handles at cycle %d and %d", std::min(100, cycles), cycles),
            counts == 0 ? "not measurable here (Wine answers 0 for another process)"
                        : Format("%lu/%lu/%lu, %lu/%lu/%lu", at100.gdi, at100.user, at100.handles,
                                 atEnd.gdi, atEnd.user, atEnd.handles),
            "", "", "", "no growth",
            counts == 0 ? "n/a"
            : atEnd.gdi <= at100.gdi && atEnd.user <= at100.user && atEnd.handles <= at100.handles
                ? "yes"
                : "no");
        CloseHandle(velumbraProcess);
        CloseHandle(floorProcess);
    }

    // 6. The modes: the calls of a pass that changes nothing, and the idle
    // cost with the backdrop shown, against the default. -----------------
    for (const bench::PassCalls& pass : bench::CountPassCalls()) {
        Row("calls in a tracking pass that changes nothing, " + pass.mode,
            Format("%u (%s)", unsigned(pass.count), pass.calls.c_str()), "4 (the same four reads)",
            Ratio(static_cast<double>(pass.count), 4), "", "no change",
            pass.changes == 0 ? "yes" : "no");
    }
    // What each read of a pass costs under Wine, timed one by one in this
    // process: a pass is these calls and hardly anything besides.
    {
        char name[260];
        HWND console_ = console.hwnd();
        HWND backdrop = velumbra.window;
        const struct {
            const char* call;
            std::function<void()> once;
        } reads[] = {
            {"GetForegroundWindow", [] { GetForegroundWindow(); }},
            {"GetClassNameA", [&] { GetClassNameA(console_, name, sizeof name); }},
            {"IsIconic", [&] { IsIconic(console_); }},
            {"IsWindowVisible (Visible)", [&] { IsWindowVisible(backdrop); }},
            {"MonitorFromWindow (/monitor=console only)",
             [&] { MonitorFromWindow(console_, MONITOR_DEFAULTTONEAREST); }},
        };
        constexpr int kCalls = 20000;
        for (const auto& read : reads) {
            const double start = NowMs();
            for (int i = 0; i < kCalls; ++i) read.once();
            const double perCallUs = (NowMs() - start) * 1000.0 / kCalls;
            Row(Format("one %s, mean of %d calls in the harness", read.call, kCalls),
                Format("%.2f us", perCallUs), "", "", "", "", "");
        }
    }
    for (const char* mode : {"/terminals", "/monitor=console"}) {
        PostMessageA(velumbra.window, WM_CLOSE, 0, 0);
        velumbra.program.WaitExit(3000);
        Program modeProgram;
        modeProgram.Start(velumbraPath, mode);
        velumbra.window = WaitBackdrop(modeProgram.Pid(), 5000);
        idle(Format("console in front, backdrop shown, %s", mode), true, nullptr);
        PostMessageA(velumbra.window, WM_CLOSE, 0, 0);
        modeProgram.WaitExit(3000);
    }

    for (Target* target : {&floor, &twin, &passedOn, &bare}) {
        PostMessageA(target->window, WM_CLOSE, 0, 0);
        target->program.WaitExit(3000);
    }

    if (!samplesPath.empty()) {
        if (std::FILE* file = std::fopen(samplesPath.c_str(), "w")) {
            WriteSeries(file, "velumbra, show", vs);
            WriteSeries(file, "floor, show", fs);
            WriteSeries(file, "bare window, show", bs);
            WriteSeries(file, "velumbra, hide", vh);
            WriteSeries(file, "floor, hide", fh);
            WriteSeries(file, "bare window, hide", bh);
            std::fclose(file);
        }
    }
    return 0;
}
