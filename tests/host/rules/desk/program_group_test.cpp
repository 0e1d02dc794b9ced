// Which of a program's windows "/group" lights.
#include "rules/desk/program_group.h"

#include <gtest/gtest.h>

#include <string>

#include "base/text.h"

namespace velumbra {
namespace {

// The two desktop classes are refused by exact spelling, so "workerw" in lower case is lit like
// any other class. The desktop flag refuses a window on its own: "Notepad" is lit without it and
// not with it.
TEST(LitWithItsProgram, AnyShownWindowButTheDesktops) {
    struct Row {
        const char* className;
        bool desktop;
        bool lit;
    };
    const Row rows[] = {
        {"Notepad", false, true},  {"#32770", false, true},  {"Progman", false, false},
        {"WorkerW", false, false}, {"workerw", false, true}, {"Notepad", true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.className) + (row.desktop ? " desktop" : ""));
        GroupWindowFacts facts;
        facts.className = MakeText(row.className);
        facts.desktop = row.desktop;
        EXPECT_EQ(LitWithItsProgram(facts), row.lit);
    }
}

}  // namespace
}  // namespace velumbra
