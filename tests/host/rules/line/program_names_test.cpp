// Programs by name: the file name at the end of a program's path.
#include "rules/line/program_names.h"

#include <gtest/gtest.h>

#include <string>

#include "base/text.h"

namespace velumbra {
namespace {

// Backslash, slash and a drive's colon each end the folder part, so "C:osk.exe" gives "osk.exe". A
// path that ends in a separator gives an empty name.
TEST(ProgramFileName, IsWhatFollowsTheLastFolder) {
    struct Row {
        const char* path;
        const char* name;
    };
    const Row rows[] = {
        {"C:\\\\Program Files\\\\WindowsApps\\\\WindowsTerminal.exe", "WindowsTerminal.exe"},
        {"\\\\\\\\?\\\\C:\\\\x\\\\Code.exe", "Code.exe"},
        {"Z:/work/velumbra_e2e.exe", "velumbra_e2e.exe"},
        {"C:osk.exe", "osk.exe"},
        {"notepad.exe", "notepad.exe"},
        {"C:\\\\folder\\\\", ""},
        {"", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        const Text name = ProgramFileName(MakeText(row.path));
        // The string is built from pointer and size, so the check does not rely on a terminator
        // after the name.
        EXPECT_EQ(std::string(name.data, name.size), row.name);
    }
}

TEST(IsProgramName, EndsInExeInAnyCase) {
    for (const char* name : {"a.exe", "Code.EXE", "x.Exe"})
        EXPECT_TRUE(IsProgramName(MakeText(name)));
    // ".exe" fails because nothing stands before the ending, and "Code.exe " because its last four
    // characters are "exe ".
    for (const char* name : {".exe", "exe", "Code.ex", "Code.exe ", "Code"})
        EXPECT_FALSE(IsProgramName(MakeText(name)));
}

}  // namespace
}  // namespace velumbra
