// A list's names: every one kept with its kind, in the order written, in a
// store of the list's own.
#include "rules/line/name_list.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/line/list_names.h"

namespace velumbra {
namespace {

TEST(NameList, KeepsEveryNameWithItsKindInOrder) {
    struct Row {
        const char* list;
        const char* names;  // programs marked "!"
        bool anyWindow, emptyName;
    };
    const Row rows[] = {
        {"Foo,Bar", "Foo|Bar", false, false},
        {"Code.EXE,Foo,x.exe", "Code.EXE!|Foo|x.exe!", false, false},
        {".exe,exe", ".exe|exe", false, false},
        {"*,Foo", "Foo", true, false},
        {",Foo,,Bar,", "Foo|Bar", false, true},
        {"", "", false, true},
        {"**", "**", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.list);
        NameList list;
        const NameList::Added added = list.Add(MakeText(row.list));
        EXPECT_EQ(Names(list, true), row.names);
        EXPECT_EQ(list.anyWindow, row.anyWindow);
        EXPECT_EQ(added.emptyName, row.emptyName);
        EXPECT_FALSE(added.full);
    }
}

// Names as long as a class name can be, and a line's worth of short ones,
// all kept; a copy holds them whole, the text they came from gone.
TEST(NameList, HoldsALinesWorthOfNamesAndCopiesThem) {
    const std::string longest(kLongestClassName, 'L');
    const std::string tooLong(kLongestClassName + 1, 'T');
    NameList list;
    {
        std::string text = longest + "," + tooLong + ",x.exe";
        list.Add(MakeText(text.c_str()));
        text.assign(text.size(), '?');
    }
    EXPECT_EQ(Names(list, true), longest + "|x.exe!");

    std::string line;
    while (line.size() + 2 < kLongestCommandLine) line += "a,";
    NameList many;
    EXPECT_FALSE(many.Add(MakeText(line.c_str())).full);
    NameList copy;
    copy = many;
    EXPECT_EQ(CountOf(copy), line.size() / 2);
    EXPECT_TRUE(copy.namesPrograms == many.namesPrograms);
}

// Around the length at which a name's length takes a second byte: each
// name read back whole, and the one after it too.
TEST(NameList, ReadsBackNamesAroundTheLongLengthWhole) {
    for (const std::size_t length : {126u, 127u, 128u, 255u, 256u}) {
        SCOPED_TRACE(length);
        const std::string name(length, 'n');
        NameList list;
        list.Add(MakeText((name + ",next.exe,x").c_str()));
        EXPECT_EQ(Names(list, true), name + "|next.exe!|x");
    }
}

// Lists that run inside one another can give more names than a line holds:
// it keeps the first, as many as fit, and says so.
TEST(NameList, KeepsTheFirstNamesWhereMoreThanALinesWorthCome) {
    std::string line;
    while (line.size() + 4 < kLongestCommandLine) line += "abc,";
    NameList list;
    EXPECT_FALSE(list.Add(MakeText(line.c_str())).full);
    const std::size_t once = CountOf(list);
    const NameList::Added again = list.Add(MakeText(line.c_str()));
    EXPECT_TRUE(again.full);
    EXPECT_GT(CountOf(list), once);
    EXPECT_LT(CountOf(list), 2 * once);
    // Once full, no later name is kept, short or not.
    const std::size_t held = CountOf(list);
    list.Add(MakeText("a"));
    EXPECT_EQ(CountOf(list), held);
}

}  // namespace
}  // namespace velumbra
