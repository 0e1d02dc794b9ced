// The load: the window made hidden, its colour, the hook, and the first
// tracking request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backdrop/backdrop_fixture.h"

namespace velumbra {
namespace {

class LoadTest : public BackdropTest {
protected:
    void Load(const char* commandLine) { LoadKeepingCalls(commandLine); }
};

// The option is found anywhere, in any case, and its text runs to the end of
// the line.
TEST_F(LoadTest, WritesTheColourOnlyWhenItsTextConverts) {
    struct Row {
        const char* commandLine;
        const char* colourCall;  // nullptr: no colour is set
    };
    const Row rows[] = {
        {"", nullptr},
        {"/color=ff", "SetColour(0xff)"},
        {"/COLOR=FF0000", "SetColour(0xff0000)"},
        {"/Color=Ff0000", "SetColour(0xff0000)"},
        {"/r /color=255", "SetColour(0x255)"},
        {"x/color=ff", "SetColour(0xff)"},
        {"/color=ffffff  ", "SetColour(0xffffff)"},
        {"/color=", nullptr},
        {"/color=12g4", nullptr},
        {"/color=ff0000 /x", nullptr},
        {"/color=ff /color=00", nullptr},
        {"/color=123456789", nullptr},
        {"/color=ff /terminals", nullptr},
        {"/color=ff /class=Foo", nullptr},
        {"/terminals /class=Foo /color=ff00", "SetColour(0xff00)"},
        {"/color=80000001", "SetColour(0x80000001)"},
        {"/color=12345678", "SetColour(0x12345678)"},  // the window refuses it: no colour
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.commandLine);
        Load(row.commandLine);
        const auto colourCalls = os.CallsStartingWith({"SetColour"});
        if (row.colourCall == nullptr) {
            EXPECT_TRUE(colourCalls.empty());
        } else {
            ASSERT_EQ(colourCalls.size(), 1u);
            EXPECT_EQ(colourCalls[0], row.colourCall);
        }
    }
}

// Whatever becomes of the colour, the window listens to the shell after it,
// and then one tracking request is posted, so that a console in front gets
// its backdrop at once rather than at the first tick.
TEST_F(LoadTest, ListensToTheShellThenAsksForTheFirstPass) {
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
        os.colourAccepted = row.colourAccepted;
        os.registerShellHookWindowFound = row.hookFound;
        Load(row.commandLine);
        std::vector<std::string> expected;
        expected.push_back(std::string("ListenToShell(RegisterShellHookWindow)") +
                           (row.hookFound ? "" : " not found"));
        expected.push_back("RequestTracking");
        EXPECT_EQ(os.CallsStartingWith(
                      {"ListenToShell", "RequestTracking", "ShowWithoutActivation", "Fit"}),
                  expected);
        EXPECT_EQ(os.calls.back(), "RequestTracking");
        EXPECT_FALSE(os.backdropVisible);
    }
}

}  // namespace
}  // namespace velumbra
