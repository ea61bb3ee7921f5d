// Tests that start on a fresh install: an empty preferences file in a temporary home, opened as
// the player opens it.
#pragma once
#include <gtest/gtest.h>

#include "Platform/Device/DeviceFolders.h"
#include "Platform/Device/UserDefaults.h"
#include "Tests/Support/TemporaryFolder.h"

namespace OrvexTest {

class FreshInstallTest : public testing::Test {
protected:
    void SetUp() override {
        SetDeviceHomeFolder(m_Home.Path());
        ASSERT_TRUE(OpenStandardUserDefaults());
    }
    void TearDown() override {
        GetUserDefaults().Close();
        SetDeviceHomeFolder(std::string());
    }
    // The player starts again on the same home.
    static bool Restart() { return OpenStandardUserDefaults(); }

private:
    TemporaryFolder m_Home;
};

}  // namespace OrvexTest
