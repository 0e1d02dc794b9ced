#include "backdrop/frm_main.h"

#include "backdrop/colour_text.h"
#include "platform/constants.h"
#include "platform/text.h"
#include "shellhook/shell_hook.h"

namespace velumbra {

FrmMain frmMain;

bool FrmMain::Load() { return Os().LoadForm(*this); }

// Each step that fails is passed over and the next one runs, so the load
// always completes.
void FrmMain::OnLoad() {
    LowerCaseText commandLine(Os().CommandLine());
    const std::size_t option = Find(commandLine.text(), MakeText(kColourOption));
    if (option != 0) {
        const Text colourText = TailFrom(commandLine.text(), option + MakeText(kColourOption).size);
        std::int32_t colour = 0;
        if (ParseColourText(colourText, colour)) SetBackColor(colour);
    }
    InstallShellHook();
}

void FrmMain::OnKeyDown(unsigned) { DoIt(); }

void FrmMain::OnTimer() { DoIt(); }

void FrmMain::OnCloseRequest(bool&) { RemoveShellHook(); }

}  // namespace velumbra
