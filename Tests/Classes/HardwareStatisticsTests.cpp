#include <gtest/gtest.h>

#include "Classes/HardwareStatistics.h"
#include "Classes/PlatformQueries.h"
#include "Classes/PreferencesStore.h"
#include "Platform/Device/DeviceFolders.h"
#include "Platform/Device/UserDefaults.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Platform/CommandLine.h"
#include "Runtime/Core/Platform/WWW.h"
#include "Runtime/Core/Platform/YesNoPreferences.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Tests/Classes/ShellObjectModel.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/TestHttpServer.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::TestHttpRequest;
using OrvexTest::TestHttpServer;

std::string Md5Hex(const std::string& text) {
    uint8_t digest[16];
    ComputeMD5(text.data(), text.size(), digest);
    char hex[33];
    for (int i = 0; i < 16; ++i) std::snprintf(hex + 2 * i, 3, "%02x", digest[i]);
    return hex;
}

TEST(HardwareStatisticsFormTest, ValuesAreFormEncodedWithLowerCaseHex) {
    EXPECT_EQ(EncodeHardwareStatisticsValue("640 x 1136"), "640+x+1136");
    EXPECT_EQ(EncodeHardwareStatisticsValue("Mesa/X11 & more"), "Mesa%2fX11+%26+more");
    EXPECT_EQ(EncodeHardwareStatisticsValue("a@;:<>=?\"'\\!#%+\x7f\x01\xc3"), "a%40%3b%3a%3c%3e%3d%3f%22%27%5c%21%23%25%2b%7f%01%c3");
    EXPECT_EQ(EncodeHardwareStatisticsValue("plain-text_1.0"), "plain-text_1.0");
}

TEST(HardwareStatisticsFormTest, TheDriverTextAndItsBlankLeaveTheVersion) {
    EXPECT_EQ(RemoveDriverText("OpenGL ES 3.2 Mesa 22.3.6", "Mesa 22.3.6"), "OpenGL ES 3.2");
    EXPECT_EQ(RemoveDriverText("Mesa 22.3.6 OpenGL", "Mesa 22.3.6"), "Mesa 22.3.6 OpenGL");
    EXPECT_EQ(RemoveDriverText("xMesa", "Mesa"), "xMesa");
    EXPECT_EQ(RemoveDriverText("OpenGL ES 2.0", "Other"), "OpenGL ES 2.0");
    EXPECT_EQ(RemoveDriverText("OpenGL ES 2.0", ""), "OpenGL ES 2.0");
}

TEST(HardwareStatisticsFormTest, TheBodyHoldsEveryFieldInOrderWithTheSaltedHash) {
    HardwareStatisticsFields f;
    f.os = "iPhone OS 6.0";
    f.cpu = "arm";
    f.gfxName = "Render/er&1";
    f.gfxVendor = "Vendor";
    f.gfxVersion = "OpenGL ES 2.0";
    f.gfxDriver = "Driver 1";
    f.cpuCount = 2;
    f.ram = 1024;
    f.vram = 256;
    f.screenWidth = 640;
    f.screenHeight = 1136;
    f.flags = 0x10008c0;
    f.appId = "com.example.game";
    f.uuid = "ABC";
    f.model = "iPhone5,1 x";
    f.build = "1.0 b";
    const std::string salt = "0123456789012345678901234567-";
    EXPECT_EQ(BuildHardwareStatisticsBody(f, salt),
              "os=iPhone+OS+6.0&cpu=arm&gfxname=Render%2fer%261&gfxvendor=Vendor&gfxversion=OpenGL+ES+2.0"
              "&gfxdriver=Driver+1&cpucount=2&ram=1024&vram=256&screen=640+x+1136&platform=8&flags=16779456&hash=" +
                  Md5Hex(salt + "ABCiPhone OS 6.0armRender/er&1VendorOpenGL ES 2.0") +
                  "&appId=com.example.game&uuid=ABC&model=iPhone5,1+x&orvex=4.5.5p3&build=1.0+b");
}

TEST(HardwareStatisticsFormTest, WithoutBuildSettingsTheBuildIsZero) {
    const HardwareStatisticsFields fields = GatherHardwareStatistics();
    EXPECT_EQ(fields.build, "0.0.0");
    EXPECT_EQ(fields.flags & 0xFFFFFFu, 0x8C0u);
}

class HardwareStatisticsSendTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(OrvexTest::StartShellObjectModel());
        SetDeviceHomeFolder(home.Path());
        ASSERT_TRUE(OpenStandardUserDefaults());
        settings = static_cast<PlayerSettings*>(Object::Produce(kClassPlayerSettings, 0, kMemManager, kCreateDefault));
        SetManagerPtrInContext(kPlayerSettingsIndex, settings);
        SetHardwareStatisticsSettings({server.Url(""), "salt"});
        SetCommandLine(1, kPlain);
    }
    void TearDown() override {
        ReleaseHardwareStatistics(holder);
        SetHardwareStatisticsSettings({});
        SetManagerPtrInContext(kPlayerSettingsIndex, nullptr);
        Object::DestroySingleObject(settings);
        GetUserDefaults().Close();
        SetDeviceHomeFolder(std::string());
    }
    // Sends, and waits for the report when one went out.
    size_t Send() {
        SendHardwareStatistics(holder);
        if (holder.download != nullptr) OrvexTest::PollHttpUntil([&] { return holder.download->IsDone(); });
        return server.Requests().size();
    }

    static constexpr const char* kPlain[] = {"player"};
    static constexpr const char* kBatch[] = {"player", "-batchmode"};
    OrvexTest::TemporaryFolder home;
    TestHttpServer server{[](const TestHttpRequest&) { return TestHttpServer::Answer(200, ""); }};
    PlayerSettings* settings = nullptr;
    HardwareStatisticsHolder holder;
};

TEST_F(HardwareStatisticsSendTest, NothingIsSentWhenDoneOffBatchOrWithoutAnAddress) {
    SetPreferenceBool("StatsDone", true);
    EXPECT_EQ(Send(), 0u);
    SetPreferenceBool("StatsDone", false);
    settings->enableHWStatistics = false;
    EXPECT_EQ(Send(), 0u);
    settings->enableHWStatistics = true;
    SetCommandLine(2, kBatch);
    EXPECT_EQ(Send(), 0u);
    SetCommandLine(1, kPlain);
    SetHardwareStatisticsSettings({});
    EXPECT_EQ(Send(), 0u);
    EXPECT_EQ(holder.download, nullptr);
    EXPECT_FALSE(GetPreferenceBool("StatsDone", false));
}

TEST_F(HardwareStatisticsSendTest, TheReportIsPostedOnceAsAForm) {
    EXPECT_EQ(Send(), 1u);
    EXPECT_EQ(GetPreferenceString("StatsDone"), "yes");
    const TestHttpRequest request = server.Requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/HWStats.cgi");
    EXPECT_EQ(request.headers.at("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.headers.at("x-orvex-version"), "4.5.5p3");
    EXPECT_EQ(request.body.rfind("os=", 0), 0u);
    EXPECT_NE(request.body.find("&orvex=4.5.5p3&build="), std::string::npos);
    EXPECT_EQ(Send(), 1u);
}

}}  // namespace ::ORVEX_FILE_ID
