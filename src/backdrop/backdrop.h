// The backdrop: the program's one window, which holds the parts, one per
// feature, and the order of a pass; each part owns its state and the
// Windows objects it needs, and is reached the same few ways: the pass
// (the tick and the shell's notifications), an event about a window, a
// change of settings, and what it adds to the backdrop's shape.
#pragma once

#include "backdrop/window_to_follow.h"
#include "base/values.h"
#include "parts/capture_privacy.h"
#include "parts/full_screen_front.h"
#include "parts/group_windows.h"
#include "parts/hold.h"
#include "parts/key_set.h"
#include "parts/monitor_follower.h"
#include "parts/peek_release.h"
#include "parts/pinned_windows.h"
#include "parts/translucency.h"
#include "parts/tray_icon.h"
#include "parts/window_event_hooks.h"
#include "platform/class_name.h"
#include "platform/platform.h"
#include "rules/desk/cover.h"
#include "rules/desk/pass_plan.h"
#include "rules/line/options.h"
#include "rules/system/system_facts.h"

namespace velumbra {

class Backdrop final : public BackdropEvents {
public:
    explicit Backdrop(Platform os);
    Backdrop(const Backdrop&) = delete;
    Backdrop& operator=(const Backdrop&) = delete;

    // Makes the window, hidden, in the settings' colour; has it listen to
    // the shell's notifications and asks for a first tracking pass, so that
    // a console in front has its backdrop at once. A step that fails is
    // passed over. False when the window could not be made.
    bool Load(const Settings& settings);

    // One tracking pass, as a notification or a request runs it: brings
    // the backdrop in line with the window in front (tracking.cpp).
    void TrackForeground() { Pass(PassKind::Plain); }
    // After a display change: a shown backdrop is fitted at once to what it
    // must cover now, where it lies in z-order.
    void FitToDisplay();

    void OnTrackingRequest() override;
    // The tick's pass looks at every window followed, events or not.
    void OnTimer(WindowTimerId timer) override;
    // Ends a fade and gives the keys back.
    void OnClose() override;
    void OnDisplayChange() override;
    // A key of the backdrop pressed: the pause key pauses, or resumes with a
    // pass at once; the pin key pins the window in front lit, or unpins it;
    // the darker and lighter keys step the opacity; the peek key hides it
    // until it is let go.
    void OnHotKey(unsigned id) override;
    // Let go, as the keyboard's input says: the peek key's ends the peek.
    void OnKeyUp(unsigned virtualKey) override;
    void OnShellNotification(MessageParam code, WindowHandle about) override;
    void OnMouseMove() override;
    // A followed window changed: followed at once, a burst of them at most
    // once a frame (following.cpp).
    void OnWindowChanged(WindowHandle window, WindowChange change) override;
    // Hidden by the next pass.
    void OnActivated() override;
    // Put back among the ordinary windows by the next pass.
    void OnPlacedTopmost() override;
    // A later start's "/set", "/pause", "/resume" or "/toggle"
    // (live_settings.cpp): taken whole, or not at all.
    long OnCommand(const SentData& sent) override;
    // "/tray": a click pauses or resumes, the menu does that or closes; the
    // console is given the activation back.
    void OnTrayClick() override;
    void OnTrayMenu() override;
    void OnTaskbarCreated() override;

    // A key named that could not be had: another program holds it.
    bool KeyTaken(KeyUse use) const { return keys_.Taken(use); }
    // "/private" asked for, and the system cannot keep it out of captures.
    bool ShowsInCaptures() const { return privacy_.ShowsInCaptures(); }
    bool Paused() const { return hold_.Paused(); }

private:
    // The pass (tracking.cpp): what it reads, stage by stage, then its plan
    // carried out; the tick's looks at every window followed, the one for
    // new settings places it again, the one for a peek let go shows it at
    // once.
    enum class PassKind : unsigned char { Plain, Tick, SettingsChanged, PeekLetGo };
    void Pass(PassKind kind);
    void Carry(const PassPlan& plan, WindowHandle window);
    // Placed and sized while still hidden, so that it never shows elsewhere.
    void ShowBehind(WindowHandle window, bool withoutFade);
    // Directly behind window; where that is topmost, at the top of the
    // ordinary windows instead, so that the backdrop is never topmost.
    void PlaceBehind(WindowHandle window);
    // Behind window, in z-order, and fitted to what the mode covers by it:
    // from now the window it lies behind.
    void PlaceAndFitBehind(WindowHandle window);
    // "/class=*": behind another window that counts, in z-order only;
    // refitted where the mode covers by its monitor, or "/group" lights
    // another program's windows now.
    void MoveBehind(WindowHandle window);
    void LiesBehind(WindowHandle window);
    // Every hide (the pause and the backdrop made the active window: at once).
    void Hide(bool atOnce = false);
    // Shown and not fading out.
    bool Covering();

    // What it covers, with the lit windows cut out (following.cpp): the
    // pinned ones, and with "/group" the program's; looked at now, or where
    // they were just seen.
    void FitAroundLit(const CoverShape& shape);
    void FitLit(const CoverShape& shape, const ScreenArea* areas, int count);
    void LookAtLitWindows(ScreenArea* areas, int& count);
    // One look at each lit window: refitted where one changed.
    void FollowLit();
    // The newest places of what is followed, read once.
    void FollowChanges();
    // "/monitor=console" and "others": refitted where the window it lies
    // behind moved to another monitor.
    void FollowToMonitorOf(WindowHandle window);
    // The events about windows, listened to exactly while a window is followed.
    void ListenAsNeeded();
    // The pin key pressed on the window in front.
    void TogglePinOfWindowInFront();

    // Paused: hidden at once, whatever comes to the front, until resumed
    // with a pass.
    void SetPaused(bool paused);
    // The press of a key, and the release the peek ends with.
    void OnKey(KeyUse use);
    void OnKeyLetGo(KeyUse use);
    // "/darker=" and "/lighter=": the opacity a step further, as "/set
    // /opacity=" sets it.
    void StepOpacity(bool darker);
    TrayTipFacts TipFacts() const;
    // The console it lay behind last, given the activation back after a
    // click on the icon or its menu.
    void GiveActivationBack();

    // A change of settings (live_settings.cpp): first what may be refused
    // (the keys, as another program may hold one; "/private", which a
    // system may not have); the problem, with nothing changed, where one is
    // (CommandProblem). The rest, each part told, then placed again.
    unsigned ApplySettings(const Settings& next);
    // Fitted and placed again as the settings now say, without a hide where
    // the window in front still counts.
    void PlaceAgain();

    Platform os_;
    SystemFacts facts_;

    // The backdrop's window and where it lies.
    WindowHandle self_ = kNoWindow;         // once made
    WindowHandle behind_ = kNoWindow;       // the window a shown backdrop lies behind
    ProcessId behindProcess_ = kNoProcess;  // ...or lay behind last, where it is followed
    bool strayTopmost_ = false;             // made topmost since the last pass

    // The parts, each a feature's.
    Hold hold_;
    PeekRelease peek_;
    Translucency translucency_;
    TrayIcon tray_;
    CapturePrivacy privacy_;
    WindowEventHooks hooks_;
    PinnedWindows pins_;
    GroupWindows group_;
    FullScreenFront fullScreen_;
    KeySet keys_;

    // The large ones last: the small members above are reached with a
    // one-byte offset (docs/building.md).
    Settings settings_;
    // What it covers, and the shape it was fitted to, its holes where the
    // lit windows were at that fit.
    MonitorFollower monitor_;
    CoverShape shape_;
    // What a pass reads of the window in front, and of its root owner.
    ClassNameReader frontClass_;
    WindowReaders readers_;
};

}  // namespace velumbra
