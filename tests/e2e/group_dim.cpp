// Dim instead of black: "/opacity=" makes the backdrop translucent, seen on
// a screen with a compositing manager as the blend its alpha predicts, and
// lets clicks pass through to the windows that show through it; "/fade="
// fades each show in. Without them the backdrop is not layered.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

namespace {

// A point over the white document window, which the console does not
// cover: the backdrop lies over it on the screen.
constexpr POINT kOverDocument{120, 100};
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr BYTE kAlpha60 = 153;
// What a screen read may be off by, from the compositor's rounding.
constexpr int kTolerance = 4;

COLORREF Blend(COLORREF over, COLORREF under, int alpha) {
    auto channel = [&](int a, int b) { return (a * alpha + b * (255 - alpha) + 127) / 255; };
    return RGB(channel(GetRValue(over), GetRValue(under)),
               channel(GetGValue(over), GetGValue(under)),
               channel(GetBValue(over), GetBValue(under)));
}

bool Near(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= kTolerance &&
           std::abs(GetGValue(a) - GetGValue(b)) <= kTolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= kTolerance;
}

LONG ExStyle(HWND window) { return GetWindowLongA(window, GWL_EXSTYLE); }

struct DimDesk {
    // Made first, so that it lies under the others.
    StandIn document{"HarnessDocument", "Document", 40, 40, 240, 160};
    Desk desk;
};

bool ShowBehindConsole(DimDesk& desk, Velumbra& velumbra) {
    desk.desk.other.Activate();
    velumbra.Pass();
    velumbra.WaitVisible(false, 2000);
    desk.desk.console.Activate();
    velumbra.Pass();
    return velumbra.WaitVisible(true, 2000);
}

// The alphas seen from outside from the show on, as fast as they can be
// read, until the target or the limit.
std::vector<int> WatchFade(DimDesk& desk, Velumbra& velumbra, int target, DWORD limitMs) {
    std::vector<int> seen;
    desk.desk.other.Activate();
    velumbra.Pass();
    velumbra.WaitVisible(false, 2000);
    desk.desk.console.Activate();
    velumbra.Pass();
    if (!velumbra.WaitVisible(true, 2000)) return seen;
    const DWORD start = GetTickCount();
    for (;;) {
        const int alpha = LayeredAlpha(velumbra.backdrop);
        if (seen.empty() || seen.back() != alpha) seen.push_back(alpha);
        if (alpha == target || GetTickCount() - start > limitMs) return seen;
    }
}

std::string Joined(const std::vector<int>& values) {
    std::string all;
    for (int value : values) all += Format("%s%d", all.empty() ? "" : " ", value);
    return all;
}

void Screenshot(Report& report, const std::string& path) {
    if (path.empty()) return;
    // Beside and partly under the console, which Wine opens at the top left.
    StandIn document("HarnessDocument", "A window behind the backdrop", 420, 240, 560, 420);
    RealConsole console;
    Velumbra velumbra;
    const bool started = console.Activate() && velumbra.Start("/terminals /opacity=60");
    const bool shown = started && velumbra.WaitVisible(true, kTick + 500) &&
                       BehindAndCovering(console.window, velumbra.backdrop);
    DWORD bytes = 0;
    const bool saved = shown && SaveScreenshot(path, "cmd.exe", &bytes);
    report.Check("screenshot: a real console in front of a window dimmed by a 60 % backdrop", saved,
                 Format("%s, %lu bytes", path.c_str(), bytes));
    velumbra.Close();
}

}  // namespace

int GroupDim(const GroupArguments& arguments) {
    const std::string screenshot = arguments.empty() ? "" : arguments[0];
    Report report("dim");
    const Compositor compositor;
    report.Check("a compositing manager runs on the test screen", compositor.Running());
    DimDesk desk;

    {
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra, "/color=ff0000", "default: velumbra starts")) {
            const bool shown = ShowBehindConsole(desk, velumbra);
            COLORREF seen = CLR_INVALID;
            const bool exact = shown && WaitFor(
                                            [&] {
                                                seen =
                                                    ScreenPixel(kOverDocument.x, kOverDocument.y);
                                                return seen == kBlue;
                                            },
                                            3000);
            report.Check("default: not layered, and reads exactly its colour over a window",
                         exact && !(ExStyle(velumbra.backdrop) & WS_EX_LAYERED) &&
                             LayeredAlpha(velumbra.backdrop) == -1,
                         Format("%06lx on screen", seen));
            // A click over it lands on it: the window under stays where it
            // is, and the backdrop, activated by the click, hides.
            HWND before = GetForegroundWindow();
            ClickAt(kOverDocument.x, kOverDocument.y);
            bool documentInFront = false;
            const bool hid = WaitFor(
                [&] {
                    documentInFront =
                        documentInFront || GetForegroundWindow() == desk.document.hwnd();
                    return !velumbra.Visible();
                },
                3 * kTick);
            report.Check("default: a click over the backdrop lands on it, not on the window under",
                         shown && before == desk.desk.console.hwnd() && hid && !documentInFront);
        }
        velumbra.Close();
    }

    {
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra, "/opacity=60 /color=ff0000",
                              "\"/opacity=60\": velumbra starts")) {
            // Set during the load, a moment after the window appears.
            LONG style = 0;
            const bool layered = WaitFor(
                [&] {
                    style = ExStyle(velumbra.backdrop);
                    return (style & WS_EX_LAYERED) && (style & WS_EX_TRANSPARENT) &&
                           LayeredAlpha(velumbra.backdrop) == kAlpha60;
                },
                3000);
            report.Check("\"/opacity=60\": layered, clicks pass through, alpha 153, while hidden",
                         layered && !velumbra.Visible(),
                         Format("style %08lx, alpha %d", style, LayeredAlpha(velumbra.backdrop)));
            const bool shown = ShowBehindConsole(desk, velumbra);
            const COLORREF expected = Blend(kBlue, kWhite, kAlpha60);
            COLORREF seen = CLR_INVALID;
            const bool blended = shown && WaitFor(
                                              [&] {
                                                  seen =
                                                      ScreenPixel(kOverDocument.x, kOverDocument.y);
                                                  return Near(seen, expected);
                                              },
                                              3000);
            report.Check("\"/opacity=60\": over a white window the screen shows the blend",
                         blended && BehindAndCovering(desk.desk.console.hwnd(), velumbra.backdrop),
                         Format("%06lx on screen, %06lx expected", seen, expected));
            // A click over the window that shows through reaches it: it
            // comes to the front, and the backdrop then hides.
            ClickAt(kOverDocument.x, kOverDocument.y);
            const bool inFront =
                WaitFor([&] { return GetForegroundWindow() == desk.document.hwnd(); }, 3000);
            velumbra.Pass();
            report.Check(
                "\"/opacity=60\": a click on a dimmed window brings it to the front, "
                "and the backdrop hides",
                shown && inFront && velumbra.WaitVisible(false, 2 * kTick));
        }
        velumbra.Close();
    }

    {
        // In the default colour the backdrop darkens what lies under it: 60 %
        // black over white is a grey of 102, and its attributes hold an
        // alpha alone (a colour key of black would key every pixel out).
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra, "/opacity=60",
                              "\"/opacity=60\" in black: velumbra starts")) {
            const bool shown = ShowBehindConsole(desk, velumbra);
            const COLORREF expected = Blend(kBlack, kWhite, kAlpha60);
            COLORREF seen = CLR_INVALID;
            const bool darkened =
                shown && WaitFor(
                             [&] {
                                 seen = ScreenPixel(kOverDocument.x, kOverDocument.y);
                                 return Near(seen, expected);
                             },
                             3000);
            COLORREF key = 0;
            BYTE alpha = 0;
            DWORD flags = 0;
            const bool read = GetLayeredWindowAttributes(velumbra.backdrop, &key, &alpha, &flags);
            report.Check("\"/opacity=60\" in black: over a white window the screen shows a grey",
                         darkened, Format("%06lx on screen, %06lx expected", seen, expected));
            report.Check("\"/opacity=60\" in black: its layered attributes are alpha 153 alone",
                         read && flags == LWA_ALPHA && alpha == kAlpha60,
                         Format("flags %lu, alpha %u, key %06lx", flags, alpha, key));
        }
        velumbra.Close();
    }

    {
        // Every show fades in, the first and each after a hide.
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra, "/opacity=60 /fade=400",
                              "\"/fade=400\": velumbra starts")) {
            for (const char* which : {"the first show", "a second show", "a third show"}) {
                const std::vector<int> seen = WatchFade(desk, velumbra, kAlpha60, 3000);
                const bool rises = std::is_sorted(seen.begin(), seen.end());
                const long between = std::count_if(seen.begin(), seen.end(),
                                                   [](int a) { return a > 0 && a < kAlpha60; });
                report.Check(Format("\"/opacity=60 /fade=400\", %s: rises from transparent "
                                    "through the values between 0 and 153, never falls, and "
                                    "ends at 153",
                                    which),
                             !seen.empty() && seen.front() < kAlpha60 / 2 && rises &&
                                 between >= 3 && seen.back() == kAlpha60,
                             "seen " + Joined(seen));
            }
        }
        velumbra.Close();
    }

    {
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra, "/fade=2000", "\"/fade=2000\": velumbra starts")) {
            desk.desk.console.Activate();
            velumbra.Pass();
            const bool fading = velumbra.WaitVisible(true, 2000) &&
                                WaitFor(
                                    [&] {
                                        const int a = LayeredAlpha(velumbra.backdrop);
                                        return a > 0 && a < 200;
                                    },
                                    1500);
            desk.desk.other.Activate();
            Notify(velumbra.backdrop, 4, desk.desk.other.hwnd());
            const bool hidden = velumbra.WaitVisible(false, 400);
            const int atHide = LayeredAlpha(velumbra.backdrop);
            const bool stopped =
                !WaitFor([&] { return LayeredAlpha(velumbra.backdrop) != atHide; }, 500);
            report.Check("\"/fade=2000\": a hide during the fade is at once, and ends the fade",
                         fading && hidden && stopped, Format("alpha %d at the hide", atHide));
        }
        velumbra.Close();
    }
    Screenshot(report, screenshot);
    return report.Finish();
}

namespace {
const GroupRegistration registered("dim", "[SCREENSHOT]", GroupDim);
}  // namespace

}  // namespace e2e
