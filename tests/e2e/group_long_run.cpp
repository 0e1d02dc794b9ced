// Ten thousand show/hide cycles: none missed, nothing grows.
#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

int GroupLongRun(const GroupArguments&) {
    Report report("long run");
    Desk desk;
    desk.other.Activate();
    Velumbra velumbra;
    if (!StartedOrReported(report, velumbra)) return report.Finish();
    HANDLE process =
        OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, velumbra.program.Pid());
    Memory early;
    int missed = 0;
    constexpr int kCycles = 10000;
    for (int i = 1; i <= kCycles; ++i) {
        desk.console.Activate();
        Notify(velumbra.backdrop, 4, desk.console.hwnd());
        if (!velumbra.WaitVisible(true, 2000)) ++missed;
        desk.other.Activate();
        Notify(velumbra.backdrop, 4, desk.other.hwnd());
        if (!velumbra.WaitVisible(false, 2000)) ++missed;
        if (i == 1000) early = MemoryOf(process);
    }
    const Memory late = MemoryOf(process);
    report.Check(Format("%d show/hide cycles by notification, none missed", kCycles), missed == 0,
                 Format("%d missed", missed));
    // A page or two of noise is not growth; a leak per cycle would be 9000 of them.
    report.Check("resident memory: no growth from cycle 1000 to 10000",
                 late.workingKb <= early.workingKb + 64,
                 Format("%.0f KiB, then %.0f KiB", early.workingKb, late.workingKb));
    // Wine answers 0 for all three for another process: then nothing was
    // measured, and the row says so instead of passing.
    const std::string counts = Format("GDI %lu/%lu, user %lu/%lu, handles %lu/%lu", early.gdi,
                                      late.gdi, early.user, late.user, early.handles, late.handles);
    if (early.gdi + early.user + early.handles + late.gdi + late.user + late.handles == 0) {
        report.NotMeasurable("GDI and user objects, handles: no growth", counts);
    } else {
        report.Check(
            "GDI and user objects, handles: no growth",
            late.gdi <= early.gdi && late.user <= early.user && late.handles <= early.handles,
            counts);
    }
    report.Check("still correct at the end", TracksCorrectly(desk, velumbra));
    CloseHandle(process);
    DWORD code = 99;
    report.Check("ends with status 0", velumbra.Close(&code) && code == 0);
    return report.Finish();
}

namespace {
const GroupRegistration registered("long-run", "", GroupLongRun);
}  // namespace

}  // namespace e2e
