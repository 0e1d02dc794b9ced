// The colour that "/color=" names, read off the screen, and painted by the
// program itself.
#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

int GroupColour() {
    Report report("colour");
    Desk desk;
    desk.console.Activate();
    struct Row {
        const char* option;
        COLORREF expected;
    };
    const COLORREF black = RGB(0, 0, 0);
    const Row rows[] = {
        {"", black},
        {"/color=ff", RGB(255, 0, 0)},
        {"/color=ff00", RGB(0, 255, 0)},
        {"/COLOR=FF0000", RGB(0, 0, 255)},
        {"/Color=Ff0000", RGB(0, 0, 255)},
        {"/color=ffffff", RGB(255, 255, 255)},
        {"/color=255", RGB(0x55, 0x02, 0)},
        {"/color=", black},
        {"/color=12g4", black},
        {"/color=ff0000 /x", black},
        {"/color=ff0000/x", black},
        {"/color=123456789", black},
        {"/color=ff /color=ff00", black},
        {"x/color=ff", RGB(255, 0, 0)},
        {"/color=0000ff00", RGB(0, 255, 0)},
        {"/color=12345678", black},
        {"/color=8000000d", GetSysColor(COLOR_HIGHLIGHT)},
        {"/color=ff /terminals", black},
        {"/terminals /color=ff", RGB(255, 0, 0)},
        // Quoted, as a batch file or a shortcut writes it.
        {"\"/color=ff0000\"", RGB(0, 0, 255)},
        {"/terminals /color=\"ff0000\"", RGB(0, 0, 255)},
    };
    for (const Row& row : rows) {
        Velumbra velumbra;
        const bool started = velumbra.Start(row.option);
        const bool shown = started && velumbra.WaitVisible(true, 3 * kTick);
        COLORREF seen = CLR_INVALID;
        const bool onScreen =
            shown &&
            WaitFor([&] { return (seen = ScreenPixel(kProbeX, kProbeY)) == row.expected; }, 2000);
        std::string repaint;
        const bool painted = onScreen && RepaintsWith(velumbra, row.expected, &repaint);
        report.Check(Format("\"%s\" gives %06lx", row.option, row.expected), onScreen && painted,
                     Format("%son screen %06lx; %s", started ? "" : "did not start; ", seen,
                            repaint.c_str()));
        velumbra.Close();
    }
    return report.Finish();
}

}  // namespace e2e
