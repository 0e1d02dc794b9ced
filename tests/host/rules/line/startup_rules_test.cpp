// What a start does about a running instance, decided from the command line
// and the window found.
#include "rules/line/startup_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/line/options.h"

namespace velumbra {
namespace {

const char* Name(StartupAction action) {
    switch (action) {
        case StartupAction::LoadBackdrop: return "LoadBackdrop";
        case StartupAction::End: return "End";
        case StartupAction::CloseAndEnd: return "CloseAndEnd";
        case StartupAction::CloseReportAndEnd: return "CloseReportAndEnd";
        case StartupAction::NothingToClose: return "NothingToClose";
        case StartupAction::SendCommand: return "SendCommand";
        case StartupAction::NothingToCommand: return "NothingToCommand";
    }
    return "?";
}

TEST(ChooseStartupAction, FollowsTheWholeDecisionTable) {
    struct Row {
        const char* commandLine;
        bool found;
        const char* className;
        StartupAction action;
    };
    const Row rows[] = {
        // No window with the caption: the switches do nothing.
        {"", false, "", StartupAction::LoadBackdrop},
        {"/r", false, "", StartupAction::LoadBackdrop},
        {"/rs /rh", false, "", StartupAction::LoadBackdrop},
        // Its class holds "Main": not an instance of ours.
        {"/r", true, "ThunderRT6MainForm", StartupAction::LoadBackdrop},
        {"", true, "Main", StartupAction::LoadBackdrop},
        // ...but only in that capitalisation.
        {"", true, "SomeMAINclass", StartupAction::End},
        {"/r", true, "mainwindow", StartupAction::CloseReportAndEnd},
        // A running instance.
        {"", true, "VelumbraBackdrop", StartupAction::End},
        {"/color=ff", true, "VelumbraBackdrop", StartupAction::End},
        {"/x r", true, "VelumbraBackdrop", StartupAction::End},
        {"/r", true, "VelumbraBackdrop", StartupAction::CloseReportAndEnd},
        {"/remove", true, "VelumbraBackdrop", StartupAction::CloseReportAndEnd},
        {"/color=ff /r", true, "VelumbraBackdrop", StartupAction::CloseReportAndEnd},
        {"/rs", true, "VelumbraBackdrop", StartupAction::CloseAndEnd},
        {"/rh", true, "VelumbraBackdrop", StartupAction::CloseAndEnd},
        {"/rsilent", true, "VelumbraBackdrop", StartupAction::CloseAndEnd},
        {"/rhide", true, "VelumbraBackdrop", StartupAction::CloseAndEnd},
        {"/r /rh", true, "VelumbraBackdrop", StartupAction::CloseAndEnd},
        {"a/rsb", true, "VelumbraBackdrop", StartupAction::CloseAndEnd},
        {"/R /Rh", true, "VelumbraBackdrop", StartupAction::CloseAndEnd},
        // New switches leave the decision as it was.
        {"/terminals", true, "VelumbraBackdrop", StartupAction::End},
        {"/class=Foo /monitor=all", true, "VelumbraBackdrop", StartupAction::End},
        {"/class=a/rb", true, "VelumbraBackdrop", StartupAction::CloseReportAndEnd},
        // A window that vanished before its class was read counts as ours.
        {"/r", true, "", StartupAction::CloseReportAndEnd},
        // "/close": closes silently, and never starts one.
        {"/close", true, "VelumbraBackdrop", StartupAction::CloseAndEnd},
        {"/CLOSE /r", true, "VelumbraBackdrop", StartupAction::CloseAndEnd},
        {"/close", false, "", StartupAction::NothingToClose},
        {"/close /r", false, "", StartupAction::NothingToClose},
        {"/close", true, "ThunderRT6MainForm", StartupAction::NothingToClose},
        // A command goes to the running one, and never closes or starts one:
        // "/resume" holds "/r".
        {"/set /opacity=60", true, "VelumbraBackdrop", StartupAction::SendCommand},
        {"/pause", true, "VelumbraBackdrop", StartupAction::SendCommand},
        {"/resume", true, "VelumbraBackdrop", StartupAction::SendCommand},
        {"/TOGGLE", true, "VelumbraBackdrop", StartupAction::SendCommand},
        {"/set /rs", true, "VelumbraBackdrop", StartupAction::SendCommand},
        {"/close /pause", true, "VelumbraBackdrop", StartupAction::SendCommand},
        {"/set", false, "", StartupAction::NothingToCommand},
        {"/resume", false, "", StartupAction::NothingToCommand},
        {"/toggle", true, "ThunderRT6MainForm", StartupAction::NothingToCommand},
        // "/default" and "/tray" alone are no commands.
        {"/default", true, "VelumbraBackdrop", StartupAction::End},
        {"/tray", false, "", StartupAction::LoadBackdrop},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("\"") + row.commandLine +
                     "\" found=" + (row.found ? "yes" : "no") + " class=" + row.className);
        EXPECT_STREQ(Name(ChooseStartupAction(ReadOptions(MakeText(row.commandLine)).command,
                                              row.found, MakeText(row.className))),
                     Name(row.action));
    }
}

}  // namespace
}  // namespace velumbra
