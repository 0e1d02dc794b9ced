#include "backdrop/frm_main.h"

#include "backdrop/colour_text.h"
#include "backdrop/tracking.h"
#include "shellhook/shell_hook.h"

namespace velumbra {

FrmMain frmMain;

bool FrmMain::Load(const Options& options) {
    options_ = options;
    return Os().LoadForm(*this);
}

// Each step that fails is passed over and the next one runs, so the load
// always completes. The first tracking request shows the backdrop at once
// when a console is in front, instead of at the first tick.
void FrmMain::OnLoad() {
    std::int32_t colour = 0;
    if (options_.colourGiven && ParseColourText(options_.colourText, colour)) SetBackColor(colour);
    InstallShellHook();
    RequestTracking(hWnd());
}

void FrmMain::OnKeyDown(unsigned) { DoIt(); }

void FrmMain::OnTimer() { DoIt(); }

void FrmMain::OnCloseRequest(bool&) { RemoveShellHook(); }

void FrmMain::OnDisplayChange() { FitToDisplay(); }

}  // namespace velumbra
