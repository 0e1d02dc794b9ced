// The colour that "/color=" names, read off the screen, and painted by the
// program itself.
#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

int GroupColour(const GroupArguments&) {
    Report report("colour");
    Desk desk;
    desk.console.Activate();
    struct Row {
        const char* option;
        COLORREF expected;
        bool warns;  // no colour: a box says so, and the backdrop is black
    };
    const COLORREF black = RGB(0, 0, 0);
    const Row rows[] = {
        {"", black, false},
        {"/color=ff", RGB(255, 0, 0), false},
        {"/color=ff00", RGB(0, 255, 0), false},
        {"/COLOR=FF0000", RGB(0, 0, 255), false},
        {"/Color=Ff0000", RGB(0, 0, 255), false},
        {"/color=ffffff", RGB(255, 255, 255), false},
        {"/color=255", RGB(0x55, 0x02, 0), false},
        {"/color=", black, true},
        {"/color=12g4", black, true},
        {"/color=ff0000 /x", black, true},
        {"/color=ff0000/x", black, true},
        {"/color=123456789", black, true},
        {"/color=ff /color=ff00", black, true},
        {"x/color=ff", RGB(255, 0, 0), false},
        {"/color=0000ff00", RGB(0, 255, 0), false},
        {"/color=12345678", black, true},
        {"/color=8000000d", GetSysColor(COLOR_HIGHLIGHT), false},
        {"/color=ff /terminals", black, true},
        {"/terminals /color=ff", RGB(255, 0, 0), false},
        // Quoted, as a batch file or a shortcut writes it.
        {"\"/color=ff0000\"", RGB(0, 0, 255), false},
        {"/terminals /color=\"ff0000\"", RGB(0, 0, 255), false},
    };
    for (const Row& row : rows) {
        Velumbra velumbra;
        const bool started = velumbra.Start(row.option);
        bool boxSaid = true;
        if (started && row.warns) {
            // The box takes the activation: dismissed, and the console
            // brought back to the front.
            const Box box(velumbra.program);
            boxSaid = box.seen.text.find("is no colour") != std::string::npos;
        }
        if (row.warns) {
            Pause(200);
            desk.console.Activate();
            velumbra.Pass();
        }
        const bool shown = started && velumbra.WaitVisible(true, 3 * kTick);
        COLORREF seen = CLR_INVALID;
        const bool onScreen =
            shown &&
            WaitFor([&] { return (seen = ScreenPixel(kProbeX, kProbeY)) == row.expected; }, 2000);
        std::string repaint;
        const bool painted = onScreen && RepaintsWith(velumbra, row.expected, &repaint);
        report.Check(Format("\"%s\" gives %06lx%s", row.option, row.expected,
                            row.warns ? ", and a box says it is no colour" : ""),
                     onScreen && painted && boxSaid,
                     Format("%son screen %06lx; %s", started ? "" : "did not start; ", seen,
                            repaint.c_str()));
        velumbra.Close();
    }
    return report.Finish();
}

namespace {
const GroupRegistration registered("colour", "", GroupColour);
}  // namespace

}  // namespace e2e
