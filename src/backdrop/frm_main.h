#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "startup/options.h"

namespace velumbra {

// The backdrop: the program's one window. Its properties are the forms
// runtime's; its handlers only hand over to the tracking pass and the
// shell-event hook. It keeps the options it was loaded with.
class FrmMain final : public FormEvents {
public:
    // Creates the window hidden and runs OnLoad; false when it cannot be made.
    bool Load(const Options& options);
    // Forgets the options, as a new process would start without them.
    void Unload() { options_ = Options{}; }

    WindowHandle hWnd() const { return Os().FormHwnd(); }
    bool Visible() const { return Os().FormVisible(); }
    void SetVisible(bool visible) { Os().SetFormVisible(visible); }
    bool SetBackColor(std::int32_t colour) { return Os().SetFormBackColor(colour); }
    void Move(int left, int top, int width, int height) { Os().MoveForm(left, top, width, height); }

    // One tracking pass: brings the backdrop in line with the foreground window.
    void DoIt();

    void OnLoad() override;
    void OnKeyDown(unsigned keyCode) override;
    void OnTimer() override;
    void OnCloseRequest(bool& cancel) override;

private:
    Options options_;
};

extern FrmMain frmMain;

}  // namespace velumbra
