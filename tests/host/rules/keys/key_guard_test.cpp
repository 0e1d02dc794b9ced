// One press of the pause key, one toggle: repeats are passed over until the
// key was seen up at two looks in a row.
#include "rules/keys/key_guard.h"

#include <gtest/gtest.h>

#include <string>

namespace velumbra {
namespace {

// A sequence of events, one letter each: P a press, d a look that sees the
// key down, u one that sees it up; and what each answered: T a press that
// toggles, r a repeat, w a look still waiting, L a look that counts the key
// as let go.
std::string Answers(const std::string& events, unsigned upLooks = kUpLooksToLetGo) {
    KeyGuard guard;
    std::string answers;
    for (char event : events) {
        if (event == 'P') answers += PressToggles(guard) ? 'T' : 'r';
        if (event == 'd' || event == 'u')
            answers += LetGo(guard, event == 'd', upLooks) ? 'L' : 'w';
    }
    return answers;
}

TEST(KeyGuard, TogglesOncePerPressAndAgainOnlyAfterTheKeyWasLetGo) {
    struct Row {
        const char* what;
        const char* events;
        const char* answers;
    };
    const Row rows[] = {
        {"one press", "P", "T"},
        {"held: repeats", "PdPdPdP", "Twrwrwr"},
        {"let go, then pressed again", "PduuP", "TwwLT"},
        {"up at one look only: not yet let go", "PdudP", "Twwwr"},
        {"a release and a press at once under X: up, then a repeat", "PuPuuP", "TwrwLT"},
        {"looks after the release change nothing", "PuuuuP", "TwLLLT"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(Answers(row.events), row.answers);
    }
}

// Looks three times as often (the peek key's) need four in a row.
TEST(KeyGuard, LooksMoreOftenNeedMoreInARow) {
    struct Row {
        const char* what;
        const char* events;
        const char* answers;
    };
    const Row rows[] = {
        {"let go", "PduuuuP", "TwwwwLT"},
        {"up at three looks only: a repeat under X", "PuuudP", "Twwwwr"},
        {"three up, a repeat, then four up", "PuuuPuuuuP", "TwwwrwwwLT"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(Answers(row.events, 4), row.answers);
    }
}

}  // namespace
}  // namespace velumbra
