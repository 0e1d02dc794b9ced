/*
 * Plays the system under Velumbra's rules in memory: a call from the program is recorded as a line
 * of text and answered from fields the test sets. The other way round, the Deliver and Send
 * methods raise events on the receiver that Create stores, so Create comes first. Calls change
 * state that decides later deliveries: ListenToShell lets shell notifications through, ShowIcon
 * tray clicks, FollowWindowsOf window changes and WatchKeyReleases key releases. An event's own
 * line is recorded before its handler runs, so the calls the handler makes follow it in the
 * record.
 */
#include "fake_platform.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/protocol.h"
#include "rules/keys/hot_key.h"

namespace velumbra {

// Lower-case and without padding: 255 gives "0xff" and 0 gives "0x0". The longest 64-bit value
// takes 18 characters, well within the buffer.
std::string Hex(std::uint64_t value) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(value));
    return text;
}

// Position and size, not the four edges: an area at 10,20 that is 300 wide and 200 high reads
// "10,20,300,200".
std::string AreaText(const ScreenArea& area) {
    return std::to_string(area.left) + "," + std::to_string(area.top) + "," +
           std::to_string(area.width) + "," + std::to_string(area.height);
}

namespace {

// As the system copies a name out: cut to the buffer, zero-terminated; the
// count copied.
int CopyOut(const std::string& text, char* buffer, int bufferSize) {
    // One place is kept for the zero: ten characters into a buffer of 8 copy 7, and 7 is returned.
    // bufferSize must be at least 1, since 0 would turn the limit into a huge unsigned number.
    const std::size_t copied = std::min(text.size(), static_cast<std::size_t>(bufferSize - 1));
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
    return static_cast<int>(copied);
}

}  // namespace

// Keeps the calls in the order they were made. A prefix has to match from the first character, so
// "Owner(" does not pick up "RootOwner(", and an empty prefix matches every call.
std::vector<std::string> FakePlatform::CallsStartingWith(
    const std::vector<std::string>& prefixes) const {
    std::vector<std::string> kept;
    for (const std::string& call : calls)
        for (const std::string& prefix : prefixes)
            if (call.rfind(prefix, 0) == 0) {
                kept.push_back(call);
                // Without this, a call that matches two of the prefixes would be listed twice.
                break;
            }
    return kept;
}

// Longer names with the same beginning count too: "TrayMenu" also counts "TrayMenuLeft", and
// "Close" also counts "CloseLock(...)". Include the bracket to count a call with arguments by
// itself.
std::size_t FakePlatform::CountOf(const std::string& prefix) const {
    return CallsStartingWith({prefix}).size();
}

// Dropped, with no line in the record, unless the last ListenToShell succeeded and DeliverClose
// has not come since.
void FakePlatform::DeliverShellNotification(MessageParam code, WindowHandle about) {
    if (!listening || events == nullptr) return;
    Record("ShellNotification(" + Hex(code) + "," + Hex(about) + ")");
    events->OnShellNotification(code, about);
}

void FakePlatform::DeliverMouseMove() {
    if (!listening || events == nullptr) return;
    Record("MouseMove");
    events->OnMouseMove();
}

// Has no check for a missing receiver: Create must have succeeded before. The bytes point into
// line, so they hold only while OnCommand runs.
long FakePlatform::DeliverCommand(const std::string& line) {
    Record("Command(" + line + ")");
    SentData sent;
    sent.tag = kCommandTag;
    sent.bytes = line.c_str();
    // The terminating zero is part of what is sent: a line of 5 characters has size 6.
    sent.size = line.size() + 1;
    return events->OnCommand(sent);
}

// A click needs an icon to land on, so nothing happens, and nothing is recorded, before ShowIcon
// succeeds or after RemoveIcon.
void FakePlatform::DeliverTrayClick() {
    if (!trayShown) return;
    Record("TrayClick");
    events->OnTrayClick();
}

void FakePlatform::DeliverTrayMenu() {
    if (!trayShown) return;
    Record("TrayMenu");
    events->OnTrayMenu();
}

// Skips the check of trayShown that DeliverTrayClick makes, so a test can have the event arrive
// with no icon shown. The record reads the same either way.
void FakePlatform::SendTrayClick() {
    Record("TrayClick");
    events->OnTrayClick();
}

void FakePlatform::SendTrayMenu() {
    Record("TrayMenu");
    events->OnTrayMenu();
}

void FakePlatform::DeliverTaskbarCreated() {
    Record("TaskbarCreated");
    // The new taskbar holds none of the old icons.
    trayShown = false;
    // Comes after trayShown is cleared: a handler that puts its icon back through ShowIcon sets it
    // again, and clearing it afterwards would lose that icon.
    events->OnTaskbarCreated();
}

// Goes through while any process is followed. The window's own process is not compared with
// followedProcesses, so a test picks a fitting window itself.
void FakePlatform::DeliverWindowChanged(WindowHandle window, WindowChange change) {
    if (!windowEvents) return;
    // Indexed by the value of WindowChange, so the order here must match the enum's, and a new
    // value there needs a text here.
    static const char* const kChanges[] = {"", ",shown", ",hidden", ",goes"};
    Record("WindowChanged(" + Hex(window) + kChanges[static_cast<int>(change)] + ")");
    events->OnWindowChanged(window, change);
}

void FakePlatform::DeliverKeyUp(unsigned virtualKey) {
    if (!watchingKeys) return;
    Record("KeyUp(" + Hex(virtualKey) + ")");
    events->OnKeyUp(virtualKey);
}

void FakePlatform::DeliverClose() {
    if (events == nullptr) return;
    Record("Close");
    // Cleared before the handler runs, so a shell notification or mouse move delivered during or
    // after OnClose is dropped unless ListenToShell succeeds again.
    listening = false;
    events->OnClose();
}

// OwnWindow --------------------------------------------------------------------

bool FakePlatform::Create(BackdropEvents& backdropEvents) {
    Record("Create");
    // A refused creation leaves events as it was; the deliveries that check it for null then do
    // nothing.
    if (!createSucceeds) return false;
    events = &backdropEvents;
    return true;
}

// Leaves no line in the record, unlike the calls around it.
WindowHandle FakePlatform::Handle() { return backdropWindow; }

bool FakePlatform::IsVisible() {
    Record("IsVisible");
    return backdropVisible;
}

// Recorded and nothing more: zOrder stays as the test set it, so a test checks the placement by
// this line.
void FakePlatform::PlaceBehind(WindowHandle window) { Record("PlaceBehind(" + Hex(window) + ")"); }

void FakePlatform::PlaceAtTopOfOrdinaryWindows() { Record("PlaceAtTopOfOrdinaryWindows"); }

void FakePlatform::ShowWithoutActivation() {
    Record("ShowWithoutActivation");
    backdropVisible = true;
}

void FakePlatform::Hide() {
    Record("Hide");
    backdropVisible = false;
}

// A shape covering parts alone is written with its parts: Fit(place; part;
// part), and with none Fit(place; nothing); each pinned window cut out of
// it after a "-": Fit(place - hole).
void FakePlatform::Fit(const CoverShape& shape) {
    // A whole cover of 800 by 600 with one hole reads "Fit(0,0,800,600 - 10,10,50,50)". Parts are
    // left out when the shape is whole, even if partCount is not 0.
    std::string line = "Fit(" + AreaText(shape.bounds);
    if (!shape.whole) {
        if (shape.partCount == 0) line += "; nothing";
        for (int i = 0; i < shape.partCount; ++i) line += "; " + AreaText(shape.parts[i]);
    }
    for (int i = 0; i < shape.holeCount; ++i) line += " - " + AreaText(shape.holes[i]);
    Record(line + ")");
}

bool FakePlatform::SetColour(std::int32_t colour) {
    // Made unsigned at 32 bits first: -1 then reads 0xffffffff, where widening it directly would
    // give sixteen digits.
    Record("SetColour(" + Hex(static_cast<std::uint32_t>(colour)) + ")");
    // A refused colour appears among the calls but not in colours, which holds the accepted ones
    // in order.
    if (!colourAccepted) return false;
    colours.push_back(colour);
    return true;
}

bool FakePlatform::MakeLayered(bool clickThrough, std::uint8_t alpha) {
    Record("MakeLayered(" + std::string(clickThrough ? "click-through" : "opaque to clicks") + "," +
           std::to_string(alpha) + ")" + (layeredWindows ? "" : " not found"));
    if (!layeredWindows) return false;
    backdropAlpha = alpha;
    return true;
}

void FakePlatform::SetAlpha(std::uint8_t alpha) {
    Record("SetAlpha(" + std::to_string(alpha) + ")");
    backdropAlpha = alpha;
}

void FakePlatform::MakeOpaque() {
    Record("MakeOpaque");
    // Lies outside the 0 to 255 of a real alpha, so a fully transparent layered window (0) and an
    // opaque one stay apart.
    backdropAlpha = -1;
}

bool FakePlatform::KeepOutOfCaptures(bool keep) {
    Record(std::string("KeepOutOfCaptures(") + (keep ? "keep" : "let in") + ")" +
           (capturesExcludable ? "" : " refused"));
    return capturesExcludable;
}

// No event follows from this or from RequestClose: the test delivers what the request would bring
// about.
void FakePlatform::RequestTracking() { Record("RequestTracking"); }

void FakePlatform::RequestClose() { Record("RequestClose"); }

// Returns whether releases are watched now, not whether the call worked: switching off gives false
// too.
bool FakePlatform::WatchKeyReleases(bool watch) {
    Record(std::string("WatchKeyReleases(") + (watch ? "on" : "off") + ")");
    watchingKeys = watch && rawInputFound;
    return watchingKeys;
}

bool FakePlatform::FollowWindowsOf(const ProcessId* followed, int count) {
    std::string listed;
    // Each call replaces the earlier list instead of adding to it.
    followedProcesses.clear();
    for (int i = 0; i < count; ++i) {
        listed += (i == 0 ? "" : ",") + Hex(static_cast<std::uint64_t>(followed[i]));
        followedProcesses.push_back(followed[i]);
    }
    Record("FollowWindowsOf(" + listed + ")" + (windowEventsFound ? "" : " not found"));
    if (!windowEventsFound) followedProcesses.clear();
    windowEvents = !followedProcesses.empty();
    // Following nothing succeeds even where the events are not found, since there is nothing to
    // set up; windowEvents is false by then.
    return windowEventsFound || count == 0;
}

bool FakePlatform::ShowIcon(TrayRecord record, const char* tip) {
    Record(std::string("ShowTrayIcon(") + (record == TrayRecord::First ? "first" : "2000") + "," +
           tip + ")" + (trayTaken ? "" : " refused"));
    // A refusal leaves trayShown and trayTip as they were, so an icon shown earlier still takes
    // clicks.
    if (!trayTaken) return false;
    trayShown = true;
    trayTip = tip;
    return true;
}

void FakePlatform::SetTip(const char* tip) {
    Record(std::string("SetTrayTip(") + tip + ")");
    trayTip = tip;
}

void FakePlatform::RemoveIcon() {
    Record("RemoveTrayIcon");
    trayShown = false;
}

// Runs the whole life of the menu within one call. With no other window coming to the front, the
// old foreground returns and menuChoice is the answer, even if CloseMenu was called. With one,
// that window keeps the front, and menuChoice comes back only if a tick came and its handler did
// not call CloseMenu.
TrayCommand FakePlatform::ShowMenu(const char* pauseItem) {
    Record(std::string("ShowTrayMenu(") + pauseItem + ")");
    // Meanwhile the window is the active one, and a tick may come; where
    // another window comes to the front, it stays there.
    const WindowHandle before = foreground;
    foreground = frontWhileMenuOpen != kNoWindow ? frontWhileMenuOpen : backdropWindow;
    // Reset before the tick, whose handler may call CloseMenu; a close left from an earlier menu
    // would otherwise cancel this one.
    menuClosed = false;
    if (events != nullptr && tickWhileMenuOpen) events->OnTimer(WindowTimerId::Tick);
    if (frontWhileMenuOpen == kNoWindow) {
        foreground = before;
        return menuChoice;
    }
    // Left for another window: closed, choosing nothing, by the program or
    // by the system.
    return menuClosed || !tickWhileMenuOpen ? TrayCommand::None : menuChoice;
}

bool FakePlatform::MenuLeft() {
    Record("TrayMenuLeft");
    return frontWhileMenuOpen != kNoWindow;
}

void FakePlatform::CloseMenu() {
    Record("CloseTrayMenu");
    menuClosed = true;
}

void FakePlatform::GiveActivationTo(WindowHandle window) {
    Record("GiveActivationTo(" + Hex(window) + ")");
    foreground = window;
}

// No time passes here, so a started timer brings no tick of its own; the record holds its number
// and interval.
void FakePlatform::StartTimer(WindowTimerId timer, unsigned intervalMs) {
    Record("StartTimer(" + std::to_string(static_cast<unsigned>(timer)) + "," +
           std::to_string(intervalMs) + ")");
}

void FakePlatform::StopTimer(WindowTimerId timer) {
    Record("StopTimer(" + std::to_string(static_cast<unsigned>(timer)) + ")");
}

bool FakePlatform::ListenToShell(ShellRegistration registration) {
    const bool byWindow = registration == ShellRegistration::ShellHookWindow;
    const bool found = byWindow ? registerShellHookWindowFound : ordinal181Found;
    Record(std::string("ListenToShell(") +
           (byWindow ? "RegisterShellHookWindow" : "RegisterShellHookByOrdinal") + ")" +
           (found ? "" : " not found"));
    // The last registration decides: a second way that is not found also ends the listening that a
    // first one began.
    listening = found;
    return found;
}

// OtherWindows -----------------------------------------------------------------

WindowHandle FakePlatform::Foreground() {
    Record("Foreground");
    return foreground;
}

// The answer 0 stands for no window as well as for a window without a class in classNames; the
// buffer is then left untouched.
int FakePlatform::ClassName(WindowHandle window, char* buffer, int bufferSize) {
    Record("ClassName(" + Hex(window) + ")");
    auto found = classNames.find(window);
    if (window == kNoWindow || found == classNames.end()) return 0;
    return CopyOut(found->second, buffer, bufferSize);
}

bool FakePlatform::IsMinimised(WindowHandle window) {
    Record("IsMinimised(" + Hex(window) + ")");
    return iconic[window];
}

bool FakePlatform::IsToolWindow(WindowHandle window) {
    Record("IsToolWindow(" + Hex(window) + ")");
    return toolWindows[window];
}

bool FakePlatform::IsTopmost(WindowHandle window) {
    Record("IsTopmost(" + Hex(window) + ")");
    return topmost[window];
}

bool FakePlatform::IsCloaked(WindowHandle window) {
    Record("IsCloaked(" + Hex(window) + ")" + (dwmapiFound ? "" : " no dwmapi"));
    return dwmapiFound && cloaked[window];
}

bool FakePlatform::IsDesktop(WindowHandle window) {
    Record("IsDesktop(" + Hex(window) + ")");
    return desktops[window];
}

// Follows owners to the end, where Owner takes one step: with 0x30 owned by 0x20 and that by 0x10,
// the root of 0x30 is 0x10 and its owner 0x20. When the call is not found, root is left unset.
bool FakePlatform::RootOwner(WindowHandle window, WindowHandle& root) {
    Record("RootOwner(" + Hex(window) + ")" + (getAncestorFound ? "" : " not found"));
    if (!getAncestorFound) return false;
    // The end of the chain of owners, as GetAncestor reads it: the window
    // itself when it has none.
    root = window;
    // Ends at a window with no owner, so the owners a test sets must not form a circle.
    for (auto found = owners.find(root); found != owners.end() && found->second != kNoWindow;
         found = owners.find(root))
        root = found->second;
    return true;
}

WindowHandle FakePlatform::Owner(WindowHandle window) {
    Record("Owner(" + Hex(window) + ")");
    auto found = owners.find(window);
    return found == owners.end() ? kNoWindow : found->second;
}

// By its image name "ProgramPath(window)"; from its modules
// "ProgramPath(window) from its modules".
int FakePlatform::ProgramPath(WindowHandle window, PathWay way, char* buffer, int bufferSize) {
    const bool byName = way == PathWay::ImageName;
    Record("ProgramPath(" + Hex(window) + ")" +
           (byName ? (imagePathFound ? "" : " not found") : " from its modules"));
    // Differs from the 0 below, which means that no path is known for this window: a caller can
    // tell a missing call from a failed one. Reading from the modules does not depend on
    // imagePathFound.
    if (byName && !imagePathFound) return kNoSuchCall;
    auto found = programPaths.find(window);
    if (found == programPaths.end()) return 0;
    return CopyOut(found->second, buffer, bufferSize);
}

// A window of no process given is one of a program of its own.
ProcessId FakePlatform::ProcessOf(WindowHandle window) {
    Record("ProcessOf(" + Hex(window) + ")");
    // A window exists for this call once the test has given it an area or a class.
    if (window == kNoWindow || (windowAreas.count(window) == 0 && classNames.count(window) == 0))
        return kNoProcess;
    auto found = processes.find(window);
    return static_cast<ProcessId>(found != processes.end() ? found->second
                                                           : static_cast<unsigned>(window));
}

// Lists in the order of zOrder and stops at most, so an answer equal to most may hide further
// windows. Minimised windows are included; hidden ones and those without an area are not.
int FakePlatform::WindowsOfProcess(ProcessId process, WindowHandle* found, int most) {
    Record("WindowsOfProcess(" + Hex(static_cast<std::uint64_t>(process)) + ")");
    int count = 0;
    for (WindowHandle other : zOrder)
        if (process != kNoProcess && processes[other] == static_cast<unsigned>(process) &&
            !hidden[other] && windowAreas.count(other) != 0 && count < most)
            found[count++] = other;
    return count;
}

int FakePlatform::UserNotificationState() {
    Record("UserNotificationState");
    return userNotificationState;
}

bool FakePlatform::IsFramed(WindowHandle window) {
    Record("IsFramed(" + Hex(window) + ")");
    return framed[window];
}

// Answers for hidden and minimised windows too, where LookAt gives no area.
bool FakePlatform::WindowArea(WindowHandle window, ScreenArea& area) {
    Record("WindowArea(" + Hex(window) + ")");
    auto found = windowAreas.find(window);
    if (found == windowAreas.end()) return false;
    area = found->second;
    return true;
}

WindowLook FakePlatform::LookAt(WindowHandle window, ScreenArea& area) {
    Record("LookAt(" + Hex(window) + ")");
    auto found = windowAreas.find(window);
    if (found == windowAreas.end()) return WindowLook::Gone;
    // Tested before hidden, so a window that is both reads as Minimised. The area is filled in for
    // a Shown window alone.
    if (iconic[window]) return WindowLook::Minimised;
    if (hidden[window] || cloaked[window]) return WindowLook::Hidden;
    area = found->second;
    return WindowLook::Shown;
}

ScreenArea FakePlatform::PrimaryScreen() {
    Record("PrimaryScreen");
    return primaryScreen;
}

ScreenArea FakePlatform::VirtualScreen() {
    Record("VirtualScreen");
    return virtualScreen;
}

int FakePlatform::Monitors(ScreenArea* areas, int most) {
    Record("Monitors");
    int count = 0;
    for (const ScreenArea& monitor : monitors)
        if (count < most) areas[count++] = monitor;
    // The number written, not the number there are: three monitors with room for two give 2.
    return count;
}

// ProgramRun -------------------------------------------------------------------

const char* FakePlatform::CommandLine() {
    Record("CommandLine");
    // Points into the test's own string, so it holds until commandLine is changed or the fake
    // goes.
    return commandLine.c_str();
}

SystemVersion FakePlatform::Version() {
    Record("Version");
    SystemVersion version;
    version.major = majorVersion;
    version.minor = minorVersion;
    version.build = buildNumber;
    return version;
}

unsigned FakePlatform::TickCount() {
    Record("TickCount");
    // Stands still until the test changes it, so elapsed time is exactly what the test makes it.
    return tickCount;
}

KernelHandle FakePlatform::OpenLock(const char* name) {
    Record(std::string("OpenLock(") + name + ")");
    return lockHandle;
}

WaitResult FakePlatform::WaitForLock(KernelHandle lock, unsigned timeoutMs) {
    Record("WaitForLock(" + Hex(lock) + "," + std::to_string(timeoutMs) + ")");
    // Returned at once, whatever the timeout, which can be checked in the record.
    return lockWait;
}

void FakePlatform::LetGoOfLock(KernelHandle lock) { Record("LetGoOfLock(" + Hex(lock) + ")"); }

void FakePlatform::CloseLock(KernelHandle lock) { Record("CloseLock(" + Hex(lock) + ")"); }

// The caption is recorded but does not affect the answer. With a class given, foundWindow must
// carry exactly that name in classNames, letter case included.
WindowHandle FakePlatform::FindWindowOf(const char* className, const char* caption) {
    Record(std::string("FindWindowOf(") + (className != nullptr ? className : "") + "," + caption +
           ")");
    if (className == nullptr) return foundWindow;
    auto found = classNames.find(foundWindow);
    return found != classNames.end() && found->second == className ? foundWindow : kNoWindow;
}

bool FakePlatform::SendCloseRequest(WindowHandle window, unsigned timeoutMs) {
    Record("SendCloseRequest(" + Hex(window) + "," + std::to_string(timeoutMs) + ")");
    return sendHandled;
}

bool FakePlatform::WindowExists(WindowHandle window) {
    Record("WindowExists(" + Hex(window) + ")");
    // Set apart from sendHandled, so a test can have a window that takes the close request and
    // still stays.
    return peerStillThere;
}

bool FakePlatform::SendCommand(WindowHandle window, Text line, unsigned long tag,
                               unsigned timeoutMs, long& answer) {
    // The copy supplies the terminating zero that is sent along; line itself is a pointer and a
    // size.
    const std::string text(line.data, line.size);
    Record("SendCommand(" + Hex(window) + "," + text + "," + std::to_string(timeoutMs) +
           (tag == kAsciiCommandTag ? "" : ",Unicode") + ")");
    // With a peer set, the command goes straight into its OnCommand and the answer is the peer's
    // own, so two instances can be tested together. Otherwise the prepared answer is given, and it
    // is written even when commandAnswered is false.
    if (commandPeer != nullptr) {
        SentData sent;
        sent.tag = tag;
        sent.bytes = text.c_str();
        sent.size = text.size() + 1;
        answer = commandPeer->OnCommand(sent);
        return true;
    }
    answer = commandAnswer;
    return commandAnswered;
}

void FakePlatform::ShowBox(const char* text, const char* title, BoxIcon icon) {
    Record(std::string("ShowBox(") + text + "," + title + "," +
           (icon == BoxIcon::Warning ? "warning" : "information") + ")");
}

bool FakePlatform::RegisterHotKey(WindowHandle window, unsigned id, unsigned modifiers,
                                  unsigned virtualKey) {
    Record("RegisterHotKey(" + Hex(window) + "," + std::to_string(id) + "," + Hex(modifiers) + "," +
           Hex(virtualKey) + ")");
    // Windows refuses a key held already, by another program or this one:
    // the same modifiers with the same key.
    const std::pair<unsigned, unsigned> chord{modifiers & ~kModNoRepeat, virtualKey};
    bool held = false;
    for (const auto& key : keysHeld) held = held || key.second == chord;
    // noRepeatRefused turns down the flag alone, so the same key asked for again without it can
    // succeed.
    if (hotKeyTaken || keysTaken[virtualKey] || held ||
        (noRepeatRefused && (modifiers & kModNoRepeat) != 0))
        return false;
    keysHeld[id] = chord;
    return true;
}

void FakePlatform::UnregisterHotKey(WindowHandle window, unsigned id) {
    Record("UnregisterHotKey(" + Hex(window) + "," + std::to_string(id) + ")");
    // Frees the chord for a new registration. The id alone decides, not the window, and an id that
    // holds nothing is ignored.
    keysHeld.erase(id);
}

bool FakePlatform::IsKeyDown(unsigned virtualKey) {
    Record("IsKeyDown(" + Hex(virtualKey) + ")");
    return keysDown[virtualKey];
}

int FakePlatform::RunMessageLoop() {
    Record("RunMessageLoop");
    // Returns at once without handling any message; events come from the Deliver methods.
    return messageLoopStatus;
}

// Compares without regard to case, for ASCII and the accented Latin letters below. Sizes are
// compared first, so the loop never reads past the shorter text.
bool FakePlatform::Same(Text a, Text b) {
    if (a.size != b.size) return false;
    auto fold = [](const char* text, std::size_t i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
        // UTF-8 of U+00E0 to U+00FE (but U+00F7): the second byte, 32 lower.
        const bool latin = i > 0 && static_cast<unsigned char>(text[i - 1]) == 0xC3;
        // The bytes C3 A9 (é) become C3 89 (É). B7 is left out because it is the division sign,
        // whose counterpart 32 lower is the multiplication sign, and BF (ÿ) because its capital
        // lies outside this block.
        if (latin && c >= 0xA0 && c <= 0xBE && c != 0xB7) return c - 0x20;
        return static_cast<int>(c);
    };
    for (std::size_t i = 0; i < a.size; ++i)
        if (fold(a.data, i) != fold(b.data, i)) return false;
    return true;
}

}  // namespace velumbra
