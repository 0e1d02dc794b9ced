// The backdrop window as the load leaves it, and the first tracking pass
// that the load asks for.
#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

int GroupLoad(const GroupArguments&) {
    Report report("load");
    Desk desk;
    {
        // No console in front: neither the load's own request nor a tick
        // may show it.
        desk.other.Activate();
        Velumbra velumbra;
        if (!StartedOrReported(report, velumbra, "", "window \"VelumbraBlackWindow\" exists"))
            return report.Finish();
        char caption[64] = "";
        GetWindowTextA(velumbra.backdrop, caption, sizeof caption);
        DWORD owner = 0;
        GetWindowThreadProcessId(velumbra.backdrop, &owner);
        report.Check("window \"VelumbraBlackWindow\" exists after the start: its own, top-level",
                     IsWindow(velumbra.backdrop) && std::string(caption) == kCaption &&
                         owner == velumbra.program.Pid() &&
                         GetParent(velumbra.backdrop) == nullptr &&
                         GetAncestor(velumbra.backdrop, GA_ROOT) == velumbra.backdrop,
                     Format("caption \"%s\", process %lu", caption, owner));
        report.Check("hidden after the load, with no console in front",
                     !velumbra.WaitVisible(true, kTick + 500));
        const std::string className = ClassNameOf(velumbra.backdrop);
        report.Check("class name holds no \"Main\"", className.find("Main") == std::string::npos,
                     className);
        const LONG style = GetWindowLongA(velumbra.backdrop, GWL_STYLE);
        const LONG exStyle = GetWindowLongA(velumbra.backdrop, GWL_EXSTYLE);
        report.Check("no border or caption bar",
                     (style & (WS_CAPTION | WS_THICKFRAME | WS_BORDER)) == 0 && (style & WS_POPUP));
        report.Check("no taskbar button or switcher entry (tool window, no owner)",
                     (exStyle & WS_EX_TOOLWINDOW) && (exStyle & WS_EX_APPWINDOW) == 0);
        report.Check("input enabled", IsWindowEnabled(velumbra.backdrop) != 0);
        velumbra.Close();
    }
    {
        // A console in front: the request at load shows it long before the
        // first tick, which comes a whole interval after the load. A start
        // that a loaded machine slowed too much to tell is tried again.
        desk.console.Activate();
        DWORD took = 0;
        bool behind = false;
        bool black = false;
        std::string detail;
        const int attempts = Arrange([&] {
            Velumbra velumbra;
            if (!velumbra.Start()) return false;
            const DWORD loaded = GetTickCount();
            const bool shown = velumbra.WaitVisible(true, 3 * kTick);
            took = GetTickCount() - loaded;
            behind = shown && BehindAndCovering(desk.console.hwnd(), velumbra.backdrop);
            black = shown && RepaintsWith(velumbra, 0, &detail);
            velumbra.Close();
            return shown && took < kTick - 200;
        });
        report.Check("started with a console in front: shown at once, before the first tick",
                     attempts != 0 && behind,
                     Format("%lu ms after its window appeared; %d attempts", took, attempts));
        report.Check("paints itself black", attempts != 0 && black, detail);
    }
    return report.Finish();
}

namespace {
const GroupRegistration registered("load", "", GroupLoad);
}  // namespace

}  // namespace e2e
