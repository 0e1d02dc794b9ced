// Measures velumbra.exe under Wine side by side with a baseline in the same
// run, and prints the figures as rows of one Markdown table. It asserts
// nothing about time.
//   velumbra_bench.exe [TRIALS [IDLE_SECONDS [CYCLES]]]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "support.h"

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

// Pumps and polls as fast as it can: the figure is the reaction, not the poll.
double TimeUntil(bool (*condition)(HWND), HWND window, double limitMs) {
    const double start = NowMs();
    for (;;) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        if (condition(window)) return NowMs() - start;
        if (NowMs() - start > limitMs) return -1;
        SwitchToThread();
    }
}

bool IsShown(HWND window) { return IsWindowVisible(window) != 0; }
bool IsHidden(HWND window) { return IsWindowVisible(window) == 0; }

struct Stats {
    double median = 0;
    double p99 = 0;
    int lost = 0;
};

Stats Summarise(std::vector<double> samples) {
    Stats stats;
    std::vector<double> kept;
    for (double sample : samples) {
        if (sample < 0)
            ++stats.lost;
        else
            kept.push_back(sample);
    }
    if (kept.empty()) return stats;
    std::sort(kept.begin(), kept.end());
    stats.median = kept[kept.size() / 2];
    stats.p99 = kept[std::min(kept.size() - 1, (kept.size() * 99) / 100)];
    return stats;
}

void Row(const std::string& figure, const std::string& velumbra, const std::string& baseline,
         const std::string& ratio, const std::string& goal, const std::string& met) {
    std::printf("| %s | %s | %s | %s | %s | %s |\n", figure.c_str(), velumbra.c_str(),
                baseline.c_str(), ratio.c_str(), goal.c_str(), met.c_str());
    std::fflush(stdout);
}

std::string Ratio(double a, double b) { return b > 0 ? Format("%.2f", a / b) : "n/a"; }

HANDLE Open(DWORD pid) {
    return OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
}

}  // namespace

int main(int argc, char** argv) {
    const int trials = argc > 1 ? std::atoi(argv[1]) : 200;
    const int idleSeconds = argc > 2 ? std::atoi(argv[2]) : 60;
    const int cycles = argc > 3 ? std::atoi(argv[3]) : 1000;

    StandIn console("ConsoleWindowClass", "Console A", 300, 200, 400, 300);
    StandIn other("HarnessOther", "Other window", 700, 500, 250, 180);
    other.Activate();

    Program velumbra;
    velumbra.Start(VelumbraPath(), "");
    HWND backdrop = WaitBackdrop(velumbra.Pid(), 5000);
    Program baseline;
    std::string baselinePath = VelumbraPath();
    baselinePath.replace(baselinePath.size() - 12, 12, "bench_baseline.exe");
    baseline.Start(baselinePath, "");
    HWND bare = nullptr;
    WaitFor([&] { return (bare = FindWindowA("VelumbraBaseline", nullptr)) != nullptr; }, 5000);
    if (backdrop == nullptr || bare == nullptr) {
        std::fprintf(stderr, "velumbra.exe or the baseline did not start\n");
        return 1;
    }
    const UINT toggle = RegisterWindowMessageA("VelumbraBaselineToggle");

    // 1. Reaction ---------------------------------------------------------
    std::vector<double> hookShow, hookHide, timerShow, timerHide, bareShow, bareHide;
    for (int i = 0; i < trials; ++i) {
        console.Activate();
        Notify(backdrop, 4, console.hwnd());
        hookShow.push_back(TimeUntil(IsShown, backdrop, 2000));
        other.Activate();
        Notify(backdrop, 4, other.hwnd());
        hookHide.push_back(TimeUntil(IsHidden, backdrop, 2000));

        PostMessageA(bare, toggle, 1, 0);
        bareShow.push_back(TimeUntil(IsShown, bare, 2000));
        PostMessageA(bare, toggle, 0, 0);
        bareHide.push_back(TimeUntil(IsHidden, bare, 2000));
    }
    for (int i = 0; i < trials; ++i) {
        console.Activate();
        timerShow.push_back(TimeUntil(IsShown, backdrop, 2500));
        other.Activate();
        timerHide.push_back(TimeUntil(IsHidden, backdrop, 2500));
    }
    const Stats hs = Summarise(hookShow), hh = Summarise(hookHide), ts = Summarise(timerShow),
                th = Summarise(timerHide), bs = Summarise(bareShow), bh = Summarise(bareHide);
    Row(Format("show on notification, median (%d trials)", trials), Format("%.2f ms", hs.median),
        Format("%.2f ms (bare window)", bs.median), Ratio(hs.median, bs.median), "", "");
    Row("show on notification, p99", Format("%.2f ms", hs.p99),
        Format("%.2f ms (bare window)", bs.p99), Ratio(hs.p99, bs.p99), "under 8 ms",
        hs.p99 < 8 && hs.lost == 0 ? "yes" : "no");
    Row(Format("show on the timer alone, median (%d trials)", trials), Format("%.1f ms", ts.median),
        Format("%.2f ms (notification)", hs.median), Ratio(ts.median, hs.median),
        "timer/notification at least 100", ts.median >= 100 * hs.median ? "yes" : "no");
    Row("show on the timer alone, p99", Format("%.1f ms", ts.p99), "", "", "", "");
    Row("hide on notification, median", Format("%.2f ms", hh.median),
        Format("%.2f ms (bare window)", bh.median), Ratio(hh.median, bh.median), "", "");
    Row("hide on notification, p99", Format("%.2f ms", hh.p99),
        Format("%.2f ms (bare window)", bh.p99), Ratio(hh.p99, bh.p99), "under 8 ms",
        hh.p99 < 8 && hh.lost == 0 ? "yes" : "no");
    Row("hide on the timer alone, median", Format("%.1f ms", th.median),
        Format("%.2f ms (notification)", hh.median), Ratio(th.median, hh.median),
        "timer/notification at least 100", th.median >= 100 * hh.median ? "yes" : "no");
    if (hs.lost + hh.lost + ts.lost + th.lost > 0)
        Row("reactions that never came", Format("%d", hs.lost + hh.lost + ts.lost + th.lost), "",
            "", "0", "no");

    // 2. Idle cost ----------------------------------------------------------
    HANDLE velumbraProcess = Open(velumbra.Pid());
    HANDLE baselineProcess = Open(baseline.Pid());
    PostMessageA(bare, toggle, 0, 0);
    const std::string velumbraProc = UnixProcFor(VelumbraPath().c_str());
    const std::string baselineProc = UnixProcFor(baselinePath.c_str());
    for (int shown = 0; shown < 2; ++shown) {
        (shown ? console : other).Activate();
        PostMessageA(backdrop, WM_KEYDOWN, 0, 0);
        Pause(1500);
        const double v0 = CpuMs(velumbraProc), b0 = CpuMs(baselineProc);
        // Sleep, not a pumping wait: the harness's own polling must not
        // compete with what is measured.
        Sleep(static_cast<DWORD>(idleSeconds) * 1000);
        const double v = CpuMs(velumbraProc) - v0, b = CpuMs(baselineProc) - b0;
        if (velumbraProc.empty() || baselineProc.empty()) {
            Row("CPU time", "process not found in /proc", "", "", "", "n/a");
            continue;
        }
        Row(Format("CPU time over %d s, %s", idleSeconds,
                   shown ? "console in front, backdrop shown" : "backdrop hidden, no console"),
            Format("%.1f ms", v), Format("%.1f ms", b), Ratio(v, b), "at most 1.2 x baseline",
            v <= 1.2 * b ? "yes" : "no");
    }

    // 3. Memory over show/hide cycles ---------------------------------------
    const double cycleStart = NowMs();
    Memory at100{};
    for (int i = 1; i <= cycles; ++i) {
        console.Activate();
        Notify(backdrop, 4, console.hwnd());
        TimeUntil(IsShown, backdrop, 2000);
        other.Activate();
        Notify(backdrop, 4, other.hwnd());
        TimeUntil(IsHidden, backdrop, 2000);
        if (i == std::min(100, cycles)) at100 = MemoryOf(velumbraProcess);
    }
    const Memory atEnd = MemoryOf(velumbraProcess);
    const Memory bareEnd = MemoryOf(baselineProcess);
    Row(Format("peak resident memory after %d show/hide cycles (%.0f s)", cycles,
               (NowMs() - cycleStart) / 1000.0),
        Format("%.0f KiB", atEnd.peakKb), Format("%.0f KiB", bareEnd.peakKb),
        Ratio(atEnd.peakKb, bareEnd.peakKb), "at most 1.1 x baseline",
        atEnd.peakKb <= 1.1 * bareEnd.peakKb ? "yes" : "no");
    Row(Format("resident memory at cycle 100 and %d", cycles),
        Format("%.0f / %.0f KiB", at100.workingKb, atEnd.workingKb), "", "", "no growth",
        atEnd.workingKb <= at100.workingKb ? "yes" : "no");
    Row(Format("GDI / USER objects, handles at cycle 100 and %d", cycles),
        Format("%lu/%lu/%lu, %lu/%lu/%lu", at100.gdi, at100.user, at100.handles, atEnd.gdi,
               atEnd.user, atEnd.handles),
        Format("%lu/%lu/%lu", bareEnd.gdi, bareEnd.user, bareEnd.handles), "", "no growth",
        atEnd.gdi <= at100.gdi && atEnd.user <= at100.user && atEnd.handles <= at100.handles
            ? "yes"
            : "no");

    CloseHandle(velumbraProcess);
    CloseHandle(baselineProcess);
    PostMessageA(backdrop, WM_CLOSE, 0, 0);
    velumbra.WaitExit(3000);
    PostMessageA(bare, WM_CLOSE, 0, 0);
    baseline.WaitExit(3000);
    return 0;
}
