// A display change while the backdrop is shown fits it at once to what it
// must cover now, where it lies in z-order; a hidden one is fitted at its
// next show. The real change is made in Wine's virtual desktop, whose size a
// program can change (the plain X screen here has one size only).
#include <cstdio>

#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

namespace {

constexpr const char kInside[] = "--inside";

bool CoversArea(HWND window, int width, int height, std::string* seen) {
    return Covers(window, RECT{0, 0, width, height}, seen);
}

bool ChangeDisplayTo(int width, int height) {
    if (width == 0) return ChangeDisplaySettingsA(nullptr, 0) == DISP_CHANGE_SUCCESSFUL;
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    mode.dmPelsWidth = static_cast<DWORD>(width);
    mode.dmPelsHeight = static_cast<DWORD>(height);
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    return ChangeDisplaySettingsA(&mode, 0) == DISP_CHANGE_SUCCESSFUL;
}

void MoveFromOutside(HWND window) {
    SetWindowPos(window, nullptr, 0, 0, 640, 480, SWP_NOZORDER | SWP_NOACTIVATE);
}

// On the X screen: a WM_DISPLAYCHANGE sent as the system sends it, to a
// backdrop put out of place from outside first.
void SentDisplayChange(Report& report) {
    Desk desk;
    desk.console.Activate();
    Velumbra velumbra;
    if (!StartedOrReported(report, velumbra)) return;
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    const LPARAM size = MAKELPARAM(width, height);
    DWORD_PTR result = 0;
    std::string seen;

    const bool shown = velumbra.WaitVisible(true, 3 * kTick);
    MoveFromOutside(velumbra.backdrop);
    const bool moved =
        WaitFor([&] { return CoversArea(velumbra.backdrop, 640, 480, &seen); }, 2000);
    SendMessageTimeoutA(velumbra.backdrop, WM_DISPLAYCHANGE, 32, size, SMTO_ABORTIFHUNG, 3000,
                        &result);
    const bool fitted =
        WaitFor([&] { return CoversArea(velumbra.backdrop, width, height, &seen); }, 2000);
    report.Check("WM_DISPLAYCHANGE while shown: fitted to the screen at once, behind the console",
                 shown && moved && fitted && velumbra.Visible() &&
                     GetWindow(desk.console.hwnd(), GW_HWNDNEXT) == velumbra.backdrop &&
                     GetForegroundWindow() == desk.console.hwnd(),
                 seen);

    desk.other.Activate();
    velumbra.Pass();
    const bool hidden = velumbra.WaitVisible(false, 2000);
    MoveFromOutside(velumbra.backdrop);
    WaitFor([&] { return CoversArea(velumbra.backdrop, 640, 480, &seen); }, 2000);
    SendMessageTimeoutA(velumbra.backdrop, WM_DISPLAYCHANGE, 32, size, SMTO_ABORTIFHUNG, 3000,
                        &result);
    const bool untouched =
        !WaitFor([&] { return !CoversArea(velumbra.backdrop, 640, 480, &seen); }, 500) &&
        !velumbra.Visible();
    desk.console.Activate();
    velumbra.Pass();
    const bool fittedAtShow =
        velumbra.WaitVisible(true, 2000) && CoversArea(velumbra.backdrop, width, height, &seen);
    report.Check("WM_DISPLAYCHANGE while hidden: left hidden, fitted at its next show",
                 hidden && untouched && fittedAtShow, seen);
    velumbra.Close();
}

// Inside Wine's virtual desktop of 1024 x 768, made 800 x 600 and back.
int Inside() {
    Report report("display change in a virtual desktop");
    Desk desk;
    for (const char* arguments : {"", "/monitor=all", "/monitor=console"}) {
        const std::string mode = *arguments ? arguments : "default";
        desk.console.Activate();
        Velumbra velumbra;
        if (!StartedOrReported(report, velumbra, arguments, mode + ": velumbra starts")) continue;
        std::string seen;
        const bool shown = velumbra.WaitVisible(true, 3 * kTick) &&
                           CoversArea(velumbra.backdrop, 1024, 768, &seen);
        const bool changed = ChangeDisplayTo(800, 600);
        const bool smaller =
            WaitFor([&] { return CoversArea(velumbra.backdrop, 800, 600, &seen); }, 3000);
        report.Check(mode + ": shown, display made 800 x 600: fitted at once, behind the console",
                     shown && changed && smaller && velumbra.Visible() &&
                         GetWindow(desk.console.hwnd(), GW_HWNDNEXT) == velumbra.backdrop &&
                         GetForegroundWindow() == desk.console.hwnd(),
                     seen);
        const bool restored = ChangeDisplayTo(0, 0);
        const bool larger =
            WaitFor([&] { return CoversArea(velumbra.backdrop, 1024, 768, &seen); }, 3000);
        report.Check(mode + ": display made 1024 x 768 again: fitted again",
                     restored && larger && velumbra.Visible(), seen);

        desk.other.Activate();
        velumbra.Pass();
        const bool hidden = velumbra.WaitVisible(false, 2000);
        ChangeDisplayTo(800, 600);
        desk.console.Activate();
        velumbra.Pass();
        const bool fittedAtShow =
            velumbra.WaitVisible(true, 2000) && CoversArea(velumbra.backdrop, 800, 600, &seen);
        report.Check(mode + ": hidden while the display changed: fitted at its next show",
                     hidden && fittedAtShow, seen);
        ChangeDisplayTo(0, 0);
        velumbra.Close();
    }
    return report.Finish();
}

std::string InsideReportPath() { return BesideHarness("display-change-inside.txt"); }

}  // namespace

int GroupDisplayChange(const GroupArguments& arguments) {
    const std::string argument = arguments.empty() ? "" : arguments[0];
    if (argument == kInside) {
        // Its table goes to a file: the desktop's explorer keeps no console.
        std::freopen(InsideReportPath().c_str(), "w", stdout);
        const int status = Inside();
        std::printf("\nstatus %d\n", status);
        std::fclose(stdout);
        return status;
    }
    Report report("display change");
    SentDisplayChange(report);

    const std::string path = InsideReportPath();
    DeleteFileA(path.c_str());
    Program desktop;
    desktop.Start("C:\\windows\\explorer.exe", "/desktop=VelumbraDisplayChange,1024x768 \"" +
                                                   HarnessPath() + "\" display-change " + kInside);
    std::string inside;
    const bool done = WaitFor(
        [&] {
            inside = ReadWhole(path);
            return inside.find("\nstatus ") != std::string::npos;
        },
        120000);
    std::printf("%s\n", inside.c_str());
    int status = 1;
    if (done) std::sscanf(inside.c_str() + inside.find("\nstatus ") + 8, "%d", &status);
    report.Check("in a virtual desktop whose size changes: every row passes", done && status == 0,
                 done ? Format("status %d", status) : "no report from inside the desktop");
    desktop.WaitExit(10000);
    desktop.Kill();
    return report.Finish();
}

namespace {
const GroupRegistration registered("display-change", "", GroupDisplayChange);
}  // namespace

}  // namespace e2e
