// Floods of messages, of every kind the backdrop reads, leave it working.
#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

namespace {

// A small generator of its own, so every run floods with the same values.
struct Random {
    unsigned state = 12345;
    unsigned Next() {
        state = state * 1103515245u + 12345u;
        return state >> 8;
    }
};

// Posts, waiting for room when the queue is full; returns the posts that
// never found room.
int PostPatiently(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (PostMessageA(window, message, wParam, lParam)) return 0;
        Sleep(5);
    }
    return 1;
}

// True once the process has been all but idle for a while: under 2 ms of
// CPU in each of three 100 ms spells (working off a backlog takes nearly all
// of each spell; Wine's own threads take a little even when idle).
bool WaitQuiet(const std::string& proc, DWORD limitMs) {
    double last = CpuMs(proc);
    int quietSpells = 0;
    return WaitFor(
        [&] {
            Pause(100);
            const double now = CpuMs(proc);
            quietSpells = now - last < 2.0 ? quietSpells + 1 : 0;
            last = now;
            return quietSpells >= 3;
        },
        limitMs);
}

bool Responsive(HWND window) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &result) != 0;
}

}  // namespace

int GroupFlood(const GroupArguments&) {
    Report report("message floods");
    Desk desk;
    desk.other.Activate();
    Velumbra velumbra;
    if (!StartedOrReported(report, velumbra)) return report.Finish();
    const UINT shell = ShellHookMessage();
    const std::string proc = UnixProcFor(VelumbraPath().c_str());
    Random random;
    const HWND handles[] = {nullptr, desk.console.hwnd(), desk.other.hwnd(), velumbra.backdrop};
    struct Flood {
        const char* what;
        UINT message;
    };
    for (const Flood& flood :
         {Flood{"\"SHELLHOOK\" with every code and random handles", shell},
          Flood{"WM_KEYDOWN", WM_KEYDOWN}, Flood{"WM_MOUSEMOVE", WM_MOUSEMOVE}}) {
        int dropped = 0;
        for (int i = 0; i < 10000; ++i) {
            // Shown and hidden in turn while the flood goes on.
            if (i % 1000 == 0) ((i / 1000) % 2 ? desk.other : desk.console).Activate();
            const unsigned r = random.Next();
            WPARAM wParam = r & 0xFFFF;
            LPARAM lParam = static_cast<LPARAM>(random.Next());
            if (flood.message == shell && (r & 0x30000) != 0)
                lParam = reinterpret_cast<LPARAM>(handles[(r >> 18) & 3]);
            if (flood.message == shell && (r & 0x300000) == 0) wParam = (r >> 22) & 1 ? 4 : 0x8004;
            dropped += PostPatiently(velumbra.backdrop, flood.message, wParam, lParam);
            if (i % 200 == 0) Pause(1);
        }
        // Posting outruns the handling: wait until the backlog is worked off,
        // seen as the process's CPU time standing still.
        const DWORD flooded = GetTickCount();
        const bool drained = !proc.empty() && WaitQuiet(proc, 30000);
        report.Check(Format("10000 x %s: backlog handled, still responsive", flood.what),
                     drained && velumbra.program.Running() && Responsive(velumbra.backdrop),
                     Format("%d posts found no room; backlog handled in %lu ms (%s)", dropped,
                            GetTickCount() - flooded,
                            proc.empty() ? "process not found in /proc" : proc.c_str()));
        report.Check(Format("10000 x %s: still tracks correctly", flood.what),
                     TracksCorrectly(desk, velumbra));
    }
    DWORD code = 99;
    const bool ended = velumbra.Close(&code);
    report.Check("ends with status 0 afterwards", ended && code == 0, Format("status %lu", code));
    return report.Finish();
}

namespace {
const GroupRegistration registered("flood", "", GroupFlood);
}  // namespace

}  // namespace e2e
