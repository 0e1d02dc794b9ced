#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backdrop/colour_text.h"
#include "backdrop/frm_main.h"
#include "fake_platform.h"
#include "platform/colour_value.h"
#include "shellhook/shell_hook.h"
#include "startup/options.h"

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
    void Load(const char* commandLine) {
        RemoveShellHook();
        os.calls.clear();
        os.commandLine = commandLine;
        ASSERT_TRUE(frmMain.Load(ReadOptions(MakeText(os.CommandLine()))));
    }
    FakePlatform os;
};

// The option is found anywhere, in any case, and its text runs to the end of
// the line.
TEST_F(OnLoadTest, WritesTheColourOnlyWhenItsTextConverts) {
    struct Row {
        const char* commandLine;
        const char* backColorCall;  // nullptr: BackColor is not written
    };
    const Row rows[] = {
        {"", nullptr},
        {"/color=ff", "BackColor=0xff"},
        {"/COLOR=FF0000", "BackColor=0xff0000"},
        {"/Color=Ff0000", "BackColor=0xff0000"},
        {"/r /color=255", "BackColor=0x255"},
        {"x/color=ff", "BackColor=0xff"},
        {"/color=ffffff  ", "BackColor=0xffffff"},
        {"/color=", nullptr},
        {"/color=12g4", nullptr},
        {"/color=ff0000 /x", nullptr},
        {"/color=ff /color=00", nullptr},
        {"/color=123456789", nullptr},
        {"/color=ff /terminals", nullptr},
        {"/color=ff /class=Foo", nullptr},
        {"/terminals /class=Foo /color=ff00", "BackColor=0xff00"},
        {"/color=80000001", "BackColor=0x80000001"},
        {"/color=12345678", "BackColor=0x12345678"},  // the window refuses it: no colour
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.commandLine);
        Load(row.commandLine);
        const auto colourCalls = os.CallsStartingWith({"BackColor"});
        if (row.backColorCall == nullptr) {
            EXPECT_TRUE(colourCalls.empty());
        } else {
            ASSERT_EQ(colourCalls.size(), 1u);
            EXPECT_EQ(colourCalls[0], row.backColorCall);
        }
    }
}

// Whatever becomes of the colour, the hook is installed after it, and then
// one tracking request is posted, so that a console in front gets its
// backdrop at once rather than at the first tick.
TEST_F(OnLoadTest, InstallsTheHookThenAsksForTheFirstPass) {
    struct Row {
        const char* commandLine;
        bool colourAccepted;
        bool hookFound;
    };
    const Row rows[] = {{"", true, true},
                        {"/color=ff", true, true},
                        {"/color=ff", false, true},
                        {"/color=12g4", true, true},
                        {"/color=ff", true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.commandLine) + (row.colourAccepted ? "" : " refused") +
                     (row.hookFound ? "" : " no hook"));
        os.backColorAccepted = row.colourAccepted;
        os.registerShellHookWindowFound = row.hookFound;
        Load(row.commandLine);
        std::vector<std::string> expected;
        if (row.hookFound) expected.push_back("SetWindowLongProc(0x100,-4)");
        expected.push_back("PostMessageA(0x100,0x100,0x0,0x0)");
        EXPECT_EQ(os.CallsStartingWith({"SetWindowLongProc", "PostMessageA", "ShowWindow", "Move"}),
                  expected);
        EXPECT_EQ(os.calls.back(), "PostMessageA(0x100,0x100,0x0,0x0)");
        EXPECT_FALSE(os.formVisible);
    }
}

}  // namespace
}  // namespace velumbra
