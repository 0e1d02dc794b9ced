#pragma once

#include <cstdint>

#include "backdrop/cover.h"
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
    // Forgets the options and what it covered, as a new process would start.
    void Unload() {
        options_ = Options{};
        coveredMonitor_ = 0;
    }

    WindowHandle hWnd() const { return Os().FormHwnd(); }
    bool Visible() const { return Os().FormVisible(); }
    void SetVisible(bool visible) { Os().SetFormVisible(visible); }
    bool SetBackColor(std::int32_t colour) { return Os().SetFormBackColor(colour); }
    void Move(int left, int top, int width, int height) { Os().MoveForm(left, top, width, height); }

    // One tracking pass: brings the backdrop in line with the foreground window.
    void DoIt();
    // After a display change: a shown backdrop is fitted at once to what it
    // must cover now, where it lies in z-order.
    void FitToDisplay();

    void OnLoad() override;
    void OnKeyDown(unsigned keyCode) override;
    void OnTimer() override;
    void OnCloseRequest(bool& cancel) override;
    void OnDisplayChange() override;

private:
    // Where the backdrop goes, with the console in front: reads what the
    // mode needs, and no more.
    ScreenArea AreaToFill(WindowHandle console);
    ScreenArea AreaOfMonitor(MonitorHandle monitor);
    ScreenArea PrimaryOr(CoverReading& reading);
    // "/monitor=console": moves a shown backdrop to the console's monitor
    // when the console is on another one than the one covered.
    void FollowConsole(WindowHandle console);
    void MoveTo(const ScreenArea& area) { Move(area.left, area.top, area.width, area.height); }

    Options options_;
    MonitorHandle coveredMonitor_ = 0;  // "/monitor=console": the monitor covered
};

extern FrmMain frmMain;

}  // namespace velumbra
