// A backdrop driven through the recording platform, as a test drives it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backdrop/backdrop.h"
#include "fake_platform.h"
#include "rules/options.h"

namespace velumbra {

class BackdropTest : public ::testing::Test {
protected:
    // Loads it with the options of this command line, then forgets the calls
    // the load made.
    void Load(const char* line) {
        os.commandLine = line;
        ASSERT_TRUE(backdrop.Load(ReadOptions(MakeText(os.CommandLine()))));
        os.calls.clear();
    }
    // Calls that change a window.
    std::vector<std::string> Changes() const {
        return os.CallsStartingWith({"SetWindowPos", "MoveBackdrop", "ShowWindow", "HideBackdrop"});
    }

    FakePlatform os;
    Backdrop backdrop{os};
};

}  // namespace velumbra
