// The keys' list: each use's switch, its problem bit (between instances, so
// never changed), and what a box calls it.
#include "rules/keys/key_uses.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/line/command_message.h"

namespace velumbra {
namespace {

TEST(KeyUses, EachItsSwitchItsBitAndItsName) {
    struct Row {
        KeyUse use;
        SwitchId keySwitch;
        unsigned problem;
        const char* called;
    };
    const Row rows[] = {
        {KeyUse::Pause, SwitchId::HotKey, 0x02, "pause key"},
        {KeyUse::Pin, SwitchId::Pin, 0x04, "pin key"},
        {KeyUse::Darker, SwitchId::Darker, 0x10, "darker key"},
        {KeyUse::Lighter, SwitchId::Lighter, 0x20, "lighter key"},
        {KeyUse::Peek, SwitchId::Peek, 0x40, "peek key"},
    };
    ASSERT_EQ(sizeof rows / sizeof rows[0], kKeyUses);
    unsigned every = kLineRefused | kShowsInCaptures;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.called);
        EXPECT_EQ(SwitchOfKey(row.use), row.keySwitch);
        KeyUse use = KeyUse::Count;
        EXPECT_TRUE(KeyOfSwitch(row.keySwitch, use));
        EXPECT_EQ(use, row.use);
        EXPECT_EQ(KeyTakenProblem(row.use), row.problem);
        EXPECT_EQ(every & row.problem, 0u);  // no two problems share a bit
        every |= row.problem;
        const Text called = KeyCalled(row.use);
        EXPECT_EQ(std::string(called.data, called.size), row.called);
    }
    KeyUse use = KeyUse::Count;
    EXPECT_FALSE(KeyOfSwitch(SwitchId::Tray, use));
}

}  // namespace
}  // namespace velumbra
