// "/darker=" and "/lighter=": each press steps a shown backdrop's opacity
// at once, as "/set /opacity=" sets it, and the icon's tip says it.
#include "parts/key_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backdrop/backdrop_fixture.h"
#include "rules/look/dimming.h"

namespace velumbra {
namespace {

class OpacityKeysTest : public DeskTest {
protected:
    static constexpr unsigned kDown = 0x28, kUp = 0x26;
    // A press of the key and its release, as the key's release timer sees it.
    void Press(KeyUse use, unsigned virtualKey) {
        loaded->OnHotKey(KeyIdOf(use));
        os.keysDown[virtualKey] = false;
        loaded->OnTimer(ReleaseTimerOf(use));
        loaded->OnTimer(ReleaseTimerOf(use));
    }
};

// From 70 % down to opaque and back: the alpha each press sets, the window
// made opaque past 90 %, and layered again one step lighter; it stays
// shown behind the console throughout, and nothing else is done.
TEST_F(OpacityKeysTest, EachPressStepsTheAlphaAtOnceAndTheTipSaysIt) {
    ShownBehindTheConsole("/opacity=70 /darker=ctrl+alt+down /lighter=ctrl+alt+up /tray");
    EXPECT_EQ(os.trayTip, "Velumbra - 70 %");
    struct Row {
        bool darker;
        int alpha;  // -1: opaque, not layered
        const char* tip;
    };
    const Row rows[] = {{true, AlphaForOpacity(80), "Velumbra - 80 %"},
                        {true, AlphaForOpacity(90), "Velumbra - 90 %"},
                        {true, -1, "Velumbra - 100 %"},
                        {true, -1, "Velumbra - 100 %"},
                        {false, AlphaForOpacity(90), "Velumbra - 90 %"},
                        {false, AlphaForOpacity(80), "Velumbra - 80 %"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tip);
        os.calls.clear();
        if (row.darker)
            Press(KeyUse::Darker, kDown);
        else
            Press(KeyUse::Lighter, kUp);
        EXPECT_EQ(os.backdropAlpha, row.alpha);
        EXPECT_EQ(os.trayTip, row.tip);
        EXPECT_TRUE(os.backdropVisible);
        // Only its alpha changes: no pass reads the desk, nothing is placed.
        EXPECT_TRUE(Changes().empty());
        EXPECT_EQ(os.CountOf("Foreground"), 0u);
    }
}

// A held key repeats its WM_HOTKEY: one step per press, until it is let go.
TEST_F(OpacityKeysTest, AHeldKeyStepsOnce) {
    ShownBehindTheConsole("/opacity=50 /lighter=ctrl+alt+up");
    os.keysDown[kUp] = true;
    for (int i = 0; i < 4; ++i) loaded->OnHotKey(KeyIdOf(KeyUse::Lighter));
    EXPECT_EQ(os.backdropAlpha, AlphaForOpacity(40));
    os.keysDown[kUp] = false;
    loaded->OnTimer(ReleaseTimerOf(KeyUse::Lighter));
    loaded->OnTimer(ReleaseTimerOf(KeyUse::Lighter));
    loaded->OnHotKey(KeyIdOf(KeyUse::Lighter));
    EXPECT_EQ(os.backdropAlpha, AlphaForOpacity(30));
}

// Each key its own id and release timer; without the switches nothing is
// registered, and the tip says no opacity.
TEST_F(OpacityKeysTest, RegistersEachKeyOfItsOwn) {
    LoadKeepingCalls("/darker=ctrl+alt+down /lighter=ctrl+alt+up /peek=ctrl+alt+space /tray");
    EXPECT_EQ(os.CallsStartingWith({"RegisterHotKey"}),
              (std::vector<std::string>{"RegisterHotKey(0x100,3,0x4003,0x28)",
                                        "RegisterHotKey(0x100,4,0x4003,0x26)",
                                        "RegisterHotKey(0x100,5,0x4003,0x20)"}));
    EXPECT_EQ(os.trayTip, "Velumbra - 100 %");
    LoadKeepingCalls("/opacity=70 /tray");
    EXPECT_EQ(os.CountOf("RegisterHotKey"), 0u);
    EXPECT_EQ(os.trayTip, "Velumbra");
}

}  // namespace
}  // namespace velumbra
