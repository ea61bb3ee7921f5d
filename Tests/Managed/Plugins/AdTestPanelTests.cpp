// The ad test panel over the ad manager and the local plugin stand-in: every manager event logs
// while the panel is enabled and none after, the should-display answer stays yes, and the
// in-play buttons fill the icon and name objects only when an ad is ready; a touch beginning on
// the icon clicks the fetched ad.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "Classes/SendMessageQueue.h"
#include "Managed/OrvexEngine/GUIText.h"
#include "Managed/OrvexEngine/GUITexture.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/AdInPlay.h"
#include "Managed/Plugins/AdLocation.h"
#include "Managed/Plugins/AdManager.h"
#include "Managed/Plugins/AdTestPanel.h"
#include "Platform/Device/DeviceFolders.h"
#include "Platform/Services/AdNetworkNatives.h"
#include "Platform/Services/AdNetworkPlugin.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Plugins/GestureFrames.h"
#include "Tests/Managed/OrvexEngine/PanelGUI.h"
#include "Tests/Managed/Plugins/ServiceTestScripts.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

using Plugins::AdTestPanel;
using Plugins::AdNetworkSDK::AdLocation;

ScriptRef<OrvexEngine::GameObject> Handle(GameObject& gameObject) {
    return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
}

bool Logged(const OrvexTest::LogCapture& log, const std::string& text) {
    for (const auto& line : log.Get())
        if (line.message == text) return true;
    return false;
}

// Over the headless device, so that a scripted touch reaches the panel's update.
class AdTestPanelTest : public OrvexTest::GestureFrames {
protected:
    void SetUp() override {
        GestureFrames::SetUp();
        SetDeviceHomeFolder(home.Path());
        GetAdNetworkPlugin().Configure({});
        RegisterAdNetworkEntries();
        m_Scene->Add(m_Scene->Make("AdManager"), AdManager::StaticClass());
        icon = Handle(*CreateGameObject("Icon", "Transform", "GUITexture", nullptr));
        name = Handle(*CreateGameObject("Name", "Transform", "GUIText", nullptr));
        name->GetComponent<OrvexEngine::GUIText>()->set_text("no ad yet"_s);
        MonoBehaviour& behaviour = m_Scene->AddDisabled(m_Scene->Make("Panel"), AdTestPanel::StaticClass());
        panel = ScriptRef<AdTestPanel>::FromObject(behaviour.GetInstance());
        panel->iconObject = icon;
        panel->nameObject = name;
        behaviour.SetEnabled(true);
    }
    void TearDown() override {
        GetSendMessageQueue().Deliver();
        OrvexEngine::Object::DestroyImmediate(icon);
        OrvexEngine::Object::DestroyImmediate(name);
        panel = nullptr;
        GestureFrames::TearDown();
        made.Sweep();  // the manager keeps its object over level loads
        GetAdNetworkPlugin().Configure({});
        SetDeviceHomeFolder(std::string());
    }
    void Send(const char* method, const char* argument) {
        OrvexSendMessage("AdManager", method, argument);
        GetSendMessageQueue().Deliver();
    }

    OrvexTest::TemporaryFolder home;
    TestScripts::MadeObjectsSweep made;
    ScriptRef<OrvexEngine::GameObject> icon, name;
    ScriptRef<AdTestPanel> panel;
};

TEST_F(AdTestPanelTest, EveryManagerEventLogsWhileEnabledAndNothingAfterDisable) {
    struct Case {
        const char* message;
        const char* argument;
        const char* line;
    };
    const Case cases[] = {
        {"didCacheInterstitialEvent", "Default", "Cached an interstitial at Default"},
        {"didFailToLoadMoreAppsEvent", "{\"location\":\"Pause\",\"errorCode\":6}", "Failed to load the more-apps page at Pause, error 6"},
        {"didCompleteRewardedVideoEvent", "{\"location\":\"Shop\",\"reward\":25}", "Completed a rewarded video at Shop, reward 25"},
        {"didPauseClickForConfirmationEvent", "", "Paused a click for confirmation"},
    };
    {
        OrvexTest::LogCapture log;
        for (const Case& c : cases) {
            Send(c.message, c.argument);
            EXPECT_TRUE(Logged(log, c.line)) << c.message;
        }
        // A subscribed panel keeps the default answer: the show goes ahead.
        AdManager::cacheInterstitial(AdLocation::get_Default());
        GetSendMessageQueue().Deliver();
        log.Clear();
        AdManager::showInterstitial(AdLocation::get_Default());
        GetSendMessageQueue().Deliver();  // the question, answered yes: the plugin displays
        EXPECT_TRUE(Logged(log, "Should display an interstitial at Default"));
        EXPECT_TRUE(Logged(log, "Displayed an interstitial at Default"));
        GetSendMessageQueue().Deliver();  // the dismiss and close after the display
        EXPECT_TRUE(Logged(log, "Dismissed an interstitial at Default"));
    }
    static_cast<MonoBehaviour*>(ScriptingObjectToObject<MonoBehaviour>(panel.Object()))->SetEnabled(false);
    OrvexTest::LogCapture log;
    for (const Case& c : cases) Send(c.message, c.argument);
    for (const auto& line : log.Get()) EXPECT_EQ(line.message.find(" at "), std::string::npos) << line.message;
    EXPECT_FALSE(AdManager::shouldDisplayInterstitial);
    EXPECT_FALSE(AdManager::didCompleteRewardedVideo);
    EXPECT_FALSE(AdManager::didPauseClickForConfirmation);
}

TEST_F(AdTestPanelTest, GetInPlayFillsTheIconAndNameOnlyWhenAnAdIsReady) {
    OrvexTest::PanelGUI gui(480, 640, [&] { panel->OnGUI(); });
    gui.SetScale(2);
    ASSERT_EQ(gui.Controls().size(), 8u);
    gui.Click("button", 7);
    EXPECT_FALSE(panel->currentInPlay);
    EXPECT_FALSE(icon->GetComponent<OrvexEngine::GUITexture>()->get_texture());
    EXPECT_EQ(ToUtf8(name->GetComponent<OrvexEngine::GUIText>()->get_text()), "no ad yet");

    gui.Click("button", 6);  // cache an in-play ad
    gui.Click("button", 7);
    ASSERT_TRUE(panel->currentInPlay);
    EXPECT_EQ(icon->GetComponent<OrvexEngine::GUITexture>()->get_texture().Object(), panel->currentInPlay->appIcon.Object());
    EXPECT_EQ(ToUtf8(name->GetComponent<OrvexEngine::GUIText>()->get_text()), "Orbit Runner");
    EXPECT_EQ(GetAdNetworkPlugin().LiveInPlayCount(), 1u);
    OrvexEngine::Object::DestroyImmediate(panel->currentInPlay->appIcon);
}

// The 128-pixel screen's lower-left quarter is the icon; event-file points are top-left based, so
// (10, 100) is on it and (100, 10) is not.
TEST_F(AdTestPanelTest, ATouchBeginningOnTheIconClicksTheFetchedAdOnce) {
    OrvexTest::PanelGUI gui(480, 640, [&] { panel->OnGUI(); });
    gui.SetScale(2);
    // Unscaled, the icon is its pixel inset alone.
    icon->get_transform()->set_localScale(OrvexEngine::Vector3(0, 0, 0));
    icon->GetComponent<OrvexEngine::GUITexture>()->set_pixelInset(OrvexEngine::Rect(0, 0, 64, 64));
    Run("0 touch began 0 10 100\n2 touch ended 0 10 100\n", 4);  // nothing fetched: nothing to click

    // The plugin's handles rise by one: a fetch of its own tells the test the panel's next one.
    AdNetworkPlugin& plugin = GetAdNetworkPlugin();
    gui.Click("button", 6);
    const intptr_t probe = plugin.GetInPlay("Default");
    ASSERT_NE(probe, 0);
    plugin.FreeInPlay(probe);
    gui.Click("button", 6);
    gui.Click("button", 7);
    ASSERT_TRUE(panel->currentInPlay);
    const intptr_t handle = probe + 1;
    ASSERT_EQ(plugin.InPlayCounts(handle), (std::array<int, 2>{1, 0}));
    Run("0 touch began 0 100 10\n2 touch ended 0 100 10\n"
        "4 touch began 0 10 100\n6 touch moved 0 12 100\n8 touch ended 0 12 100\n"
        "10 touch began 0 100 10\n12 touch moved 0 10 100\n14 touch ended 0 10 100\n",
        16);
    EXPECT_EQ(plugin.InPlayCounts(handle), (std::array<int, 2>{1, 1}));
    OrvexEngine::Object::DestroyImmediate(panel->currentInPlay->appIcon);
}

}}  // namespace ::ORVEX_FILE_ID
