// When the backdrop shows and hides: the decision of a tracking pass, and
// which classes count as consoles.
#include "rules/backdrop_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/console_classes.h"
#include "rules/options.h"

namespace velumbra {
namespace {

const char* Name(BackdropAction action) {
    switch (action) {
        case BackdropAction::NoChange: return "NoChange";
        case BackdropAction::Hide: return "Hide";
        case BackdropAction::ShowBehind: return "ShowBehind";
    }
    return "?";
}

TEST(ChooseBackdropAction, ShowsOnlyBehindAConsoleNotMinimised) {
    struct Row {
        const char* className;
        bool minimised;
        bool visible;
        BackdropAction action;
    };
    const Row rows[] = {
        {"ConsoleWindowClass", false, false, BackdropAction::ShowBehind},
        {"ConsoleWindowClass", false, true, BackdropAction::NoChange},
        {"ConsoleWindowClass", true, true, BackdropAction::Hide},
        {"ConsoleWindowClass", true, false, BackdropAction::NoChange},
        {"tty", false, false, BackdropAction::ShowBehind},
        {"tty", true, true, BackdropAction::Hide},
        {"Notepad", false, true, BackdropAction::Hide},
        {"Notepad", true, true, BackdropAction::Hide},
        {"Notepad", false, false, BackdropAction::NoChange},
        {"", false, true, BackdropAction::Hide},
        {"", false, false, BackdropAction::NoChange},
        {"VelumbraBackdrop", false, true, BackdropAction::Hide},
        // Near misses never count.
        {"consolewindowclass", false, false, BackdropAction::NoChange},
        {"CONSOLEWINDOWCLASS", false, true, BackdropAction::Hide},
        {"ConsoleWindowClass ", false, false, BackdropAction::NoChange},
        {"ConsoleWindowClassX", false, false, BackdropAction::NoChange},
        {"XConsoleWindowClass", false, false, BackdropAction::NoChange},
        {"ConsoleWindow", false, false, BackdropAction::NoChange},
        {"TTY", false, false, BackdropAction::NoChange},
        {"Tty", false, true, BackdropAction::Hide},
        {"tty ", false, false, BackdropAction::NoChange},
        {"ttyx", false, false, BackdropAction::NoChange},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("\"") + row.className + "\" minimised=" +
                     std::to_string(row.minimised) + " visible=" + std::to_string(row.visible));
        EXPECT_STREQ(Name(ChooseBackdropAction(MakeText(row.className), row.minimised, row.visible,
                                               Options{})),
                     Name(row.action));
    }
}

// Without the new switches only the two classes count; "/terminals" adds the
// known terminals and "/class=" its names, each exactly, case included.
TEST(IsConsoleClass, CountsTheExtraClassesOnlyWhenAsked) {
    struct Row {
        const char* line;
        const char* className;
        bool console;
    };
    const Row rows[] = {
        {"", "ConsoleWindowClass", true},
        {"", "tty", true},
        {"", "CASCADIA_HOSTING_WINDOW_CLASS", false},
        {"", "mintty", false},
        {"", "WineConsoleClass", false},
        {"/terminals", "CASCADIA_HOSTING_WINDOW_CLASS", true},
        {"/terminals", "mintty", true},
        {"/terminals", "VirtualConsoleClass", true},
        {"/terminals", "org.wezfurlong.wezterm", true},
        {"/terminals", "PuTTY", true},
        {"/terminals", "VTWin32", true},
        {"/terminals", "WineConsoleClass", true},
        {"/terminals", "ConsoleWindowClass", true},
        {"/terminals", "Mintty", false},
        {"/terminals", "putty", false},
        {"/terminals", "CASCADIA_HOSTING_WINDOW_CLAS", false},
        {"/terminals", "mintty ", false},
        {"/terminals", "", false},
        {"/class=Foo,Bar", "Foo", true},
        {"/class=Foo,Bar", "Bar", true},
        {"/class=Foo,Bar", "foo", false},
        {"/class=Foo,Bar", "FooBar", false},
        {"/class=Foo,Bar", "Foo,Bar", false},
        {"/class=Foo,Bar", "tty", true},
        {"/class=Foo,Bar", "mintty", false},
        {"/class=Foo /terminals", "mintty", true},
        {"/class=Foo /terminals", "Foo", true},
        {"/class=,", "", false},
        {"/class=Foo", "", false},
        {"/color=ff /class=Foo", "Foo", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("\"") + row.line + "\" with \"" + row.className + "\"");
        EXPECT_EQ(IsConsoleClass(MakeText(row.className), ReadOptions(MakeText(row.line))),
                  row.console);
    }
}

}  // namespace
}  // namespace velumbra
