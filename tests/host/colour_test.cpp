#include <gtest/gtest.h>

#include <string>

#include "backdrop/colour_text.h"
#include "backdrop/frm_main.h"
#include "fake_platform.h"
#include "platform/colour_value.h"
#include "shellhook/shell_hook.h"

namespace velumbra {
namespace {

TEST(ParseColourText, ReadsHexadecimalDigitsUpToThirtyTwoBits) {
    struct Row {
        const char* text;
        bool converts;
        std::uint32_t value;
    };
    const Row rows[] = {
        {"ff", true, 0x0000FF},
        {"ff00", true, 0x00FF00},
        {"ff0000", true, 0xFF0000},
        {"ffffff", true, 0xFFFFFF},
        {"255", true, 0x255},
        {"0", true, 0},
        {"ff0000 ", true, 0xFF0000},  // trailing blanks are accepted
        {"ff0000 \t ", true, 0xFF0000},
        {"00000000ff", true, 0xFF},  // leading zeros do not count
        {"ffffffff", true, 0xFFFFFFFF},
        {"80000005", true, 0x80000005},
        {"", false, 0},
        {" ff", false, 0},  // a blank before the digits
        {"12g4", false, 0},
        {"ff0000 /x", false, 0},
        {"ff0000/x", false, 0},
        {"123456789", false, 0},  // nine digits, the first not 0
        {"ff/color=00", false, 0},
        {"-ff", false, 0},
        {"&hff", false, 0},
        {"ff\xff", false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("colour text \"") + row.text + "\"");
        std::int32_t value = 12345;
        EXPECT_EQ(ParseColourText(MakeText(row.text), value), row.converts);
        EXPECT_EQ(static_cast<std::uint32_t>(value), row.converts ? row.value : 12345u);
    }
}

TEST(ClassifyColourValue, AcceptsRgbAndValidSystemColoursOnly) {
    struct Row {
        std::uint32_t value;
        ColourKind kind;
    };
    const Row rows[] = {
        {0x000000, ColourKind::Rgb},
        {0xFFFFFF, ColourKind::Rgb},
        {0x80000000, ColourKind::SystemColour},
        {0x8000001E, ColourKind::SystemColour},
        {0x8000001F, ColourKind::NoColour},
        {0x80000100, ColourKind::NoColour},
        {0x01000000, ColourKind::NoColour},
        {0xFFFFFFFF, ColourKind::NoColour},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Hex(row.value));
        EXPECT_EQ(ClassifyColourValue(static_cast<std::int32_t>(row.value)), row.kind);
    }
}

class OnLoadTest : public ::testing::Test {
protected:
    void TearDown() override { RemoveShellHook(); }
    FakePlatform os;
};

// The option is found anywhere, in any case, and its text runs to the end of
// the line; whatever becomes of the colour, the hook is installed after it.
TEST_F(OnLoadTest, AppliesTheColourOptionThenInstallsTheHook) {
    struct Row {
        const char* commandLine;
        const char* backColorCall;  // nullptr: BackColor is not written
        bool accepted;
    };
    const Row rows[] = {
        {"", nullptr, false},
        {"/color=ff", "BackColor=0xff", true},
        {"/COLOR=FF0000", "BackColor=0xff0000", true},
        {"/Color=Ff0000", "BackColor=0xff0000", true},
        {"/r /color=255", "BackColor=0x255", true},
        {"x/color=ff", "BackColor=0xff", true},
        {"/color=ffffff  ", "BackColor=0xffffff", true},
        {"/color=", nullptr, false},
        {"/color=12g4", nullptr, false},
        {"/color=ff0000 /x", nullptr, false},
        {"/color=ff /color=00", nullptr, false},
        {"/color=123456789", nullptr, false},
        {"/color=80000001", "BackColor=0x80000001", true},
        {"/color=12345678", "BackColor=0x12345678", false},  // refused: no colour
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.commandLine);
        RemoveShellHook();
        os.calls.clear();
        os.backColors.clear();
        os.commandLine = row.commandLine;

        frmMain.OnLoad();

        const auto colourCalls = os.CallsStartingWith({"BackColor"});
        if (row.backColorCall == nullptr) {
            EXPECT_TRUE(colourCalls.empty());
        } else {
            ASSERT_EQ(colourCalls.size(), 1u);
            EXPECT_EQ(colourCalls[0], row.backColorCall);
        }
        EXPECT_EQ(os.backColors.size(), row.accepted ? 1u : 0u);
        EXPECT_EQ(os.calls.back(), "SetWindowLongProc(0x100,-4)");
    }
}

}  // namespace
}  // namespace velumbra
