// Messages any process on the desktop can send the backdrop's window: none
// crashes it, runs code in it, or cuts it off from a later start. Each mend
// has its row; then a run of random messages of every kind the window takes
// (seeded, so that a failure can be made again), after which it is still
// the one running Velumbra, its caption its own, and it still takes "/set"
// and "/close". A forged pause key pauses, as the key does: accepted, and
// not checked.
#include <cstdlib>

#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

namespace {

// The icon's callback message, and what it carries in lParam.
constexpr UINT kTrayMessage = WM_APP + 1;

// Still the one running Velumbra, found by its caption, and taking a
// command: "/set /opacity=50" dims it to alpha 128.
bool StillItself(const Velumbra& velumbra, std::string* seen) {
    const bool running = velumbra.program.Running();
    const HWND found = FindWindowA(nullptr, kCaption);
    const int status = running ? SendCommandBytes(velumbra.backdrop, "/set /opacity=50", 17) : -1;
    const bool dimmed = WaitFor([&] { return LayeredAlpha(velumbra.backdrop) == 128; }, 2000);
    *seen = Format("%s, %s, /set answered %d, alpha %d", running ? "running" : "ENDED",
                   found == velumbra.backdrop ? "found by its caption" : "NOT found by its caption",
                   status, LayeredAlpha(velumbra.backdrop));
    return running && found == velumbra.backdrop && status == 0 && dimmed;
}

// A Velumbra that ended on a message is a failure of its own, and the group
// ends there: a later start would find none running and start one that
// runs on past the group.
bool Ended(Report& report, const Velumbra& velumbra, const char* after) {
    if (velumbra.program.Running()) return false;
    report.Check(Format("it runs on after %s", after), false, "it ENDED");
    return true;
}

// The address of ExitProcess, which every process of the session has at
// the same place: a timer message that carries it ends the one that
// dispatches it.
LPARAM ExitProcessAddress() {
    return reinterpret_cast<LPARAM>(
        GetProcAddress(GetModuleHandleA("kernel32.dll"), "ExitProcess"));
}

// A later start while it runs ends at once, and "/close" closes it.
bool StartsNoSecondAndCloses(Velumbra& velumbra, std::string* seen) {
    const DWORD second = LaterStart("");
    const DWORD closed = LaterStart("/close");
    const bool ended = velumbra.program.WaitExit(3000);
    *seen = Format("a second start: status %lu; /close: status %lu, %s", second, closed,
                   ended ? "it ended" : "it runs on");
    return second == 0 && closed == 0 && ended;
}

// WM_NCCREATE as another process sends it: a creation record (which the
// system copies over) with the given creation parameter.
void SendCreation(HWND backdrop, LPVOID parameter) {
    CREATESTRUCTA creation{};
    creation.lpCreateParams = parameter;
    creation.lpszName = "Forged";
    creation.lpszClass = "Forged";
    DWORD_PTR result = 0;
    SendMessageTimeoutA(backdrop, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&creation), SMTO_NORMAL,
                        2000, &result);
}

// A small random source of its own, so that a seed gives the same messages.
class Random {
public:
    explicit Random(unsigned seed) : state_(seed) {}
    unsigned Next() {
        state_ = state_ * 1103515245u + 12345u;
        return state_ >> 8;
    }
    unsigned Below(unsigned bound) { return Next() % bound; }

private:
    unsigned state_;
};

// One random message of a kind the window takes, with random parameters.
void SendRandomMessage(HWND backdrop, Random& random) {
    const UINT shellHook = ShellHookMessage();
    const UINT taskbarCreated = RegisterWindowMessageA("TaskbarCreated");
    const WPARAM anyWord = random.Next() ^ (random.Next() << 16);
    const LPARAM anyLong = static_cast<LPARAM>(random.Next() ^ (random.Next() << 16));
    char text[64];
    for (char& c : text) c = static_cast<char>(random.Below(256));
    text[random.Below(sizeof text)] = '\0';
    switch (random.Below(12)) {
        case 0: SendCreation(backdrop, reinterpret_cast<LPVOID>(anyLong)); break;
        case 1:  // any timer id, with an address or none
            PostMessageA(backdrop, WM_TIMER, random.Below(8), random.Below(2) ? anyLong : 0);
            break;
        case 2:
            SendMessageTimeoutA(backdrop, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text),
                                SMTO_NORMAL, 2000, nullptr);
            break;
        case 3: {  // bytes under the protocol's tag or another, of any size up to 40 KB
            std::string bytes(random.Below(40000), '\0');
            for (char& c : bytes) c = static_cast<char>(random.Below(256));
            SendCommandBytes(backdrop, bytes.data(), static_cast<DWORD>(bytes.size()),
                             random.Below(2) ? kCommandTag : anyWord);
            break;
        }
        case 4: PostMessageA(backdrop, shellHook, anyWord, anyLong); break;
        case 5:
            PostMessageA(backdrop, shellHook, random.Below(0x10) | (random.Below(2) << 15),
                         anyLong);
            break;
        case 6: {  // the icon's callback with every mouse message but the right button's,
                   // whose menu waits for a user
            UINT mouse = WM_MOUSEFIRST + random.Below(WM_MOUSELAST - WM_MOUSEFIRST + 1);
            if (mouse == WM_RBUTTONUP || mouse == WM_RBUTTONDOWN) mouse = WM_MOUSEMOVE;
            PostMessageA(backdrop, kTrayMessage, anyWord, mouse);
            break;
        }
        case 7: PostMessageA(backdrop, WM_HOTKEY, random.Below(8), anyLong); break;
        case 8: PostMessageA(backdrop, WM_DISPLAYCHANGE, anyWord, anyLong); break;
        case 9: PostMessageA(backdrop, WM_ACTIVATE, anyWord, anyLong); break;
        case 10: PostMessageA(backdrop, WM_KEYDOWN, anyWord, anyLong); break;
        case 11: PostMessageA(backdrop, taskbarCreated, anyWord, anyLong); break;
    }
}

}  // namespace

int GroupHostileMessages(const GroupArguments& arguments) {
    Report report("hostile messages");
    Desk desk;
    {
        // A creation record with an address that points nowhere, then none.
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra) && Loaded(velumbra)) {
            SendCreation(velumbra.backdrop, reinterpret_cast<LPVOID>(0x41414141));
            SendCreation(velumbra.backdrop, nullptr);
            if (Ended(report, velumbra, "WM_NCCREATE")) return report.Finish();
            std::string seen, after;
            report.Check("WM_NCCREATE sent after the creation: it runs on, found, taking /set",
                         StillItself(velumbra, &seen), seen);
            report.Check("...and a second start ends at once, /close closes it",
                         StartsNoSecondAndCloses(velumbra, &after), after);
        }
        velumbra.Close();
    }
    {
        // A timer message with the address of ExitProcess: in its own loop,
        // while its box is open (a start with a line that has a problem),
        // and while its icon's menu is open.
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra) && Loaded(velumbra)) {
            for (const WPARAM id : {WPARAM{1}, WPARAM{2}, WPARAM{77}})
                PostMessageA(velumbra.backdrop, WM_TIMER, id, ExitProcessAddress());
            Pause(500);
            if (Ended(report, velumbra, "WM_TIMER carrying an address")) return report.Finish();
            std::string seen;
            report.Check("WM_TIMER carrying an address: nothing is called, it runs on",
                         StillItself(velumbra, &seen), seen);
        }
        velumbra.Close();
    }
    {
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra, "/nosuchswitch /tray") && Loaded(velumbra)) {
            bool boxOpen = false;
            {
                const Box box(velumbra.program);
                boxOpen = box.window != nullptr;
                PostMessageA(velumbra.backdrop, WM_TIMER, 1, ExitProcessAddress());
                Pause(500);
            }
            if (Ended(report, velumbra, "WM_TIMER carrying an address while its box is open"))
                return report.Finish();
            PostMessageA(velumbra.backdrop, kTrayMessage, 1, WM_RBUTTONUP);
            const bool menuOpen =
                WaitFor([] { return FindWindowA("#32768", nullptr) != nullptr; }, 3000);
            PostMessageA(velumbra.backdrop, WM_TIMER, 1, ExitProcessAddress());
            Pause(500);
            if (Ended(report, velumbra, "WM_TIMER carrying an address while its menu is open"))
                return report.Finish();
            desk.other.Activate();
            std::string seen;
            const bool itself = StillItself(velumbra, &seen);
            report.Check("...while its box is open, and while its menu is open: nothing is called",
                         boxOpen && menuOpen && itself,
                         Format("box %s, menu %s; ", boxOpen ? "open" : "NEVER open",
                                menuOpen ? "open" : "NEVER open") +
                             seen);
        }
        velumbra.Close();
    }
    {
        // Another caption, sent.
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra) && Loaded(velumbra)) {
            DWORD_PTR result = 0;
            SendMessageTimeoutA(velumbra.backdrop, WM_SETTEXT, 0,
                                reinterpret_cast<LPARAM>("Not Velumbra"), SMTO_NORMAL, 2000,
                                &result);
            if (Ended(report, velumbra, "WM_SETTEXT")) return report.Finish();
            char caption[64] = "";
            GetWindowTextA(velumbra.backdrop, caption, sizeof caption);
            std::string seen, after;
            const bool itself = std::string(caption) == kCaption && StillItself(velumbra, &seen);
            report.Check("WM_SETTEXT: the caption stays \"VelumbraBlackWindow\", it takes /set",
                         itself, std::string("caption \"") + caption + "\"; " + seen);
            report.Check("...and a second start ends at once, /close closes it",
                         StartsNoSecondAndCloses(velumbra, &after), after);
        }
        velumbra.Close();
    }
    {
        // The icon's messages to a Velumbra that shows none.
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra) && Loaded(velumbra)) {
            const bool shown = ShownBehind(desk, velumbra);
            PostMessageA(velumbra.backdrop, kTrayMessage, 1, WM_LBUTTONUP);
            PostMessageA(velumbra.backdrop, kTrayMessage, 1, WM_RBUTTONUP);
            Pause(300);
            if (Ended(report, velumbra, "the icon's messages")) return report.Finish();
            velumbra.Pass();
            const bool stays = !WaitFor([&] { return !velumbra.Visible(); }, 1500);
            report.Check("without /tray the icon's messages neither pause nor open a menu",
                         shown && stays && FindWindowA("#32768", nullptr) == nullptr,
                         stays ? "" : "hidden: paused");
        }
        velumbra.Close();
    }
    {
        // A menu no user opened, and another window coming to the front.
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra, "/tray") && Loaded(velumbra)) {
            const bool shown = ShownBehind(desk, velumbra);
            PostMessageA(velumbra.backdrop, kTrayMessage, 1, WM_RBUTTONUP);
            const bool opened =
                WaitFor([] { return FindWindowA("#32768", nullptr) != nullptr; }, 3000);
            if (Ended(report, velumbra, "a menu no user opened")) return report.Finish();
            const bool other = desk.other.Activate();
            const bool closed = WaitFor(
                [] {
                    const HWND menu = FindWindowA("#32768", nullptr);
                    return menu == nullptr || !IsWindowVisible(menu);
                },
                3 * kTick);
            velumbra.Pass();
            const bool hidden = velumbra.WaitVisible(false, 3 * kTick);
            report.Check(
                "a menu opened by another program closes when another window comes to the "
                "front, and the backdrop goes",
                shown && opened && other && closed && hidden,
                Format("menu %s, then %s; backdrop %s", opened ? "opened" : "never opened",
                       closed ? "closed" : "still open", hidden ? "hidden" : "still shown"));
        }
        velumbra.Close();
    }
    {
        // A line that names no command, and none at all.
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra, "/color=ff") && Loaded(velumbra)) {
            const int noCommand = SendCommandBytes(velumbra.backdrop, "/opacity=20", 12);
            const int empty = SendCommandBytes(velumbra.backdrop, "", 1);
            if (Ended(report, velumbra, "a line that names no command")) return report.Finish();
            report.Check("a sent line that names no command, or an empty one, is refused: 3",
                         noCommand == 3 && empty == 3 && LayeredAlpha(velumbra.backdrop) == -1,
                         Format("answered %d and %d, alpha %d", noCommand, empty,
                                LayeredAlpha(velumbra.backdrop)));
        }
        velumbra.Close();
    }
    {
        // Random messages of every kind, then the checks.
        const unsigned seed =
            arguments.empty() ? 20261220u : std::strtoul(arguments[0].c_str(), nullptr, 10);
        constexpr int kMessages = 3000;
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra, "/hotkey=ctrl+alt+b") && Loaded(velumbra)) {
            Random random(seed);
            int sent = 0;
            for (; sent < kMessages && velumbra.program.Running(); ++sent)
                SendRandomMessage(velumbra.backdrop, random);
            Pause(300);
            if (Ended(report, velumbra, Format("%d random messages (seed %u)", sent, seed).c_str()))
                return report.Finish();
            char caption[64] = "";
            GetWindowTextA(velumbra.backdrop, caption, sizeof caption);
            std::string seen, after;
            report.Check(Format("%d random messages (seed %u): it runs on, its caption its own, "
                                "taking /set",
                                kMessages, seed),
                         std::string(caption) == kCaption && StillItself(velumbra, &seen), seen);
            report.Check("...and a second start ends at once, /close closes it",
                         StartsNoSecondAndCloses(velumbra, &after), after);
        }
        velumbra.Close();
    }
    return report.Finish();
}

namespace {
const GroupRegistration registered("hostile-messages", "[SEED]", GroupHostileMessages);
}  // namespace

}  // namespace e2e
