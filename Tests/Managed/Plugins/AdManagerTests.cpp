// The ad manager over the local plugin stand-in: the should-display round trip holds game time
// at zero until the dismiss (or a failed show) arrives, and native failure codes map per player.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Classes/SendMessageQueue.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/Plugins/AdExternal.h"
#include "Managed/Plugins/AdLocation.h"
#include "Managed/Plugins/AdManager.h"
#include "Platform/Device/DeviceFolders.h"
#include "Platform/Services/AdNetworkNatives.h"
#include "Platform/Services/AdNetworkPlugin.h"
#include "Tests/Managed/Plugins/AdTestScripts.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

using Plugins::AdNetworkSDK::AdImpressionError;
using Plugins::AdNetworkSDK::AdLocation;
using OrvexEngine::Time;

// Drops what the plugin sends, so the manager hears only the messages a test sends itself.
void Ignore(const char*, const char*, const char*) {}

// The list lives as long as the process, so a test that reads it clears it first.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

void Record(const char*, const char* method, const char* argument) { Heard().push_back(std::string(method) + " " + argument); }

class AdManagerTest : public testing::Test {
protected:
    // The plugin is configured before the scene and its manager exist. A time scale of 1.5 is
    // neither paused nor the normal 1, so a restored scale can be told from one merely set to 1.
    AdManagerTest() {
        SetDeviceHomeFolder(home.Path());
        GetAdNetworkPlugin().Configure({});
        RegisterAdNetworkEntries();
        scene.emplace();
        scene->Add(scene->Make("AdManager"), AdManager::StaticClass());
        Time::set_timeScale(1.5f);
    }
    ~AdManagerTest() override {
        // Messages still queued are delivered while the manager's object exists. The time scale is
        // reset only afterwards, because a delivered message can change it.
        GetSendMessageQueue().Deliver();
        Time::set_timeScale(1.0f);
        scene.reset();
        GetAdNetworkPlugin().Configure({});
        SetDeviceHomeFolder(std::string());
    }
    // Queues the message and delivers it in the same call, so its effects can be checked on the
    // next line.
    void Send(const char* method, const char* argument) {
        OrvexSendMessage("AdManager", method, argument);
        GetSendMessageQueue().Deliver();
    }

    OrvexTest::TemporaryFolder home;
    // Optional, so that the scene can be built after the plugin is set up and torn down before the
    // plugin is configured again.
    std::optional<OrvexTest::BehaviourScene> scene;
};

TEST_F(AdManagerTest, AShowWithoutHandlersIsAnsweredYesAndHoldsTimeUntilTheDismiss) {
    // With Record in place the plugin's messages are noted but not passed on. The test forwards
    // them by hand, which lets it look at the state between one message and the next.
    const AdMessageSender previous = SetAdMessageSender(&Record);
    Heard().clear();
    AdManager::cacheInterstitial(AdLocation::get_Default());
    AdManager::showInterstitial(AdLocation::get_Default());
    // Showing has so far only produced the question; the display waits for the answer.
    ASSERT_EQ(Heard().size(), 2u);
    EXPECT_EQ(Heard()[1], "shouldDisplayInterstitialEvent Default");
    Heard().clear();
    Send("shouldDisplayInterstitialEvent", "Default");  // yes, pause, show again: the plugin displays
    EXPECT_TRUE(AdManager::isAnyViewVisible());
    EXPECT_EQ(Time::get_timeScale(), 0.0f);
    // The plugin has already reported both the display and the dismiss, but the manager has not
    // received the dismiss, so time still stands at 0.
    ASSERT_GE(Heard().size(), 3u);
    EXPECT_EQ(Heard()[0], "didDisplayInterstitialEvent Default");
    EXPECT_EQ(Heard()[1], "didDismissInterstitialEvent Default");
    Send("didDismissInterstitialEvent", "Default");
    EXPECT_FALSE(AdManager::isAnyViewVisible());
    EXPECT_EQ(Time::get_timeScale(), 1.5f);
    SetAdMessageSender(previous);
}

TEST_F(AdManagerTest, TwoQuestionsPauseOnceAndAFailedShowEndsThePause) {
    const AdMessageSender previous = SetAdMessageSender(&Ignore);
    // The first question pauses the game and keeps the 1.5 to go back to.
    Send("shouldDisplayInterstitialEvent", "");
    Time::set_timeScale(3.0f);  // overwritten when the pause ends
    Send("shouldDisplayMoreAppsEvent", "Pause");
    // The second question arrives during a pause, so it neither sets the scale to 0 again nor
    // takes 3 as the value to restore.
    EXPECT_EQ(Time::get_timeScale(), 3.0f);
    Send("didDismissMoreAppsEvent", "Pause");
    EXPECT_EQ(Time::get_timeScale(), 1.5f);
    // A dismiss while running leaves the scale alone.
    Time::set_timeScale(2.0f);
    Send("didDismissInterstitialEvent", "");
    EXPECT_EQ(Time::get_timeScale(), 2.0f);
    Send("shouldDisplayRewardedVideoEvent", "Shop");
    EXPECT_TRUE(AdManager::isAnyViewVisible());
    // No dismiss follows a show that failed, so the failure itself must end the pause and bring
    // back the 2 that was in force before it.
    Send("didFailToLoadRewardedVideoEvent", "{\"location\":null,\"errorCode\":6}");
    EXPECT_FALSE(AdManager::isAnyViewVisible());
    EXPECT_EQ(Time::get_timeScale(), 2.0f);
    SetAdMessageSender(previous);
}

TEST_F(AdManagerTest, HandlersHearDecodedFailuresRewardsAndCanDecline) {
    using TestScripts::AdRecorder;
    const AdMessageSender previous = SetAdMessageSender(&Ignore);
    AdRecorder::Heard().clear();
    const auto failure = BindStaticDelegate<AdManager::Failure, AdRecorder>("HearFailure");
    const auto reward = BindStaticDelegate<AdManager::Reward, AdRecorder>("HearReward");
    const auto decline = BindStaticDelegate<AdManager::ShouldDisplay, AdRecorder>("Decline");
    AdManager::add_didFailToLoadInPlay(failure);
    AdManager::add_didCompleteRewardedVideo(reward);
    AdManager::add_shouldDisplayInterstitial(decline);
    // Native code 9 is heard as 10, because the handler gets the mapped error. The next message
    // has no location and a code that is no number: they become Default and 0.
    Send("didFailToLoadInPlayEvent", "{\"location\":\"Shop\",\"errorCode\":9}");
    Send("didFailToLoadInPlayEvent", "{\"location\":null,\"errorCode\":\"many\"}");
    // A missing reward counts as 0, and the 2.5 in the next message is cut to 2.
    Send("didCompleteRewardedVideoEvent", "{\"location\":\"Shop\"}");
    Send("didCompleteRewardedVideoEvent", "{\"location\":\"Shop\",\"reward\":2.5}");
    Send("shouldDisplayInterstitialEvent", "Home");
    // The handler declined, so nothing is shown and time was never stopped.
    EXPECT_FALSE(AdManager::isAnyViewVisible());
    EXPECT_EQ(Time::get_timeScale(), 1.5f);
    EXPECT_EQ(AdRecorder::Heard(), (std::vector<std::string>{"Shop 10", "Default 0", "Shop reward 0", "Shop reward 2", "Home asked"}));
    // The handlers are held by the class, not by this scene's manager. Left in place, Decline
    // would go on refusing interstitials in later tests, among them the one that expects a yes
    // without handlers.
    AdManager::remove_didFailToLoadInPlay(failure);
    AdManager::remove_didCompleteRewardedVideo(reward);
    AdManager::remove_shouldDisplayInterstitial(decline);
    SetAdMessageSender(previous);
}

TEST(AdManagerErrors, NativeCodesMapToImpressionErrorsOnThisPlayer) {
    // Codes on both sides of the mapped ones, -1 and 12, and the gaps at 7 and 8 all fall back to
    // Internal.
    const std::pair<int32_t, AdImpressionError> cases[] = {
        {-1, AdImpressionError::Internal}, {0, AdImpressionError::Internal}, {3, AdImpressionError::WrongOrientation},
        {6, AdImpressionError::NoAdFound}, {7, AdImpressionError::Internal}, {8, AdImpressionError::Internal},
        {9, AdImpressionError::UserCancellation}, {12, AdImpressionError::Internal}};
    for (const auto& [code, error] : cases) EXPECT_EQ(AdManager::ImpressionErrorFromCode(code), error) << code;
}

}}  // namespace ::ORVEX_FILE_ID
