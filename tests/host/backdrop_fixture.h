// A backdrop driven through the recording platform, as a test drives it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backdrop/backdrop.h"
#include "fake_platform.h"
#include "rules/options.h"

namespace velumbra {

class BackdropTest : public ::testing::Test {
protected:
    // A backdrop of its own, loaded with this command line, as each start
    // has; calls holds what the load did, and nothing before it.
    Backdrop& LoadKeepingCalls(const char* line) {
        loaded.reset();
        os.calls.clear();
        os.commandLine = line;
        loaded.reset(new Backdrop(os));
        EXPECT_TRUE(loaded->Load(ReadOptions(MakeText(os.CommandLine()))));
        return *loaded;
    }
    // The same, with the calls the load made forgotten.
    Backdrop& Load(const char* line) {
        Backdrop& backdrop = LoadKeepingCalls(line);
        os.calls.clear();
        return backdrop;
    }
    // Calls that change a window.
    std::vector<std::string> Changes() const {
        return os.CallsStartingWith({"SetWindowPos", "MoveBackdrop", "ShowWindow", "HideBackdrop"});
    }

    FakePlatform os;
    std::unique_ptr<Backdrop> loaded;
};

}  // namespace velumbra
