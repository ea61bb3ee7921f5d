#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "Classes/DeviceIdentity.h"
#include "Classes/PlatformQueries.h"
#include "Platform/Device/DeviceClock.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Runtime/Core/Platform/JobScheduler.h"

namespace { namespace ORVEX_FILE_ID {

class PlatformQueriesTest : public testing::Test {
protected:
    void Start(const char* model, const char* version) {
        DeviceProfile profile;
        profile.model = model;
        profile.osVersion = version;
        GetDevice().Start(profile, true, 0, 1);
        ResetDeviceIdentity(std::string());
        ResetPlatformQueries();
    }
    void TearDown() override {
        GetDevice().Stop();
        ResetPlatformQueries();
    }
};

TEST_F(PlatformQueriesTest, TimeFollowsTheVirtualClockFromTheFirstCall) {
    Start("iPhone3,1", "6.0");
    GetDeviceClock().AdvanceRefresh();
    EXPECT_EQ(GetTimeSinceStartup(), 0.0);
    for (int i = 0; i < 30; ++i) GetDeviceClock().AdvanceRefresh();
    EXPECT_DOUBLE_EQ(GetTimeSinceStartup(), 0.5);
    // A clock reset under a running engine never takes the time back.
    GetDeviceClock().Reset(true, 0, 1);
    EXPECT_DOUBLE_EQ(GetTimeSinceStartup(), 0.5);
}

TEST_F(PlatformQueriesTest, SystemVersionRangeComparesNumerically) {
    struct Case { const char* version; bool inRange; };
    const Case cases[] = {{"4.3", true}, {"4.3.5", true}, {"4.10", true}, {"5.0", false}, {"4.2.9", false}, {"4.9", true}};
    for (const Case& c : cases) {
        Start("iPhone3,1", c.version);
        EXPECT_EQ(IsSystemVersionInRange("4.3", "5.0"), c.inRange) << c.version;
    }
    EXPECT_GT(CompareVersionStrings("4.10", "4.9"), 0);
    EXPECT_EQ(CompareVersionStrings("7.01", "7.1"), 0);
    EXPECT_LT(CompareVersionStrings("7", "7.0"), 0);
}

TEST_F(PlatformQueriesTest, DeviceQuestionsForwardToTheProfile) {
    Start("iPad2,5", "7.1");
    EXPECT_FALSE(IsIPhoneDevice());
    EXPECT_EQ(GetDeviceModelString(), "iPad2,5");
    EXPECT_EQ(GetDeviceGenerationCode(), 15);
    EXPECT_EQ(GetSystemVersionString(), "7.1");
    EXPECT_EQ(GetSystemNameString(), DeviceSystemName());
    Start("iPhone5,2", "7.1");
    EXPECT_TRUE(IsIPhoneDevice());
    EXPECT_GE(QueryProcessorCount(), 1);
    EXPECT_EQ(GetProcessorCount(), QueryProcessorCount());
    EXPECT_EQ(GetOperatingSystemString(), DeviceSystemName() + " 7.1");
    EXPECT_FALSE(GetProcessorTypeString().empty());
    // Only processor count and memory come from the machine itself.
    const int memory = GetPhysicalMemoryMB();
    EXPECT_GT(memory, 0);
    EXPECT_EQ(GetPhysicalMemoryMB(), memory);
}

TEST_F(PlatformQueriesTest, TheJobSchedulerSizesItsWorkersFromTheShellsProcessorCount) {
    InstallPlatformQueries();
    CreateJobScheduler();
    ASSERT_NE(GetJobScheduler(), nullptr);
    EXPECT_EQ(GetJobScheduler()->GetWorkerCount(), std::min(GetProcessorCount() - 1, 128));
    DestroyJobScheduler();
    SetProcessorCountQuery(nullptr);
}

TEST_F(PlatformQueriesTest, ScreenDarkeningFollowsTheIdleTimer) {
    Start("iPhone3,1", "6.0");
    EXPECT_TRUE(GetScreenCanDarken());
    SetScreenCanDarken(false);
    EXPECT_FALSE(GetScreenCanDarken());
    SetScreenCanDarken(true);
    EXPECT_TRUE(GetScreenCanDarken());
}

TEST(ComputeMD5, MatchesTheReferenceDigests) {
    struct Case { const char* text; const char* hex; };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890", "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases) {
        uint8_t digest[16];
        ASSERT_TRUE(ComputeMD5(c.text, std::strlen(c.text), digest));
        char hex[33];
        for (int i = 0; i < 16; ++i) std::snprintf(hex + i * 2, 3, "%02x", (unsigned)digest[i]);
        EXPECT_STREQ(hex, c.hex);
    }
}

}}  // namespace ::ORVEX_FILE_ID
