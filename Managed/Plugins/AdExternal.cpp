/*
 * Guards, forwards and logs the script calls to the ad network plugin. A typical call checks the
 * shared initialized flag and its location, enters native code if the platform is the iOS player,
 * and writes a debug line. Elsewhere the same checks and log lines run but the native step is
 * skipped, so queries answer false or null. Three macros generate the calls that share a shape,
 * and init must run before the guarded ones.
 */
#include "Managed/Plugins/AdExternal.h"

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/Plugins/AdInPlay.h"
#include "Managed/Plugins/AdLocation.h"
#include "Managed/Plugins/AdSettingsAsset.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Calls/PluginEntries.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using Name = const char*;

// Each entry pairs a native function's name with the signature it is called through. The name is
// only a string, so the compiler cannot notice a mismatch with the plugin: change both together.
// Get is called only behind a platform check, so other platforms never ask for the function.
PluginEntry<void(Name, Name)> s_Init("_adNetworkInit");
PluginEntry<void(Name)> s_CacheInterstitial("_adNetworkCacheInterstitial");
PluginEntry<bool(Name)> s_HasInterstitial("_adNetworkHasInterstitial");
PluginEntry<void(Name)> s_ShowInterstitial("_adNetworkShowInterstitial");
PluginEntry<void(Name)> s_CacheMoreApps("_adNetworkCacheMoreApps");
PluginEntry<bool(Name)> s_HasMoreApps("_adNetworkHasMoreApps");
PluginEntry<void(Name)> s_ShowMoreApps("_adNetworkShowMoreApps");
PluginEntry<void(Name)> s_CacheInPlay("_adNetworkCacheInPlay");
PluginEntry<bool(Name)> s_HasInPlay("_adNetworkHasInPlay");
// The result is an opaque handle, which getInPlay wraps in a script object; null means there is no
// ad.
PluginEntry<void*(Name)> s_GetInPlay("_adNetworkGetInPlay");
PluginEntry<void(Name)> s_CacheRewardedVideo("_adNetworkCacheRewardedVideo");
PluginEntry<bool(Name)> s_HasRewardedVideo("_adNetworkHasRewardedVideo");
PluginEntry<void(Name)> s_ShowRewardedVideo("_adNetworkShowRewardedVideo");
PluginEntry<void(bool)> s_InterstitialResult("_adNetworkShouldDisplayInterstitialCallbackResult");
PluginEntry<void(bool)> s_RewardedVideoResult("_adNetworkShouldDisplayRewardedVideoCallbackResult");
PluginEntry<void(bool)> s_MoreAppsResult("_adNetworkShouldDisplayMoreAppsCallbackResult");
PluginEntry<void(Name)> s_SetCustomId("_adNetworkSetCustomId");
PluginEntry<char*()> s_GetCustomId("_adNetworkGetCustomId");
PluginEntry<void(bool)> s_DidPassAgeGate("_adNetworkDidPassAgeGate");
PluginEntry<bool(Name, Name)> s_HandleOpenURL("_adNetworkHandleOpenURL");
PluginEntry<void(bool)> s_SetPauseClick("_adNetworkSetShouldPauseClickForConfirmation");
PluginEntry<void(bool)> s_SetFirstSession("_adNetworkSetShouldRequestInterstitialsInFirstSession");
PluginEntry<void(Name)> s_SetGameObjectName("_adNetworkSetGameObjectName");
PluginEntry<bool()> s_GetAutoCacheAds("_adNetworkGetAutoCacheAds");
PluginEntry<void(bool)> s_SetAutoCacheAds("_adNetworkSetAutoCacheAds");
PluginEntry<void(bool)> s_SetLoadingView("_adNetworkSetShouldDisplayLoadingViewForMoreApps");
PluginEntry<void(bool)> s_SetPrefetch("_adNetworkSetShouldPrefetchVideoContent");
PluginEntry<void(Name, Name, Name, Name, Name, Name)> s_TrackPurchase("_adNetworkTrackInAppPurchaseEvent");

constexpr const char* kNotInitialised = "The ad network SDK is not initialised: call init first.";
constexpr const char* kNullLocation = "The ad location is null.";

// The single platform test in front of every native call here. A new call must use it too, since
// the plugin entries are meant for this player alone.
bool OnDevice() { return OrvexEngine::Application::get_platform() == OrvexEngine::PlatformCode::IPhonePlayer; }
std::string Text(const ScriptRef<ScriptString>& text) { return ToUtf8(text); }
// Dereferences the location without a test, so callers must have passed CanCall first.
std::string NameOf(const ScriptRef<Plugins::AdNetworkSDK::AdLocation>& location) { return ToUtf8(location->ToString()); }
// Used for log lines only; the native entries receive the bool itself.
const char* BoolText(bool value) { return value ? "True" : "False"; }

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins::AdNetworkSDK {

using namespace ORVEX_FILE_ID;

void AdExternal::Log(const std::string& message) {
    // Scripts may set their own tag. The default is filled in on the first call that finds none,
    // even when logging is off.
    if (!logTag) logTag = "AdNetwork"_s;
    // Both the settings asset and a debug build must allow the line. The error lines below do not
    // pass through here, so they appear regardless of the logging setting.
    if (AdSettingsAsset::isLogging() && OrvexEngine::Debug::get_isDebugBuild())
        OrvexEngine::Debug::Log(ScriptString::FromUtf8(ToUtf8(logTag) + ": " + message));
}

// Logs an error on every refused call, not just the first, and hands the flag back for the caller
// to act on.
bool AdExternal::CheckInitialized() {
    if (!initialized) OrvexEngine::Debug::LogError(ScriptString::FromUtf8(kNotInitialised));
    return initialized;
}

// Initialisation is tested first, so a call that fails on both counts logs only the initialisation
// error.
bool AdExternal::CanCall(const Location& location) {
    if (!CheckInitialized()) return false;
    if (!location) OrvexEngine::Debug::LogError(ScriptString::FromUtf8(kNullLocation));
    return static_cast<bool>(location);
}

// Reads the id and signature from the settings asset, so these must be filled in before the call.
void AdExternal::init() {
    const Str appId = AdSettingsAsset::getIosAppId();
    const Str appSignature = AdSettingsAsset::getIosAppSignature();
    // The temporary strings live until the native call returns and no longer, so the plugin must
    // copy whatever it keeps. The same holds for the other calls that pass c_str().
    if (OnDevice()) s_Init.Get()(Text(appId).c_str(), Text(appSignature).c_str());
    // Set on every platform, not just on the device, so that guarded calls elsewhere get past the
    // check and write their log lines. The native init reports nothing back, so the flag says only
    // that init has run.
    initialized = true;
    Log("initialised");
}

// Generates a call that takes a location and returns nothing. The native step comes before the log
// line, and a refused call does neither.
#define ORVEX_AD_LOCATION_CALL(operation, entry, text)                              \
    void AdExternal::operation(const Location& location) {                          \
        if (!CanCall(location)) return;                                             \
        if (OnDevice()) entry.Get()(NameOf(location).c_str());                      \
        Log(text + NameOf(location));                                               \
    }
// Generates a query. It logs before asking, so the line appears whatever the answer is. False can
// mean no ad, a refused call or a platform other than the iOS player; only the refusal leaves an
// error line.
#define ORVEX_AD_HAS_CALL(operation, entry, text)                                   \
    bool AdExternal::operation(const Location& location) {                          \
        if (!CanCall(location)) return false;                                       \
        Log(text + NameOf(location));                                               \
        return OnDevice() && entry.Get()(NameOf(location).c_str());                 \
    }
// With the default tag and a location whose text is "Home", this one logs "AdNetwork: cache
// interstitial at Home". Each line ties a method to its native entry and log text, so a wrong
// entry here would still compile, as the signatures are the same.
ORVEX_AD_LOCATION_CALL(cacheInterstitial, s_CacheInterstitial, std::string("cache interstitial at "))
ORVEX_AD_HAS_CALL(hasInterstitial, s_HasInterstitial, std::string("has interstitial at "))
ORVEX_AD_LOCATION_CALL(showInterstitial, s_ShowInterstitial, std::string("show interstitial at "))
ORVEX_AD_LOCATION_CALL(cacheMoreApps, s_CacheMoreApps, std::string("cache more apps at "))
ORVEX_AD_HAS_CALL(hasMoreApps, s_HasMoreApps, std::string("has more apps at "))
ORVEX_AD_LOCATION_CALL(showMoreApps, s_ShowMoreApps, std::string("show more apps at "))
ORVEX_AD_LOCATION_CALL(cacheInPlay, s_CacheInPlay, std::string("cache in-play at "))
ORVEX_AD_HAS_CALL(hasInPlay, s_HasInPlay, std::string("has in-play at "))
ORVEX_AD_LOCATION_CALL(cacheRewardedVideo, s_CacheRewardedVideo, std::string("cache rewarded video at "))
ORVEX_AD_HAS_CALL(hasRewardedVideo, s_HasRewardedVideo, std::string("has rewarded video at "))
ORVEX_AD_LOCATION_CALL(showRewardedVideo, s_ShowRewardedVideo, std::string("show rewarded video at "))
#undef ORVEX_AD_LOCATION_CALL
#undef ORVEX_AD_HAS_CALL

ScriptRef<AdInPlay> AdExternal::getInPlay(const Location& location) {
    // CanCall stands first so that a bad call is reported on every platform; only then does the
    // platform decide.
    if (!CanCall(location) || !OnDevice()) return nullptr;
    void* handle = s_GetInPlay.Get()(NameOf(location).c_str());
    // No handle means no ad: nothing is wrapped and nothing is logged, so callers must expect null
    // even after a valid call.
    if (handle == nullptr) return nullptr;
    ScriptRef<AdInPlay> ad = New<AdInPlay>(handle);
    Log("in-play ad at " + NameOf(location));
    return ad;
}

// Generates a call that passes one bool. The guarded argument is a constant for each method: with
// false, the initialisation check is skipped and no error is logged.
#define ORVEX_AD_FLAG_CALL(operation, entry, text, guarded)                         \
    void AdExternal::operation(bool value) {                                        \
        if (guarded && !CheckInitialized()) return;                                 \
        if (OnDevice()) entry.Get()(value);                                         \
        Log(std::string(text) + BoolText(value));                                   \
    }
// The first six need init; the last three, for auto-caching, the loading view and prefetching, may
// be set before it. For example, didPassAgeGate(true) before init logs the error and stops, while
// setAutoCacheAds(true) goes through and logs "auto-cache ads: True".
ORVEX_AD_FLAG_CALL(shouldDisplayInterstitialCallbackResult, s_InterstitialResult, "should display interstitial: ", true)
ORVEX_AD_FLAG_CALL(shouldDisplayRewardedVideoCallbackResult, s_RewardedVideoResult, "should display rewarded video: ", true)
ORVEX_AD_FLAG_CALL(shouldDisplayMoreAppsCallbackResult, s_MoreAppsResult, "should display more apps: ", true)
ORVEX_AD_FLAG_CALL(didPassAgeGate, s_DidPassAgeGate, "passed age gate: ", true)
ORVEX_AD_FLAG_CALL(setShouldPauseClickForConfirmation, s_SetPauseClick, "pause click for confirmation: ", true)
ORVEX_AD_FLAG_CALL(setShouldRequestInterstitialsInFirstSession, s_SetFirstSession, "request interstitials in first session: ", true)
ORVEX_AD_FLAG_CALL(setAutoCacheAds, s_SetAutoCacheAds, "auto-cache ads: ", false)
ORVEX_AD_FLAG_CALL(setShouldDisplayLoadingViewForMoreApps, s_SetLoadingView, "loading view for more apps: ", false)
ORVEX_AD_FLAG_CALL(setShouldPrefetchVideoContent, s_SetPrefetch, "prefetch video content: ", false)
#undef ORVEX_AD_FLAG_CALL

void AdExternal::setCustomId(const Str& id) {
    if (!CheckInitialized()) return;
    if (OnDevice()) s_SetCustomId.Get()(Text(id).c_str());
    Log("custom id " + Text(id));
}

// Null comes back before init and on other platforms. Only the first case logs an error.
AdExternal::Str AdExternal::getCustomId() {
    if (!CheckInitialized()) return nullptr;
    Log("get custom id");
    return OnDevice() ? TakePluginString(s_GetCustomId.Get()()) : nullptr;
}

void AdExternal::handleOpenURL(const Str& url, const Str& sourceApp) {
    if (!CheckInitialized()) return;
    // The plugin answers with a bool, which is dropped here, so callers do not learn whether the
    // URL was handled.
    if (OnDevice()) s_HandleOpenURL.Get()(Text(url).c_str(), Text(sourceApp).c_str());
    Log("open URL " + Text(url) + " from " + Text(sourceApp));
}

// Has no initialisation check, so the name can be given before init.
void AdExternal::setGameObjectName(const Str& name) {
    if (OnDevice()) s_SetGameObjectName.Get()(Text(name).c_str());
    Log("game object " + Text(name));
}

bool AdExternal::getAutoCacheAds() {
    Log("get auto-cache ads");
    // Outside the iOS player this is false even after setAutoCacheAds(true), because the value is
    // not remembered on this side.
    return OnDevice() && s_GetAutoCacheAds.Get()();
}

// Works without init. The six strings share one type, so only their order tells them apart, and it
// must match the native entry.
void AdExternal::trackInAppPurchaseEvent(const Str& receipt, const Str& productTitle, const Str& productDescription, const Str& productPrice,
                                         const Str& productCurrency, const Str& productIdentifier) {
    if (OnDevice())
        s_TrackPurchase.Get()(Text(receipt).c_str(), Text(productTitle).c_str(), Text(productDescription).c_str(), Text(productPrice).c_str(),
                              Text(productCurrency).c_str(), Text(productIdentifier).c_str());
    // The line leaves out the receipt and product details, so they do not reach the log from here.
    Log("tracked an in-app purchase");
}

}  // namespace Plugins::AdNetworkSDK

// The names given here are the parameter names scripts see; the generated methods call theirs
// "value" or "location" inside. The logging and checking helpers are not registered and stay
// native only. A new call needs its line here as well as its definition.
ORVEX_REGISTER(Plugins::AdNetworkSDK::AdExternal, Plugins::kPluginsImage, "AdNetworkSDK", "AdExternal") {
    c.field(ORVEX_FIELD(Public, logTag)).field(ORVEX_FIELD(Public, initialized))
     .method(ORVEX_STATIC_METHOD(Public, init))
     .method(ORVEX_STATIC_METHOD(Public, cacheInterstitial), {"location"}).method(ORVEX_STATIC_METHOD(Public, hasInterstitial), {"location"})
     .method(ORVEX_STATIC_METHOD(Public, showInterstitial), {"location"}).method(ORVEX_STATIC_METHOD(Public, cacheMoreApps), {"location"})
     .method(ORVEX_STATIC_METHOD(Public, hasMoreApps), {"location"}).method(ORVEX_STATIC_METHOD(Public, showMoreApps), {"location"})
     .method(ORVEX_STATIC_METHOD(Public, cacheInPlay), {"location"}).method(ORVEX_STATIC_METHOD(Public, hasInPlay), {"location"})
     .method(ORVEX_STATIC_METHOD(Public, getInPlay), {"location"}).method(ORVEX_STATIC_METHOD(Public, cacheRewardedVideo), {"location"})
     .method(ORVEX_STATIC_METHOD(Public, hasRewardedVideo), {"location"}).method(ORVEX_STATIC_METHOD(Public, showRewardedVideo), {"location"})
     .method(ORVEX_STATIC_METHOD(Public, shouldDisplayInterstitialCallbackResult), {"result"})
     .method(ORVEX_STATIC_METHOD(Public, shouldDisplayRewardedVideoCallbackResult), {"result"})
     .method(ORVEX_STATIC_METHOD(Public, shouldDisplayMoreAppsCallbackResult), {"result"})
     .method(ORVEX_STATIC_METHOD(Public, setCustomId), {"id"}).method(ORVEX_STATIC_METHOD(Public, getCustomId))
     .method(ORVEX_STATIC_METHOD(Public, didPassAgeGate), {"pass"}).method(ORVEX_STATIC_METHOD(Public, handleOpenURL), {"url", "sourceApp"})
     .method(ORVEX_STATIC_METHOD(Public, setShouldPauseClickForConfirmation), {"shouldPause"})
     .method(ORVEX_STATIC_METHOD(Public, setShouldRequestInterstitialsInFirstSession), {"shouldRequest"})
     .method(ORVEX_STATIC_METHOD(Public, setGameObjectName), {"name"}).method(ORVEX_STATIC_METHOD(Public, getAutoCacheAds))
     .method(ORVEX_STATIC_METHOD(Public, setAutoCacheAds), {"autoCacheAds"})
     .method(ORVEX_STATIC_METHOD(Public, setShouldDisplayLoadingViewForMoreApps), {"shouldDisplay"})
     .method(ORVEX_STATIC_METHOD(Public, setShouldPrefetchVideoContent), {"shouldPrefetch"})
     .method(ORVEX_STATIC_METHOD(Public, trackInAppPurchaseEvent),
             {"receipt", "productTitle", "productDescription", "productPrice", "productCurrency", "productIdentifier"});
}
