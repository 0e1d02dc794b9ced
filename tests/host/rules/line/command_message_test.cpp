// A command as the running one's window receives it: a line taken only when
// it is what the protocol sends, and the answer read back.
#include "rules/line/command_message.h"

#include <gtest/gtest.h>

#include <string>

#include "base/protocol.h"
#include "rules/line/name_list.h"

namespace velumbra {
namespace {

TEST(ReadSentLine, TakesOnlyATerminatedLineOfItsExactSizeAndTag) {
    // The longest line taken is one character short of kLongestCommandLine, so that with its
    // terminator it fills that many bytes; tooLong needs one more.
    const std::string longest(kLongestCommandLine - 1, 'x');
    const std::string tooLong(kLongestCommandLine, 'x');
    // Holds "/set", a null, "/x" and the final null: 8 bytes by sizeof. The last byte is a null as
    // it should be, so only the earlier one gives the data away.
    const char inside[] = "/set\0/x";
    struct Row {
        const char* what;
        std::uintptr_t tag;
        const char* bytes;
        std::size_t size;
        const char* line;  // nullptr: refused
    };
    // The size counts the terminator: "/set /opacity=85" has 16 characters and is sent as 17
    // bytes. So the empty line has size 1, while size 0 is refused even with a pointer that is not
    // null.
    const Row rows[] = {
        {"a line", kCommandTag, "/set /opacity=85", 17, "/set /opacity=85"},
        {"the empty line", kCommandTag, "", 1, ""},
        {"as long as a command line can be", kCommandTag, longest.c_str(), longest.size() + 1,
         longest.c_str()},
        {"longer", kCommandTag, tooLong.c_str(), tooLong.size() + 1, nullptr},
        {"not terminated", kCommandTag, "/pause", 6, nullptr},
        {"terminated before its end", kCommandTag, inside, sizeof inside, nullptr},
        {"a size larger than its text", kCommandTag, "/pause\0\0", 8, nullptr},
        {"no bytes", kCommandTag, nullptr, 0, nullptr},
        {"no bytes but a size", kCommandTag, nullptr, 7, nullptr},
        {"empty data", kCommandTag, "", 0, nullptr},
        {"another tag (a later version)", kCommandTag + 1, "/pause", 7, nullptr},
        {"no tag", 0, "/pause", 7, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SentData sent;
        sent.tag = row.tag;
        sent.bytes = row.bytes;
        sent.size = row.size;
        Text line;
        const bool taken = ReadSentLine(sent, line);
        ASSERT_EQ(taken, row.line != nullptr);
        if (taken) {
            // The size read back leaves the terminator out, or this string would be one character
            // longer than the row's.
            EXPECT_EQ(std::string(line.data, line.size), row.line);
        }
    }
}

TEST(CommandAnswer, ReadsBackWhatWasAnsweredAndNothingElse) {
    struct Row {
        int status;
        unsigned problems;
    };
    // Status and problem bits travel in one number and must come apart again, also where two
    // problems are set at once.
    const Row rows[] = {{kExitOk, 0},
                        {kExitLineRefused, kLineRefused},
                        {kExitLineRefused, KeyTakenProblem(KeyUse::Pause)},
                        {kExitLineRefused, kLineRefused | KeyTakenProblem(KeyUse::Pause)}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.status);
        int status = -1;
        unsigned problems = 99;
        ASSERT_TRUE(ReadCommandAnswer(CommandAnswer(row.status, row.problems), status, problems));
        EXPECT_EQ(status, row.status);
        EXPECT_EQ(problems, row.problems);
    }
    // What a window that does not know the message answers: none of this
    // protocol's.
    int status = -1;
    unsigned problems = 0;
    // 0 is what DefWindowProc returns for a message it does not handle. It must not read as an
    // answer, so even kExitOk with no problems has to be sent as something other than 0.
    for (long other : {0L, 1L, 3L, -1L, 0x10000L})
        EXPECT_FALSE(ReadCommandAnswer(other, status, problems)) << other;
}

}  // namespace
}  // namespace velumbra
