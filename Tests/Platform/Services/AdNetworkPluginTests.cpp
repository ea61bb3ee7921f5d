// The ad network plugin stand-in: caching and display under the should-display protocol, the
// messages in their argument forms, in-play objects, settings kept across runs, and its entries.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Platform/Device/DeviceFolders.h"
#include "Platform/Device/UserDefaults.h"
#include "Platform/ScriptRuntime/Calls/PluginEntries.h"
#include "Platform/Services/AdNetworkNatives.h"
#include "Platform/Services/AdNetworkPlugin.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Core/Platform/PathUtilities.h"
#include "Tests/Platform/Services/DamagedStateFile.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

// Holds the messages of the running test in order. Record is passed as a plain function pointer
// and cannot carry state of its own, so the list is reached through this function.
std::vector<std::string>& Sent() {
    static std::vector<std::string> sent;
    return sent;
}

// Joins the three parts with single spaces, so a message with an empty argument ends in a space,
// as in "AdManager didCacheMoreAppsEvent ".
void Record(const char* object, const char* method, const char* argument) {
    Sent().push_back(std::string(object) + " " + method + " " + argument);
}

// Puts a state file of the test's own making where the plugin looks for it. The folder is created
// first because the temporary home may not have it yet; false means that either step failed.
bool WriteState(const std::string& text) {
    const std::string path = AdNetworkPlugin::StatePath();
    return CreateDeviceFolder(DeleteLastPathNameComponent(path)) && WriteBytesToFile(text.data(), text.size(), path);
}

// Looks up an entry by name and casts it to Sig. Nothing checks the cast, so Sig must match the
// signature of the registered function exactly.
template <class Sig> Sig* Native(const char* name) { return reinterpret_cast<Sig*>(FindPluginEntry(name)); }

// Runs each test against the one shared plugin, with a temporary home folder and a recording
// sender in place. Configure stands for a fresh run of the application: stored settings and cached
// ads come back from the state file, while recorded purchases are dropped.
class AdNetworkPluginTest : public testing::Test {
protected:
    void SetUp() override {
        // The home folder is set before Configure so that the plugin starts from this test's
        // folder and not from state left elsewhere.
        SetDeviceHomeFolder(home.Path());
        plugin.Configure({});
        Sent().clear();
        m_Previous = SetAdMessageSender(&Record);
    }
    void TearDown() override {
        // The sender and the home folder are global, so both are put back for later tests. The
        // fixture's temporary folder still exists here, since members are destroyed after
        // TearDown.
        SetAdMessageSender(m_Previous);
        plugin.Configure({});
        SetDeviceHomeFolder(std::string());
    }
    // A started session past the first one, its messages going to "AdManager".
    void Start() {
        // The first Init counts session one, Configure begins a new run, and the second Init
        // counts session two. Tests of first-session behaviour must therefore call Init themselves
        // and not use Start.
        plugin.Init("app", "signature");
        plugin.Configure({});
        plugin.Init("app", "signature");
        plugin.SetGameObjectName("AdManager");
    }

    OrvexTest::TemporaryFolder home;
    AdNetworkPlugin& plugin = GetAdNetworkPlugin();

private:
    AdMessageSender m_Previous = nullptr;
};

TEST_F(AdNetworkPluginTest, AShowAsksFirstAndDisplaysOnTheNextAttemptThenDismisses) {
    Start();
    plugin.Cache(AdKind::kInterstitial, "Home");
    EXPECT_TRUE(plugin.Has(AdKind::kInterstitial, "Home"));
    // With auto-caching left on, closing the ad would load another one, adding a message and
    // making the last check fail.
    plugin.SetSetting(AdSetting::kAutoCacheAds, false);
    // This show only sends the question. The answer is stored by SetShouldDisplayResult and sends
    // nothing itself; the next show acts on it.
    plugin.Show(AdKind::kInterstitial, "Home");
    plugin.SetShouldDisplayResult(AdKind::kInterstitial, true);
    plugin.Show(AdKind::kInterstitial, "Home");
    EXPECT_EQ(Sent(), (std::vector<std::string>{"AdManager didCacheInterstitialEvent Home", "AdManager shouldDisplayInterstitialEvent Home",
                                                "AdManager didDisplayInterstitialEvent Home", "AdManager didDismissInterstitialEvent Home",
                                                "AdManager didCloseInterstitialEvent Home"}));
    EXPECT_FALSE(plugin.Has(AdKind::kInterstitial, "Home"));
}

TEST_F(AdNetworkPluginTest, AnAnswerNoDeclinesAndTheNextShowAsksAgain) {
    Start();
    plugin.Cache(AdKind::kMoreApps, "");
    plugin.Show(AdKind::kMoreApps, "");
    // A no is used up by this answer: the next show asks again instead of displaying, and the ad
    // stays in the cache.
    plugin.SetShouldDisplayResult(AdKind::kMoreApps, false);
    plugin.Show(AdKind::kMoreApps, "");
    EXPECT_EQ(Sent(), (std::vector<std::string>{"AdManager didCacheMoreAppsEvent ", "AdManager shouldDisplayMoreAppsEvent ",
                                                "AdManager shouldDisplayMoreAppsEvent "}));
    EXPECT_TRUE(plugin.Has(AdKind::kMoreApps, ""));
}

TEST_F(AdNetworkPluginTest, FailuresAndRewardsTravelAsJsonObjects) {
    Start();
    // A rewarded video displays, rewards, then dismisses; auto-caching loads the next one.
    plugin.Cache(AdKind::kRewardedVideo, "Shop");
    plugin.Show(AdKind::kRewardedVideo, "Shop");
    plugin.SetShouldDisplayResult(AdKind::kRewardedVideo, true);
    plugin.Show(AdKind::kRewardedVideo, "Shop");
    // Auto-caching is still on here, so a second didCache message follows the close. The reward
    // message carries a JSON object, while the others carry the bare location.
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          "AdManager didCacheRewardedVideoEvent Shop", "AdManager shouldDisplayRewardedVideoEvent Shop",
                          "AdManager didDisplayRewardedVideoEvent Shop", "AdManager didCompleteRewardedVideoEvent {\"location\":\"Shop\",\"reward\":10}",
                          "AdManager didDismissRewardedVideoEvent Shop", "AdManager didCloseRewardedVideoEvent Shop",
                          "AdManager didCacheRewardedVideoEvent Shop"}));
    // Nothing on offer: the cache fails, and a show with nothing cached fails after the yes.
    Sent().clear();
    // A new run begins, so the session is started and the object name set again before any message
    // is expected.
    plugin.Configure({.fill = false});
    plugin.Init("app", "signature");
    plugin.SetGameObjectName("AdManager");
    plugin.Cache(AdKind::kInPlay, "");
    plugin.Show(AdKind::kInterstitial, "Lobby \"A\"");
    // The second show does not ask again; it goes ahead, finds nothing cached and reports the
    // failure.
    plugin.Show(AdKind::kInterstitial, "Lobby \"A\"");
    // An empty location becomes null in the JSON form. The quotes in the location are escaped
    // there, but travel unchanged in the plain form.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"AdManager didFailToLoadInPlayEvent {\"location\":null,\"errorCode\":6}",
                                                "AdManager shouldDisplayInterstitialEvent Lobby \"A\"",
                                                "AdManager didFailToLoadInterstitialEvent {\"location\":\"Lobby \\\"A\\\"\",\"errorCode\":6}"}));
}

TEST_F(AdNetworkPluginTest, TheFirstSessionCanRefuseInterstitialsAndNothingWorksBeforeInit) {
    plugin.SetGameObjectName("AdManager");
    // Before Init a cache request is answered with a failure message, while Has and GetInPlay just
    // give false and 0 and send nothing.
    plugin.Cache(AdKind::kInterstitial, "Home");
    EXPECT_FALSE(plugin.Has(AdKind::kInterstitial, "Home"));
    EXPECT_EQ(plugin.GetInPlay("Home"), 0);
    // Set before Init, so it already holds when the first session begins. It stops interstitials
    // only: the more-apps request below still succeeds.
    plugin.SetSetting(AdSetting::kRequestInterstitialsInFirstSession, false);
    plugin.Init("app", "signature");
    plugin.Cache(AdKind::kInterstitial, "Home");
    plugin.Cache(AdKind::kMoreApps, "Home");
    EXPECT_EQ(Sent(), (std::vector<std::string>{"AdManager didFailToLoadInterstitialEvent {\"location\":\"Home\",\"errorCode\":7}",
                                                "AdManager didFailToLoadInterstitialEvent {\"location\":\"Home\",\"errorCode\":4}",
                                                "AdManager didCacheMoreAppsEvent Home"}));
}

TEST_F(AdNetworkPluginTest, ClicksReportTheirFollowUps) {
    Start();
    plugin.Click(AdKind::kInterstitial, "Home");
    // The setting is made before Configure and must survive it, because the second click is
    // expected to report the pause.
    plugin.SetSetting(AdSetting::kPauseClickForConfirmation, true);
    plugin.Configure({.recordClicks = false});
    plugin.SetGameObjectName("AdManager");
    plugin.Click(AdKind::kMoreApps, "");
    // The first click is recorded and followed by the store sheet message. The second cannot be
    // recorded, so a failure takes that place, and the pause message comes last.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"AdManager didClickInterstitialEvent Home", "AdManager didCompleteAppStoreSheetFlowEvent ",
                                                "AdManager didClickMoreAppsEvent ",
                                                "AdManager didFailToRecordClickEvent {\"location\":null,\"errorCode\":6}",
                                                "AdManager didPauseClickForConfirmationEvent "}));
}

TEST_F(AdNetworkPluginTest, SettingsAndCachedAdsOutliveTheRun) {
    Start();
    plugin.SetCustomId("player-7");
    plugin.SetSetting(AdSetting::kAutoCacheAds, false);
    plugin.Cache(AdKind::kInPlay, "Home");
    // Everything checked below has to come from the state file. The settings are read before Init,
    // and the cached ad after it.
    plugin.Configure({});
    EXPECT_EQ(plugin.CustomId(), "player-7");
    EXPECT_FALSE(plugin.Setting(AdSetting::kAutoCacheAds));
    // A setting that was never changed still reads as its default, true.
    EXPECT_TRUE(plugin.Setting(AdSetting::kRequestInterstitialsInFirstSession));
    plugin.Init("app", "signature");
    EXPECT_TRUE(plugin.Has(AdKind::kInPlay, "Home"));
}

TEST_F(AdNetworkPluginTest, TheNativeEntriesReachThePlugin) {
    // The entries can be found by name only once they are registered, so this comes before the
    // lookups.
    RegisterAdNetworkEntries();
    for (const char* name :
         {"_adNetworkInit", "_adNetworkCacheInterstitial", "_adNetworkHasInterstitial", "_adNetworkShowInterstitial", "_adNetworkCacheMoreApps",
          "_adNetworkHasMoreApps", "_adNetworkShowMoreApps", "_adNetworkCacheInPlay", "_adNetworkHasInPlay", "_adNetworkGetInPlay",
          "_adNetworkCacheRewardedVideo", "_adNetworkHasRewardedVideo", "_adNetworkShowRewardedVideo",
          "_adNetworkShouldDisplayInterstitialCallbackResult", "_adNetworkShouldDisplayRewardedVideoCallbackResult",
          "_adNetworkShouldDisplayMoreAppsCallbackResult", "_adNetworkSetCustomId", "_adNetworkGetCustomId", "_adNetworkDidPassAgeGate",
          "_adNetworkHandleOpenURL", "_adNetworkSetShouldPauseClickForConfirmation", "_adNetworkSetShouldRequestInterstitialsInFirstSession",
          "_adNetworkSetGameObjectName", "_adNetworkGetAutoCacheAds", "_adNetworkSetAutoCacheAds",
          "_adNetworkSetShouldDisplayLoadingViewForMoreApps", "_adNetworkSetShouldPrefetchVideoContent", "_adNetworkTrackInAppPurchaseEvent",
          "_adNetworkInPlayGetAppIcon", "_adNetworkInPlayGetAppIconSize", "_adNetworkInPlayGetAppName", "_adNetworkInPlayShow",
          "_adNetworkInPlayClick", "_adNetworkFreeInPlayObject"})
        EXPECT_NE(FindPluginEntry(name), nullptr) << name;
    // Null strings are accepted for both arguments, and the session still starts, as the calls
    // below show.
    Native<void(const char*, const char*)>("_adNetworkInit")(nullptr, nullptr);
    Native<void(const char*)>("_adNetworkSetGameObjectName")("AdManager");
    Native<void(const char*)>("_adNetworkCacheInPlay")("Home");
    EXPECT_TRUE(Native<bool(const char*)>("_adNetworkHasInPlay")("Home"));
    const intptr_t handle = Native<intptr_t(const char*)>("_adNetworkGetInPlay")("Home");
    ASSERT_NE(handle, 0);
    // Getting an in-play object takes it out of the cache, so a second request for the same
    // location gives 0.
    EXPECT_EQ(Native<intptr_t(const char*)>("_adNetworkGetInPlay")("Home"), 0);
    const int32_t size = Native<int32_t(intptr_t)>("_adNetworkInPlayGetAppIconSize")(handle);
    const uint8_t* icon = Native<const uint8_t*(intptr_t)>("_adNetworkInPlayGetAppIcon")(handle);
    ASSERT_NE(icon, nullptr);
    // The PNG signature alone is eight bytes, so an icon must be longer. The letters PNG begin at
    // its second byte.
    EXPECT_GT(size, 8);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(icon) + 1, 3), "PNG");
    char* name = Native<char*(intptr_t)>("_adNetworkInPlayGetAppName")(handle);
    EXPECT_STREQ(name, "Orbit Runner");
    // The caller owns the returned string and releases it with free, as with the custom id below.
    // The icon pointer is not freed here.
    std::free(name);
    Native<void(intptr_t)>("_adNetworkInPlayShow")(handle);
    Native<void(intptr_t)>("_adNetworkInPlayClick")(handle);
    // One show and one click were counted for this handle. The counts are read before the object
    // is freed.
    EXPECT_EQ(plugin.InPlayCounts(handle), (std::array<int, 2>{1, 1}));
    Native<void(intptr_t)>("_adNetworkFreeInPlayObject")(handle);
    EXPECT_EQ(plugin.LiveInPlayCount(), 0u);
    // A freed handle is still accepted and reports a size of 0.
    EXPECT_EQ(Native<int32_t(intptr_t)>("_adNetworkInPlayGetAppIconSize")(handle), 0);
    Native<void(bool)>("_adNetworkSetAutoCacheAds")(false);
    EXPECT_FALSE(Native<bool()>("_adNetworkGetAutoCacheAds")());
    Native<void(const char*)>("_adNetworkSetCustomId")("id-1");
    char* id = Native<char*()>("_adNetworkGetCustomId")();
    EXPECT_STREQ(id, "id-1");
    std::free(id);
    using Track = void(const char*, const char*, const char*, const char*, const char*, const char*);
    Native<Track>("_adNetworkTrackInAppPurchaseEvent")("receipt", "Coins", "100 coins", "0.99", "EUR", "coins.100");
    // Differs from the call above only in its price, which is not a number, so just the first
    // purchase is listed. Its fields are joined with bars in argument order.
    Native<Track>("_adNetworkTrackInAppPurchaseEvent")("receipt", "Coins", "100 coins", "cheap", "EUR", "coins.100");
    EXPECT_EQ(plugin.Purchases(), (std::vector<std::string>{"receipt|Coins|100 coins|0.99|EUR|coins.100"}));
}

TEST_F(AdNetworkPluginTest, OnlyADecimalPriceIsTracked) {
    // An empty price is accepted, and so are a sign and an exponent. Words for special values, hex
    // notation and a space at either end are refused, and so is 1e999, which is too large for a
    // double.
    const struct {
        const char* price;
        bool tracked;
    } cases[] = {{"0.99", true}, {"-1.5e2", true}, {"", true}, {"nan", false}, {"inf", false}, {"Infinity", false},
                 {"0x1p3", false}, {" 1.99", false}, {"1.99 ", false}, {"1e999", false}};
    for (const auto& c : cases) {
        // Drops the purchase recorded by the row before, so that the count is 0 or 1 for this row
        // alone.
        plugin.Configure({});
        OrvexTest::LogCapture log;
        plugin.TrackPurchase({"receipt", "Coins", "100 coins", c.price, "EUR", "coins.100"});
        EXPECT_EQ(plugin.Purchases().size(), c.tracked ? 1u : 0u) << '"' << c.price << '"';
    }
}

TEST_F(AdNetworkPluginTest, ADamagedStateFileIsReportedOnceAndKeptAside) {
    ASSERT_TRUE(OrvexTest::WriteDamagedStateFile(AdNetworkPlugin::StatePath()));
    // The capture starts before Init, because Init is what first reads the damaged file and
    // reports it.
    OrvexTest::LogCapture log;
    plugin.Init("app", "signature");  // a read and a save
    // Saves once more, to show that a later save does not report the damage again.
    plugin.SetCustomId("player-7");
    OrvexTest::ExpectReportedOnceAndKeptAside(log, AdNetworkPlugin::StatePath());
    // The new run reads the file written after the damaged one was set aside, and finds the id in
    // it.
    plugin.Configure({});
    EXPECT_EQ(plugin.CustomId(), "player-7");
}

TEST_F(AdNetworkPluginTest, AStoredSessionCountOutsideItsRangeIsHeldAtItsEnds) {
    const struct {
        const char* stored;
        const char* saved;
    } cases[] = {
        {"9223372036854775807", "9223372036854775807"},
        {"99999999999999999999", "9223372036854775807"},
        {"-5", "1"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteState(std::string("orvex-user-defaults 1\ns sessions ") + c.stored + "\n"));
        // Makes the plugin take up the file just written instead of going on with the count from
        // the row before.
        plugin.Configure({});
        plugin.Init("app", "signature");
        // The file is opened separately, so the check sees what Init saved and not what the plugin
        // holds in memory.
        UserDefaults file;
        ASSERT_TRUE(file.Open(AdNetworkPlugin::StatePath()));
        const UserDefaultsValue* sessions = file.Find("sessions");
        ASSERT_NE(sessions, nullptr);
        EXPECT_EQ(sessions->stringValue, c.saved) << c.stored;
    }
}

}}  // namespace ::ORVEX_FILE_ID
