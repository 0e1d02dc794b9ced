// The backdrop: the program's one window, the tracking pass that shows,
// places and hides it, and what it makes of the shell's notifications; with
// what it covers, its fades and its keys, each a part of its own.
#pragma once

#include "backdrop/fade.h"
#include "backdrop/guarded_key.h"
#include "backdrop/monitor_follower.h"
#include "backdrop/tray_icon.h"
#include "backdrop/window_to_follow.h"
#include "base/values.h"
#include "platform/class_name.h"
#include "platform/platform.h"
#include "rules/desk/cover.h"
#include "rules/desk/follow_by_events.h"
#include "rules/desk/pins.h"
#include "rules/line/options.h"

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

    // One tracking pass: brings the backdrop in line with the window in front.
    void TrackForeground();
    // After a display change: a shown backdrop is fitted at once to what it
    // must cover now, where it lies in z-order.
    void FitToDisplay();

    void OnTrackingRequest() override;
    void OnTimer(WindowTimerId timer) override;
    // Ends a fade and gives the pause key back.
    void OnClose() override;
    void OnDisplayChange() override;
    // A key of the backdrop pressed (keys.cpp): the pause key pauses, or
    // resumes with a pass at once; the pin key pins the window in front lit,
    // or unpins it; the darker and lighter keys step the opacity; the peek
    // key hides it until it is let go.
    void OnHotKey(unsigned id) override;
    void OnShellNotification(MessageParam code, WindowHandle about) override;
    void OnMouseMove() override;
    // A pinned window, or the one it lies behind where it covers by its
    // monitor, moved or changed: followed at once, a burst of them at most
    // once a frame; a pinned window that goes is no longer pinned
    // (window_events.cpp).
    void OnWindowChanged(WindowHandle window, bool goes) override;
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
    bool KeyTaken(KeyUse use) const { return keyTaken_[static_cast<std::size_t>(use)]; }
    // "/private" asked for, and the system cannot keep it out of captures.
    bool ShowsInCaptures() const { return showsInCaptures_; }

    bool Paused() const { return paused_; }

private:
    // Paused: hidden, whatever comes to the front, until resumed with a pass.
    void SetPaused(bool paused);
    // Hidden whatever comes to the front: paused, or the peek key held.
    bool HeldHidden() const { return paused_ || peeking_; }
    // The press of a key (keys.cpp), and the release the peek ends with.
    void OnKey(KeyUse use);
    void OnKeyLetGo(KeyUse use);
    // "/darker=" and "/lighter=": the opacity a step further, as "/set
    // /opacity=" sets it.
    void StepOpacity(bool darker);
    // The console it lay behind last, given the activation back after a
    // click on the icon or its menu.
    void GiveActivationBack();

    // "/set" (live_settings.cpp): first what may be refused (the keys, as
    // another program may hold one; "/private", which a system may not
    // have), each undone where a later one is; the problem, with nothing
    // changed, where one is (CommandProblem). The rest, then placed again.
    unsigned ApplySettings(const Settings& next);
    // Fitted and placed again as the settings now say, without a hide where
    // the window in front still counts.
    void PlaceAgain();

    // The shell's notifications (shell_hook.cpp).
    void ListenToShell();

    // The tracking pass (tracking.cpp).
    void ShowBehind(WindowHandle window);
    // Directly behind window; where that is topmost, at the top of the
    // ordinary windows instead, so that the backdrop is never topmost.
    void PlaceBehind(WindowHandle window);
    // Where the backdrop became topmost all the same, and the pass does not
    // place it anew: behind wasBehind, or with none among the ordinary
    // windows.
    void PutBackAmongOrdinaryWindows(WindowHandle wasBehind);
    // Behind window, in z-order, and fitted to what the mode covers by it:
    // from now the window it lies behind.
    void PlaceAndFitBehind(WindowHandle window);
    // Every hide: with "/fade=IN,OUT" fading out, from where it stands and
    // letting clicks through from its first moment, unless at once (the
    // pause, the backdrop itself made the active window); at once, a fade
    // that runs is ended.
    void Hide(bool atOnce = false);
    // A fade out has come to transparent: hidden, and layered as before.
    void FadedOut();
    // Shown and not fading out.
    bool Shown();
    // Fitted to the shape (whose holes are passed over) with the lit windows
    // cut out where they are (lit_windows.cpp): the pinned ones, and with
    // "/group" the other shown windows of the program of the one it lies
    // behind; looked at now, or where they were just seen.
    void FitAroundLit(const CoverShape& shape);
    void FitLit(const CoverShape& shape, const ScreenArea* areas, int count);
    void LookAtLitWindows(ScreenArea* areas, int& count);
    // A look at each lit window: refitted where one moved, was minimised,
    // came back, opened or closed.
    void FollowLit();
    // "/group": the window is one of the program's, lit or to be looked at.
    bool InGroup(WindowHandle window);
    // The system's events about windows, listened to where a window is to be
    // followed (a pin, a mode by monitor, "/group", the window in front with
    // "/fullscreen=hide") and the system raises them; then a tick reads no
    // lit window (window_events.cpp).
    void ListenAsNeeded();
    void FollowChanges();
    // "/class=*": behind another window that counts, in z-order only.
    void MoveBehind(WindowHandle window);
    // "/monitor=console" and "others": refitted where the window it lies
    // behind moved to another monitor.
    void FollowToMonitorOf(WindowHandle window);

    // "/opacity=" and "/fade=": translucent, or fading in, where the system
    // can; opaque otherwise, and not layered where neither is asked.
    void ApplyLayering();
    // The key switches: registered, or why not kept for the warning.
    void RegisterKeys();
    // The icon's tip: whether it is paused, and with a key that steps the
    // opacity, the opacity.
    TrayTipFacts TipFacts() const;
    // "/private": kept out of screen captures where the system can.
    void ApplyPrivacy();
    // The pin key pressed on the window in front.
    void TogglePinOfWindowInFront();
    // "/fullscreen=hide" (full_screen_front.cpp): the window in front is full
    // screen, by its place or as the shell says; and by its place alone, as
    // a look at one of its moves reads it.
    bool FullScreenInFront(WindowHandle front);
    bool FillsItsMonitor(WindowHandle front);

    Platform os_;

    // The backdrop's window and where it lies.
    WindowHandle self_ = kNoWindow;        // once made
    WindowHandle behind_ = kNoWindow;      // the window a shown backdrop lies behind
    WindowHandle lastBehind_ = kNoWindow;  // the window it lay behind last
    bool strayTopmost_ = false;            // made topmost since the last pass

    // The pause and the peek, and the keys another program holds.
    bool paused_ = false;   // hidden by the pause key until it is pressed again
    bool peeking_ = false;  // hidden while the peek key is held
    bool keyTaken_[kKeyUses] = {};

    // Following windows by the system's events: listened to, and the frames
    // of a burst.
    bool systemKnown_ = false;  // whether the system raises them, once read
    bool systemRaisesEvents_ = false;
    bool eventsAsked_ = false;   // asked to listen: a system without them is asked once
    bool windowEvents_ = false;  // listening
    FollowFrames frames_;
    Owner<WindowTimer> frameTimer_;

    // The pinned windows, and those lit with the program's at the last look.
    Pins pins_;
    Pins group_;
    // "/fullscreen=hide": the window in front filled its monitor at the last
    // pass.
    bool frontFillsMonitor_ = false;

    // Translucency and the fades.
    bool layered_ = false;  // translucent or fading: layered
    Fade fade_;

    // The icon in the notification area.
    TrayIcon tray_;
    bool menuOpen_ = false;  // its menu is open, and the window active
    bool menuLeft_ = false;  // ...and was closed, as another window came to the front

    // Screen captures.
    bool keptOutOfCaptures_ = false;
    bool showsInCaptures_ = false;

    // The large ones last: the small members above are reached with a
    // one-byte offset (docs/building.md).
    Settings settings_;
    // The keys, in the order of KeyUse.
    GuardedKey keys_[kKeyUses];
    // What it covers, and the shape it was fitted to, its holes where the
    // lit windows were at that fit.
    MonitorFollower follower_;
    CoverShape shape_;
    // What a pass reads of the window in front, and of its root owner.
    ClassNameReader frontClass_;
    WindowReaders readers_;
};

}  // namespace velumbra
