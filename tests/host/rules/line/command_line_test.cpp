/*
 * Runs a table of full command lines through ArgumentText and compares what is left once the
 * program path is skipped.
 */
#include "rules/line/command_line.h"

#include <gtest/gtest.h>

#include <string>

namespace velumbra {
namespace {

TEST(ArgumentText, SkipsTheProgramPathInEveryForm) {
    struct Row {
        const char* full;
        const char* arguments;
    };
    // A path that opens with a quote ends at the next one, so "/r" may follow it directly; with no
    // closing quote the whole line is path.
    const Row rows[] = {
        {"velumbra.exe /r", "/r"},
        {"C:\\Tools\\velumbra.exe /color=ff", "/color=ff"},
        {"\"C:\\Program Files\\Velumbra\\velumbra.exe\" /rs /x", "/rs /x"},
        {"\"C:\\Program Files\\velumbra.exe\"/r", "/r"},
        {"velumbra.exe\t\t/color=ff00", "/color=ff00"},
        {"velumbra.exe   /a  b ", "/a  b "},
        {"velumbra.exe", ""},
        {"\"C:\\Program Files\\velumbra.exe\"", ""},
        {"\"C:\\Program Files\\velumbra.exe\"   ", ""},
        {"\"unterminated path /r", ""},
        {"  velumbra.exe /r", "/r"},
        {"", ""},
        {"\"\" /r", "/r"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.full);
        EXPECT_STREQ(ArgumentText(row.full), row.arguments);
    }
    // A null line gives an empty string, not null.
    EXPECT_STREQ(ArgumentText(nullptr), "");
}

}  // namespace
}  // namespace velumbra
