// One instance: a second start ends, or closes the running one with "/r",
// "/rs" or "/rh"; a window captioned like the backdrop counts only when its
// class holds no "Main".
#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

int GroupInstance(const GroupArguments&) {
    Report report("one instance");
    StandIn other("HarnessOther", "Other window", 700, 500, 250, 180);
    other.Activate();

    {
        Velumbra first;
        const bool started = first.Start();
        Program second;
        second.Start(VelumbraPath(), "/color=ff");
        DWORD code = 99;
        const bool ended = second.WaitExit(3000, &code);
        report.Check("second start without \"/r\" ends at once, first unchanged",
                     started && ended && code == 0 && first.program.Running() &&
                         FindBackdrop(first.program.Pid()) == first.backdrop &&
                         FindBackdrop(second.Pid()) == nullptr);
        first.Close();
    }

    for (const char* line : {"/r", "/R", "/remove"}) {
        Velumbra first;
        const bool started = first.Start();
        Program second;
        second.Start(VelumbraPath(), line);
        const bool firstEnded = first.program.WaitExit(5000);
        HWND box = nullptr;
        WaitFor([&] { return (box = FindMessageBox(second.Pid())) != nullptr; }, 5000);
        const MessageBoxSeen seen = box ? ReadMessageBox(box) : MessageBoxSeen{};
        const bool waits = second.Running();
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        DWORD code = 99;
        const bool secondEnded = second.WaitExit(3000, &code);
        report.Check(Format("\"%s\": first closes, then the report, then the end", line),
                     started && firstEnded && box != nullptr && seen.title == "Velumbra" &&
                         seen.text == "Previous instance removed" && waits && secondEnded &&
                         code == 0,
                     Format("title \"%s\", text \"%s\"", seen.title.c_str(), seen.text.c_str()));
        report.Check(Format("\"%s\": the report has the information icon", line),
                     seen.informationIcon);
    }

    for (const char* line : {"/rs", "/rh", "/Rs", "/rsilent", "/r /rh"}) {
        Velumbra first;
        const bool started = first.Start();
        Program second;
        second.Start(VelumbraPath(), line);
        const bool firstEnded = first.program.WaitExit(5000);
        const bool box = BoxEverShown(second, 5000);
        DWORD code = 99;
        const bool secondEnded = second.WaitExit(3000, &code);
        report.Check(Format("\"%s\": first closes, no report", line),
                     started && firstEnded && !box && secondEnded && code == 0);
    }

    {
        // Once its backdrop exists, the start has decided: no report can follow.
        Velumbra alone;
        const bool started = alone.Start("/r");
        report.Check(
            "\"/r\" with nothing running starts as usual",
            started && alone.program.Running() && FindMessageBox(alone.program.Pid()) == nullptr);
        alone.Close();
    }

    struct DecoyRow {
        const char* className;
        bool ignored;
    };
    for (const DecoyRow& row :
         {DecoyRow{"DecoyMainClass", true}, DecoyRow{"decoy_main_class", false}}) {
        Program decoy;
        decoy.Start(HarnessPath(), std::string("--decoy ") + row.className);
        const bool decoyUp = WaitFor([] { return FindBackdrop() != nullptr; }, 5000);
        Program next;
        next.Start(VelumbraPath(), "");
        DWORD code = 99;
        const bool ended = next.WaitExit(2000, &code);
        const bool ownWindow = !ended && WaitBackdrop(next.Pid(), kStartLimit) != nullptr;
        report.Check(Format("decoy captioned like the backdrop, class \"%s\": %s", row.className,
                            row.ignored ? "ignored, starts as usual" : "counts, ends at once"),
                     decoyUp && (row.ignored ? ownWindow : ended && code == 0),
                     decoyUp ? "" : "the decoy never came up");
        if (HWND own = FindBackdrop(next.Pid())) PostMessageA(own, WM_CLOSE, 0, 0);
        next.WaitExit(3000);
        decoy.Kill();
    }

    {
        // A running instance whose thread stops pumping messages: once it
        // answers, so that it holds the start-up lock no more (a start
        // would wait for that first).
        Velumbra hung;
        const bool started = hung.Start() && Loaded(hung);
        SuspendThread(hung.program.MainThread());
        Program next;
        const DWORD startedAt = GetTickCount();
        next.Start(VelumbraPath(), "/r");
        const bool box = BoxEverShown(next, kCloseRequestLimit + 3000);
        DWORD code = 99;
        const bool ended = next.WaitExit(kCloseRequestLimit + 3000, &code);
        const DWORD took = GetTickCount() - startedAt;
        report.Check("hung instance: \"/r\" ends within the bounded wait, no report",
                     started && ended && !box && took < kCloseRequestLimit + 3000 && code != 0,
                     Format("ended after %lu ms with status %lu", took, code));
        // Another start after it waits as long: the system takes the window
        // for hung by now, and gives up on it at once unless asked to wait.
        for (const char* line : {"/rs", "/close"}) {
            Program again;
            const DWORD againAt = GetTickCount();
            DWORD againCode = 99;
            const bool againEnded = again.Start(VelumbraPath(), line) &&
                                    again.WaitExit(kCloseRequestLimit + 3000, &againCode);
            const DWORD againTook = GetTickCount() - againAt;
            report.Check(
                Format("hung instance, then \"%s\": waits its %lu ms too, status 2", line,
                       kCloseRequestLimit),
                started && againEnded && againCode == 2 && againTook + 500 >= kCloseRequestLimit,
                Format("ended after %lu ms with status %lu", againTook, againCode));
        }
        ResumeThread(hung.program.MainThread());
        report.Check("the hung instance still runs afterwards", started && hung.program.Running());
        hung.Close();
    }
    return report.Finish();
}

namespace {
const GroupRegistration registered("instance", "", GroupInstance);
}  // namespace

}  // namespace e2e
