// The calls into the ad network plugin, one per native entry. Most need `init` first and refuse
// a null location, logging why; native code is reached only on the iOS player.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Plugins::AdNetworkSDK {

class AdInPlay;
class AdLocation;

class AdExternal final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(AdExternal);
public:
    using Str = ScriptRef<ScriptString>;
    using Location = ScriptRef<AdLocation>;

    static void init();
    static void cacheInterstitial(const Location& location);
    static bool hasInterstitial(const Location& location);
    static void showInterstitial(const Location& location);
    static void cacheMoreApps(const Location& location);
    static bool hasMoreApps(const Location& location);
    static void showMoreApps(const Location& location);
    static void cacheInPlay(const Location& location);
    static bool hasInPlay(const Location& location);
    static ScriptRef<AdInPlay> getInPlay(const Location& location);
    static void cacheRewardedVideo(const Location& location);
    static bool hasRewardedVideo(const Location& location);
    static void showRewardedVideo(const Location& location);
    static void shouldDisplayInterstitialCallbackResult(bool result);
    static void shouldDisplayRewardedVideoCallbackResult(bool result);
    static void shouldDisplayMoreAppsCallbackResult(bool result);
    static void setCustomId(const Str& id);
    static Str getCustomId();
    static void didPassAgeGate(bool pass);
    static void handleOpenURL(const Str& url, const Str& sourceApp);
    static void setShouldPauseClickForConfirmation(bool shouldPause);
    static void setShouldRequestInterstitialsInFirstSession(bool shouldRequest);
    static void setGameObjectName(const Str& name);
    static bool getAutoCacheAds();
    static void setAutoCacheAds(bool autoCacheAds);
    static void setShouldDisplayLoadingViewForMoreApps(bool shouldDisplay);
    static void setShouldPrefetchVideoContent(bool shouldPrefetch);
    static void trackInAppPurchaseEvent(const Str& receipt, const Str& productTitle, const Str& productDescription, const Str& productPrice,
                                        const Str& productCurrency, const Str& productIdentifier);

    static inline Str logTag;
    static inline bool initialized;

private:
    // The debug line, when logging is on in a debug build.
    static void Log(const std::string& message);
    // False, with the error line, before init or for a null location.
    static bool CanCall(const Location& location);
    static bool CheckInitialized();
};

}  // namespace Plugins::AdNetworkSDK
