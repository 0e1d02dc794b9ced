// "/private": kept out of screen captures where Windows can (10, version
// 2004 and later), and where it cannot the backdrop shows in them and the
// warning says so; never the older affinity, which would show it black.
#include "parts/capture_privacy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backdrop/backdrop_fixture.h"
#include "base/protocol.h"
#include "rules/line/warnings.h"
#include "startup/startup.h"

namespace velumbra {
namespace {

class CapturesTest : public DeskTest {};

TEST_F(CapturesTest, KeptOutWhereTheSystemCanAndToldWhereNot) {
    struct Row {
        const char* what;
        const char* line;
        std::int32_t major;
        std::int32_t build;
        bool excludable;  // the call succeeds (it fails under Wine)
        std::vector<std::string> calls;
        bool showsInCaptures;
    };
    const Row rows[] = {
        {"Windows 10, version 2004",
         "/private",
         10,
         19041,
         true,
         {"KeepOutOfCaptures(keep)"},
         false},
        {"Windows 10, version 1909", "/private", 10, 18363, true, {}, true},
        {"Windows 7", "/private", 6, 7601, true, {}, true},
        {"the call fails", "/private", 10, 19045, false, {"KeepOutOfCaptures(keep) refused"}, true},
        {"without the switch", "", 10, 19045, true, {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        os.majorVersion = row.major;
        os.minorVersion = 0;
        os.buildNumber = row.build;
        os.capturesExcludable = row.excludable;
        LoadKeepingCalls(row.line);
        EXPECT_EQ(os.CallsStartingWith({"KeepOutOfCaptures"}), row.calls);
        EXPECT_EQ(loaded->ShowsInCaptures(), row.showsInCaptures);
    }
}

// Where it cannot, the start's box says so, and it runs on.
TEST_F(CapturesTest, TheWarningSaysWhereItShowsInCaptures) {
    os.majorVersion = 6;
    os.commandLine = "/private";
    EXPECT_EQ(RunProgram(os.platform()), 0);
    EXPECT_EQ(os.CountOf("ShowBox(Velumbra runs, but some of its command line was not used:\n\n"
                         "/private: this system cannot keep the backdrop\n"
                         "  out of screen captures: it shows in them.,Velumbra,warning)"),
              1u);
    EXPECT_EQ(os.CountOf("RunMessageLoop"), 1u);
}

// "/set /private" is taken only where it can be kept out; "/set /default"
// lets it in again.
TEST_F(CapturesTest, ASetTakesItOrRefusesTheLineWhole) {
    os.majorVersion = 10;
    os.minorVersion = 0;
    os.buildNumber = 19045;
    Load("/opacity=60");
    os.calls.clear();
    int status = -1;
    unsigned problems = 0;
    ASSERT_TRUE(ReadCommandAnswer(os.DeliverCommand("/set /private"), status, problems));
    EXPECT_EQ(status, kExitOk);
    EXPECT_EQ(os.CallsStartingWith({"KeepOutOfCaptures"}),
              std::vector<std::string>{"KeepOutOfCaptures(keep)"});
    os.calls.clear();
    ASSERT_TRUE(ReadCommandAnswer(os.DeliverCommand("/set /default"), status, problems));
    EXPECT_EQ(os.CallsStartingWith({"KeepOutOfCaptures"}),
              std::vector<std::string>{"KeepOutOfCaptures(let in)"});

    os.buildNumber = 18363;
    Load("/opacity=60");
    ASSERT_TRUE(
        ReadCommandAnswer(os.DeliverCommand("/set /private /opacity=80"), status, problems));
    EXPECT_EQ(status, kExitLineRefused);
    EXPECT_EQ(problems, static_cast<unsigned>(kShowsInCaptures));
    EXPECT_EQ(os.CountOf("KeepOutOfCaptures") + os.CountOf("MakeLayered"), 0u);
}

}  // namespace
}  // namespace velumbra
