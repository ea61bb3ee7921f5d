// The reporting settings waking in a scene against a local listener: the start-up view and the
// one-time device report, the install id, opt-out and one view per change of level.
#include <gtest/gtest.h>

#include <string>

#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Managed/OrvexEngine/SystemInfo.h"
#include "Managed/Plugins/ReportingClient.h"
#include "Managed/Plugins/ReportingSettings.h"
#include "Platform/Device/DeviceReachability.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Managed/Plugins/ServiceTestScripts.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Support/TestHttpServer.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::PlayerPrefs;
using OrvexTest::TestHttpRequest;
using OrvexTest::TestHttpServer;
using Plugins::ReportingClient;
using Plugins::ReportingSettings;

ScriptRef<ScriptString> Text(const std::string& text) { return ScriptString::FromUtf8(text); }

class ReportingSettingsTest : public testing::Test {
protected:
    TestHttpServer server{[](const TestHttpRequest&) { return TestHttpServer::Answer(200, "ok"); }};

    ReportingSettingsTest() {
        madeScreen = TryGetScreenManager() == nullptr;
        if (madeScreen) InitScreenManager(nullptr);
        PlayerPrefs::DeleteAll();
        ReportingClient::s_PreferredEndpoint = Text(server.Url("/collect"));
    }
    ~ReportingSettingsTest() override {
        m_Scene.reset();
        made.Sweep();
        ReportingClient::s_PreferredEndpoint = nullptr;
        ReportingSettings::s_Instance = nullptr;
        ReportingSettings::s_Client = nullptr;
        PlayerPrefs::DeleteAll();
        SetDeviceReachability(kReachabilityReachable, true);
        if (madeScreen) ReleaseScreenManager();
    }

    // A fresh start: the settings wake on their own client, as at the next launch.
    ReportingSettings& Wake() {
        ReportingSettings::s_Instance = nullptr;
        ReportingSettings::s_Client = New<ReportingClient>();
        scene.Add(scene.Make("Reporting"), ReportingSettings::StaticClass());
        return *ReportingSettings::s_Instance;
    }
    // The posts that arrived once `count` are in (or the wait gave up).
    std::vector<TestHttpRequest> PostsAfter(size_t count) {
        OrvexTest::PollHttpUntil([&] { return server.Requests().size() >= count; });
        return server.Requests();
    }

private:
    bool madeScreen = false;
    TestScripts::MadeObjectsSweep made;
    std::optional<OrvexTest::BehaviourScene> m_Scene;

protected:
    OrvexTest::BehaviourScene& scene = m_Scene.emplace();
};

TEST_F(ReportingSettingsTest, TheFirstOnlineStartSendsTheViewAndTheDeviceReportOnceWithItsTimeStored) {
    Wake();
    const auto first = PostsAfter(29);
    ASSERT_EQ(first.size(), 29u);
    int views = 0;
    for (const TestHttpRequest& post : first) views += post.body.find("&kind=view") != std::string::npos;
    EXPECT_EQ(views, 1);
    EXPECT_TRUE(PlayerPrefs::HasKey(Text("reporting.deviceReportTime")));
    EXPECT_GT(PlayerPrefs::GetInt(Text("reporting.deviceReportTime")), 0);

    Wake();
    EXPECT_EQ(PostsAfter(30).size(), 30u);  // the start-up view only
}

TEST_F(ReportingSettingsTest, AnOfflineStartSendsNothingAndLeavesTheReportForTheNextStart) {
    SetDeviceReachability(0, true);
    Wake();
    EXPECT_FALSE(PlayerPrefs::HasKey(Text("reporting.deviceReportTime")));
    SetDeviceReachability(kReachabilityReachable, true);
    Wake();
    EXPECT_EQ(PostsAfter(29).size(), 29u);
}

TEST_F(ReportingSettingsTest, AStoredOptOutPostsNothingNotEvenTheStartUpView) {
    ReportingSettings::SetOptOut(true);
    Wake();
    EXPECT_FALSE(ReportingSettings::s_Client->ReportEvent(Text("c"), Text("a"), nullptr, -1));
    EXPECT_FALSE(PlayerPrefs::HasKey(Text("reporting.deviceReportTime")));
    // Once opted in again, the next hit is the first to arrive.
    ReportingSettings::SetOptOut(false);
    ReportingSettings::TrackView(Text("sentinel"));
    const auto posts = PostsAfter(1);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_NE(posts[0].body.find("view=sentinel"), std::string::npos);
}

TEST_F(ReportingSettingsTest, TheInstallIdIsKeptFromEightCharactersAndNeverCarriesTheDeviceIdentifier) {
    SetDeviceReachability(0, true);
    PlayerPrefs::SetString(Text("reporting.installId"), Text("1234567"));
    Wake();
    const std::string made = PlayerPrefs::GetString(Text("reporting.installId"))->ToUtf8();
    EXPECT_EQ(made.size(), 46u);
    EXPECT_EQ(made.find(OrvexEngine::SystemInfo::get_deviceUniqueIdentifier()->ToUtf8().substr(8)), std::string::npos);

    PlayerPrefs::SetString(Text("reporting.installId"), Text("12345678"));
    Wake();
    EXPECT_EQ(PlayerPrefs::GetString(Text("reporting.installId"))->ToUtf8(), "12345678");
    EXPECT_EQ(ReportingSettings::s_Client->m_InstallId->ToUtf8(), "12345678");
}

TEST_F(ReportingSettingsTest, LoadingTheSameLevelTwiceReportsOneView) {
    ReportingSettings& settings = Wake();
    const size_t startup = PostsAfter(29).size();
    settings.LastLevelName = Text("before");
    settings.OnLevelWasLoaded(0);
    settings.OnLevelWasLoaded(0);
    ReportingSettings::TrackView(Text("sentinel"));
    const auto posts = PostsAfter(startup + 2);
    ASSERT_EQ(posts.size(), startup + 2);
    EXPECT_NE(posts[startup].body.find("view=%2flevel%2f"), std::string::npos);
    EXPECT_NE(posts[startup + 1].body.find("view=sentinel"), std::string::npos);
}

// A second settings behaviour, as the next level's copy of the first scene's object, goes with its
// object as it wakes: the first stays the settings and nothing is reported again.
TEST_F(ReportingSettingsTest, ASecondSettingsGoesWithItsObjectAndTheFirstStays) {
    ReportingSettings& first = Wake();
    const size_t startup = PostsAfter(29).size();
    // Woken as its object is switched on, so that nothing holds the behaviour that goes.
    GameObject& copy = scene.Make("Reporting copy", false);
    const int32_t copyId = copy.GetInstanceID();
    scene.Add(copy, ReportingSettings::StaticClass());
    copy.Activate();
    EXPECT_EQ(ReportingSettings::s_Instance.Get(), &first);
    EXPECT_EQ(Object::IDToPointer(copyId), nullptr);
    ReportingSettings::TrackView(Text("sentinel"));
    const auto posts = PostsAfter(startup + 1);
    ASSERT_EQ(posts.size(), startup + 1);
    EXPECT_NE(posts[startup].body.find("view=sentinel"), std::string::npos);
}

TEST(ReportingFillRate, TheLabelIsTheRateRoundedDownToItsStep) {
    const std::pair<int32_t, int32_t> cases[] = {{95, 90}, {150, 140}, {1299, 1200}, {39999, 38000}, {40000, 40000}, {47000, 45000}};
    for (const auto& [rate, label] : cases) EXPECT_EQ(ReportingSettings::FillRateBucket(rate), label) << rate;
}

}}  // namespace ::ORVEX_FILE_ID
