// The ad network binding over the local plugin stand-in: the init and null-location guards, and
// in-play ads that carry the stand-in's icon and are released when collected.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/Plugins/AdExternal.h"
#include "Managed/Plugins/AdInPlay.h"
#include "Managed/Plugins/AdLocation.h"
#include "Platform/Device/DeviceFolders.h"
#include "Platform/Services/AdNetworkNatives.h"
#include "Platform/Services/AdNetworkPlugin.h"
#include "Runtime/Mono/ManagedGarbage.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

using Plugins::AdNetworkSDK::AdExternal;
using Plugins::AdNetworkSDK::AdInPlay;
using Plugins::AdNetworkSDK::AdLocation;

class AdBinding : public testing::Test {
protected:
    // The home member is built before this body runs and destroyed after the destructor's body, so
    // the folder exists for as long as the device home points at it.
    AdBinding() {
        SetDeviceHomeFolder(home.Path());
        GetAdNetworkPlugin().Configure({});
        RegisterAdNetworkEntries();
    }
    ~AdBinding() override {
        // The flag is static and the first test clears it, so it is set again here for whatever
        // runs next in the process.
        AdExternal::initialized = true;
        GetAdNetworkPlugin().Configure({});
        SetDeviceHomeFolder(std::string());
    }

    OrvexTest::TemporaryFolder home;
};

TEST_F(AdBinding, GuardedCallsBeforeInitLogAndNeverReachThePlugin) {
    AdExternal::initialized = false;
    {
        // The inner scope ends this capture before init, so the five messages counted here and the
        // single one counted later cannot mix.
        OrvexTest::LogCapture log;
        AdExternal::cacheInterstitial(AdLocation::get_Default());
        EXPECT_FALSE(AdExternal::hasInPlay(AdLocation::get_Default()));
        EXPECT_FALSE(AdExternal::getInPlay(AdLocation::get_Default()));
        EXPECT_FALSE(AdExternal::getCustomId());
        AdExternal::shouldDisplayInterstitialCallbackResult(false);
        // One message for each of the five calls above; a guard that stayed silent or logged twice
        // would change the count.
        ASSERT_EQ(log.Get().size(), 5u);
        for (const auto& line : log.Get()) EXPECT_NE(line.message.find("not initialised"), std::string::npos) << line.message;
    }
    EXPECT_FALSE(GetAdNetworkPlugin().Initialized());
    // The unguarded ones reach it at once.
    AdExternal::setAutoCacheAds(false);
    EXPECT_FALSE(GetAdNetworkPlugin().Setting(AdSetting::kAutoCacheAds));

    AdExternal::init();
    EXPECT_TRUE(AdExternal::initialized);
    EXPECT_TRUE(GetAdNetworkPlugin().Initialized());
    // The cacheInterstitial call made before init was dropped, not kept for later: after init
    // there is still nothing cached.
    EXPECT_FALSE(GetAdNetworkPlugin().Has(AdKind::kInterstitial, "Default"));
    OrvexTest::LogCapture log;
    // The plugin is initialised by now, so the refusal comes from the second guard, the one on the
    // location.
    EXPECT_FALSE(AdExternal::hasInterstitial(nullptr));
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("location is null"), std::string::npos);
}

TEST_F(AdBinding, AnInPlayAdCarriesTheIconAndNameAndIsReleasedWhenCollected) {
    AdExternal::init();
    const ScriptRef<AdLocation> location = AdLocation::locationFromName("Level Start"_s);
    // An ad has to be cached for its location first; until then the binding hands back null.
    EXPECT_FALSE(AdExternal::getInPlay(location));
    AdExternal::cacheInPlay(location);
    EXPECT_TRUE(AdExternal::hasInPlay(location));
    {
        // The inner scope drops this reference before the collection below. Held any longer, the
        // ad would stay reachable and could not be collected.
        ScriptRef<AdInPlay> ad = AdExternal::getInPlay(location);
        ASSERT_TRUE(ad);
        EXPECT_EQ(ToUtf8(ad->appName), "Orbit Runner");
        ASSERT_TRUE(ad->appIcon);
        EXPECT_EQ(ad->appIcon->get_width(), 2);
        EXPECT_EQ(ad->appIcon->get_height(), 2);
        ad->show();
        // Showing the ad does not release it; the plugin still counts one until the managed object
        // is gone.
        EXPECT_EQ(GetAdNetworkPlugin().LiveInPlayCount(), 1u);
        // The icon is an engine texture the ad made: the test lets go of it as the game would on unload.
        OrvexEngine::Object::DestroyImmediate(ad->appIcon);
    }
    // Collecting the managed ad is what gives up the plugin's one, taking the count from 1 to 0.
    CollectManagedGarbage();
    EXPECT_EQ(GetAdNetworkPlugin().LiveInPlayCount(), 0u);
}

}}  // namespace ::ORVEX_FILE_ID
