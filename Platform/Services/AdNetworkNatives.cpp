/*
 * Exposes the ad network plugin to scripts as plain functions registered under fixed entry names.
 * Each wrapper turns C strings into std::string, forwards to the one shared plugin and converts
 * the result back; the rules and the state are all in the plugin. RegisterAdNetworkEntries ties
 * names to wrappers.
 */
#include "Platform/Services/AdNetworkNatives.h"

#include <cstdint>
#include <string>

#include "Platform/ScriptRuntime/Calls/PluginEntries.h"
#include "Platform/Services/PluginStrings.h"
#include "Platform/Services/AdNetworkPlugin.h"

namespace { namespace ORVEX_FILE_ID {

AdNetworkPlugin& Plugin() { return GetAdNetworkPlugin(); }

void Init(const char* appId, const char* appSignature) { Plugin().Init(PluginText(appId), PluginText(appSignature)); }
// The scripts have a separate entry for each ad kind, and none of them passes the kind along. The
// template parameter fixes it at compile time, so every instantiation is a function with its own
// address to register.
template <AdKind K> void Cache(const char* location) { Plugin().Cache(K, PluginText(location)); }
template <AdKind K> bool Has(const char* location) { return Plugin().Has(K, PluginText(location)); }
template <AdKind K> void Show(const char* location) { Plugin().Show(K, PluginText(location)); }
// Carries the game's answer to a should-display message back to the plugin, which uses it at the
// next Show of that kind.
template <AdKind K> void ShouldDisplayResult(bool display) { Plugin().SetShouldDisplayResult(K, display); }
template <AdSetting S> void Set(bool value) { Plugin().SetSetting(S, value); }
// 0 means that no in-play ad was ready; any other value has to be given back through
// FreeInPlayObject, or the plugin keeps its entry.
intptr_t GetInPlay(const char* location) { return Plugin().GetInPlay(PluginText(location)); }
// Returns the plugin's own constant bytes, not a copy, so the caller must not free them. The size
// does not fit in the result and is dropped here; scripts get it from InPlayGetAppIconSize with
// the same handle. An unknown handle gives null here and 0 there.
const uint8_t* InPlayGetAppIcon(intptr_t handle) {
    int32_t size = 0;
    return Plugin().InPlayIcon(handle, size);
}
int32_t InPlayGetAppIconSize(intptr_t handle) {
    int32_t size = 0;
    Plugin().InPlayIcon(handle, size);
    return size;
}
// Unlike the icon, the name is a copy that passes to the caller. An unknown handle gives an empty
// name.
char* InPlayGetAppName(intptr_t handle) { return PluginCopy(Plugin().InPlayAppName(handle)); }
void InPlayShow(intptr_t handle) { Plugin().ShowInPlay(handle); }
void InPlayClick(intptr_t handle) { Plugin().ClickInPlay(handle); }
void FreeInPlayObject(intptr_t handle) { Plugin().FreeInPlay(handle); }
void SetCustomId(const char* id) { Plugin().SetCustomId(PluginText(id)); }
char* GetCustomId() { return PluginCopy(Plugin().CustomId()); }
// `sourceApp` is passed on, but the plugin decides by the start of the URL alone.
bool HandleOpenUrl(const char* url, const char* sourceApp) { return Plugin().HandleOpenUrl(PluginText(url), PluginText(sourceApp)); }
void SetGameObjectName(const char* name) { Plugin().SetGameObjectName(PluginText(name)); }
bool GetAutoCacheAds() { return Plugin().Setting(AdSetting::kAutoCacheAds); }
void TrackInAppPurchaseEvent(const char* receipt, const char* title, const char* description, const char* price, const char* currency,
                             const char* productId) {
    // The order is fixed: TrackPurchase expects exactly six fields and checks the one at index 3
    // as the price.
    Plugin().TrackPurchase({PluginText(receipt), PluginText(title), PluginText(description), PluginText(price), PluginText(currency), PluginText(productId)});
}

// Erases the signature so that one table can hold every entry. Nothing checks it afterwards:
// whoever calls the entry must use the exact parameter and return types of the function above, so
// changing a wrapper's signature means changing the script's declaration as well.
template <class F> Orvex::Script::PluginFunction Entry(F* function) { return reinterpret_cast<Orvex::Script::PluginFunction>(function); }

}}  // namespace ::ORVEX_FILE_ID

void RegisterAdNetworkEntries() {
    using namespace ORVEX_FILE_ID;
    // The strings are the names scripts ask for, so renaming a function above is harmless while
    // changing a string here breaks the script side.
    RegisterPluginEntry("_adNetworkInit", Entry(&Init));
    RegisterPluginEntry("_adNetworkCacheInterstitial", Entry(&Cache<AdKind::kInterstitial>));
    RegisterPluginEntry("_adNetworkHasInterstitial", Entry(&Has<AdKind::kInterstitial>));
    RegisterPluginEntry("_adNetworkShowInterstitial", Entry(&Show<AdKind::kInterstitial>));
    RegisterPluginEntry("_adNetworkCacheMoreApps", Entry(&Cache<AdKind::kMoreApps>));
    RegisterPluginEntry("_adNetworkHasMoreApps", Entry(&Has<AdKind::kMoreApps>));
    RegisterPluginEntry("_adNetworkShowMoreApps", Entry(&Show<AdKind::kMoreApps>));
    // In-play ads have cache and has entries like the others but no show entry by location: the
    // game takes a handle with _adNetworkGetInPlay and reports showing and clicking on that
    // handle.
    RegisterPluginEntry("_adNetworkCacheInPlay", Entry(&Cache<AdKind::kInPlay>));
    RegisterPluginEntry("_adNetworkHasInPlay", Entry(&Has<AdKind::kInPlay>));
    RegisterPluginEntry("_adNetworkGetInPlay", Entry(&GetInPlay));
    RegisterPluginEntry("_adNetworkCacheRewardedVideo", Entry(&Cache<AdKind::kRewardedVideo>));
    RegisterPluginEntry("_adNetworkHasRewardedVideo", Entry(&Has<AdKind::kRewardedVideo>));
    RegisterPluginEntry("_adNetworkShowRewardedVideo", Entry(&Show<AdKind::kRewardedVideo>));
    // These three cover the kinds that ask before they display; in-play ads have no such message
    // and so no entry.
    RegisterPluginEntry("_adNetworkShouldDisplayInterstitialCallbackResult", Entry(&ShouldDisplayResult<AdKind::kInterstitial>));
    RegisterPluginEntry("_adNetworkShouldDisplayRewardedVideoCallbackResult", Entry(&ShouldDisplayResult<AdKind::kRewardedVideo>));
    RegisterPluginEntry("_adNetworkShouldDisplayMoreAppsCallbackResult", Entry(&ShouldDisplayResult<AdKind::kMoreApps>));
    RegisterPluginEntry("_adNetworkSetCustomId", Entry(&SetCustomId));
    RegisterPluginEntry("_adNetworkGetCustomId", Entry(&GetCustomId));
    // Some settings share the Set template although their entry names do not say "Set"; each
    // stores its flag in the plugin's state file.
    RegisterPluginEntry("_adNetworkDidPassAgeGate", Entry(&Set<AdSetting::kAgeGatePassed>));
    RegisterPluginEntry("_adNetworkHandleOpenURL", Entry(&HandleOpenUrl));
    RegisterPluginEntry("_adNetworkSetShouldPauseClickForConfirmation", Entry(&Set<AdSetting::kPauseClickForConfirmation>));
    RegisterPluginEntry("_adNetworkSetShouldRequestInterstitialsInFirstSession",
                        Entry(&Set<AdSetting::kRequestInterstitialsInFirstSession>));
    RegisterPluginEntry("_adNetworkSetGameObjectName", Entry(&SetGameObjectName));
    RegisterPluginEntry("_adNetworkGetAutoCacheAds", Entry(&GetAutoCacheAds));
    RegisterPluginEntry("_adNetworkSetAutoCacheAds", Entry(&Set<AdSetting::kAutoCacheAds>));
    RegisterPluginEntry("_adNetworkSetShouldDisplayLoadingViewForMoreApps", Entry(&Set<AdSetting::kLoadingViewForMoreApps>));
    RegisterPluginEntry("_adNetworkSetShouldPrefetchVideoContent", Entry(&Set<AdSetting::kPrefetchVideoContent>));
    RegisterPluginEntry("_adNetworkTrackInAppPurchaseEvent", Entry(&TrackInAppPurchaseEvent));
    RegisterPluginEntry("_adNetworkInPlayGetAppIcon", Entry(&InPlayGetAppIcon));
    RegisterPluginEntry("_adNetworkInPlayGetAppIconSize", Entry(&InPlayGetAppIconSize));
    RegisterPluginEntry("_adNetworkInPlayGetAppName", Entry(&InPlayGetAppName));
    RegisterPluginEntry("_adNetworkInPlayShow", Entry(&InPlayShow));
    RegisterPluginEntry("_adNetworkInPlayClick", Entry(&InPlayClick));
    RegisterPluginEntry("_adNetworkFreeInPlayObject", Entry(&FreeInPlayObject));
}
