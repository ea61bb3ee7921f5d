/*
 * Links the game and the ad plugin in both directions. Calls from the game go through static
 * forwarders to AdExternal, while plugin messages arrive at the receivers as one string, a
 * location name or a JSON object, and leave as static events with typed arguments. The receivers
 * share a pause: a yes to a should-display question sets the time scale to zero through
 * setGamePaused, and a dismiss or failed load of a full-screen ad restores it. Awake comes before
 * all this, since it starts the binding and gives it the game object's name.
 */
#include "Managed/Plugins/AdManager.h"

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/Plugins/AdExternal.h"
#include "Managed/Plugins/AdInPlay.h"
#include "Managed/Plugins/AdJson.h"
#include "Managed/Plugins/AdLocation.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Convert.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using Plugins::AdNetworkSDK::AdExternal;
using Plugins::AdNetworkSDK::AdLocation;

// A JE or JR argument: a JSON object, else a type error; null fails at the first lookup.
ScriptRef<System::Hashtable> Decode(const ScriptRef<ScriptString>& json) { return script_cast<System::Hashtable>(Plugins::AdJson::decode(json)); }

// The standard object-to-integer conversion; `fallback` when the value does not convert.
int32_t IntOf(const ScriptRef<ScriptObject>& value, int32_t fallback) {
    // Text such as "abc" makes the conversion throw; catching that here lets the message still be
    // reported, with the fallback in place of the number.
    try {
        return System::Convert::ToInt32(value);
    } catch (const ScriptException&) {
        return fallback;
    }
}

// A missing location, or one that is not a string, comes out as null, which LocationOf turns into
// the Default location.
ScriptRef<ScriptString> LocationName(const ScriptRef<System::Hashtable>& table) { return as_cast<ScriptString>(table->get_Item("location"_s)); }

}}  // namespace ::ORVEX_FILE_ID

void AdManager::Awake() {
    // The binding is started first, then told the name of the object that carries this component
    // and receives the messages. The name is read once, so renaming the object afterwards would
    // not update it.
    ORVEX_FILE_ID::AdExternal::init();
    ORVEX_FILE_ID::AdExternal::setGameObjectName(get_gameObject()->get_name());
    // Messages can come after the scene that made this object is gone, so the receiver has to
    // outlive it.
    DontDestroyOnLoad(get_gameObject());
}

// The forwarders down to trackInAppPurchaseEvent add no checks and keep no state. In particular,
// the three full-screen show calls do not stop game time themselves; that happens in the
// should-display receivers.
void AdManager::cacheInterstitial(const Location& location) { ORVEX_FILE_ID::AdExternal::cacheInterstitial(location); }
bool AdManager::hasInterstitial(const Location& location) { return ORVEX_FILE_ID::AdExternal::hasInterstitial(location); }
void AdManager::showInterstitial(const Location& location) { ORVEX_FILE_ID::AdExternal::showInterstitial(location); }
void AdManager::cacheMoreApps(const Location& location) { ORVEX_FILE_ID::AdExternal::cacheMoreApps(location); }
bool AdManager::hasMoreApps(const Location& location) { return ORVEX_FILE_ID::AdExternal::hasMoreApps(location); }
void AdManager::showMoreApps(const Location& location) { ORVEX_FILE_ID::AdExternal::showMoreApps(location); }
void AdManager::cacheRewardedVideo(const Location& location) { ORVEX_FILE_ID::AdExternal::cacheRewardedVideo(location); }
bool AdManager::hasRewardedVideo(const Location& location) { return ORVEX_FILE_ID::AdExternal::hasRewardedVideo(location); }
void AdManager::showRewardedVideo(const Location& location) { ORVEX_FILE_ID::AdExternal::showRewardedVideo(location); }
void AdManager::cacheInPlay(const Location& location) { ORVEX_FILE_ID::AdExternal::cacheInPlay(location); }
bool AdManager::hasInPlay(const Location& location) { return ORVEX_FILE_ID::AdExternal::hasInPlay(location); }
ScriptRef<Plugins::AdNetworkSDK::AdInPlay> AdManager::getInPlay(const Location& location) { return ORVEX_FILE_ID::AdExternal::getInPlay(location); }
void AdManager::didPassAgeGate(bool pass) { ORVEX_FILE_ID::AdExternal::didPassAgeGate(pass); }
void AdManager::setShouldPauseClickForConfirmation(bool shouldPause) { ORVEX_FILE_ID::AdExternal::setShouldPauseClickForConfirmation(shouldPause); }
AdManager::Str AdManager::getCustomId() { return ORVEX_FILE_ID::AdExternal::getCustomId(); }
void AdManager::setCustomId(const Str& id) { ORVEX_FILE_ID::AdExternal::setCustomId(id); }
bool AdManager::getAutoCacheAds() { return ORVEX_FILE_ID::AdExternal::getAutoCacheAds(); }
void AdManager::setAutoCacheAds(bool autoCacheAds) { ORVEX_FILE_ID::AdExternal::setAutoCacheAds(autoCacheAds); }
void AdManager::setShouldRequestInterstitialsInFirstSession(bool shouldRequest) {
    ORVEX_FILE_ID::AdExternal::setShouldRequestInterstitialsInFirstSession(shouldRequest);
}
void AdManager::setShouldDisplayLoadingViewForMoreApps(bool shouldDisplay) { ORVEX_FILE_ID::AdExternal::setShouldDisplayLoadingViewForMoreApps(shouldDisplay); }
void AdManager::setShouldPrefetchVideoContent(bool shouldPrefetch) { ORVEX_FILE_ID::AdExternal::setShouldPrefetchVideoContent(shouldPrefetch); }
void AdManager::trackInAppPurchaseEvent(const Str& receipt, const Str& productTitle, const Str& productDescription, const Str& productPrice,
                                        const Str& productCurrency, const Str& productIdentifier) {
    ORVEX_FILE_ID::AdExternal::trackInAppPurchaseEvent(receipt, productTitle, productDescription, productPrice, productCurrency, productIdentifier);
}
// Answers from the pause flag without asking the plugin: true from a yes answer until a dismiss or
// load failure of a full-screen ad clears it. In-play ads do not count.
bool AdManager::isAnyViewVisible() { return isPaused; }

// Acts only on a change of state. From a time scale of 0.5, the first pause saves 0.5 and sets 0;
// a second pause is skipped, as it would save the 0 and the game would stay stopped after
// resuming. A resume without a pause is skipped too, so it cannot install an old or never set
// savedTimeScale.
void AdManager::setGamePaused(bool paused) {
    if (paused && !isPaused) {
        savedTimeScale = OrvexEngine::Time::get_timeScale();
        OrvexEngine::Time::set_timeScale(0.0f);
        isPaused = true;
    } else if (!paused && isPaused) {
        OrvexEngine::Time::set_timeScale(savedTimeScale);
        isPaused = false;
    }
}

// Codes 0 to 6 pass through on every platform. Code 7 and anything outside 0 to 9 become Internal.
// Code 8 is ImpressionAlreadyVisible, but Internal on iPhone; code 9 is UserCancellation on iPhone
// and NoHostActivity elsewhere. So UserCancellation, 10 in the enum, is reached only through the
// iPhone's 9, and a native 10 gives Internal.
AdManager::Error AdManager::ImpressionErrorFromCode(int32_t code) {
    const bool onIPhone = OrvexEngine::Application::get_platform() == OrvexEngine::PlatformCode::IPhonePlayer;
    if (code < 0 || code > 9 || code == 7 || (onIPhone && code == 8)) return Error::Internal;
    if (onIPhone && code == 9) return Error::UserCancellation;
    // The cast relies on the enum keeping the native numbers, so renumbering AdImpressionError
    // would change what handlers receive.
    return static_cast<Error>(code);
}

AdManager::Location AdManager::LocationOf(const Str& name) {
    // Empty and null names both become null, the one value for which locationFromName gives
    // Default.
    return ORVEX_FILE_ID::AdLocation::locationFromName(name && name->GetLength() > 0 ? name : Str());
}

// With no handler subscribed the answer is yes, and no location is looked up.
bool AdManager::AskShouldDisplay(const ScriptRef<ShouldDisplay>& event, const Str& name) {
    ScriptRef<ShouldDisplay> handlers = event;
    return handlers ? handlers->Invoke(LocationOf(name)) : true;
}

// Decodes the message even when nobody has subscribed, so text that is not a JSON object fails
// here in either case. {"errorCode": 6, "location": "Main Menu"} reaches the handlers as the
// MainMenu location and NoAdFound; a code that does not convert becomes -1 and so Internal.
void AdManager::RaiseFailure(const ScriptRef<Failure>& event, const Str& json) {
    ScriptRef<System::Hashtable> table = ORVEX_FILE_ID::Decode(json);
    const Error error = ImpressionErrorFromCode(ORVEX_FILE_ID::IntOf(table->get_Item("errorCode"_s), -1));
    ScriptRef<Failure> handlers = event;
    if (handlers) handlers->Invoke(LocationOf(ORVEX_FILE_ID::LocationName(table)), error);
}

// Each full-screen kind follows the same order. The plugin gets its answer first, yes or no; a no
// ends there, without a pause or a show. After a yes the game is paused before the show starts, so
// a dismiss or failure that comes in while show is running finds the pause set and can undo it.
// The show argument names one of the static forwarders above.
#define ORVEX_AD_SHOULD_DISPLAY(receiver, event, answer, show)  \
    void AdManager::receiver(const Str& location) {             \
        const bool display = AskShouldDisplay(event, location); \
        ORVEX_FILE_ID::AdExternal::answer(display);                            \
        if (!display) return;                                   \
        setGamePaused(true);                                    \
        show(LocationOf(location));                             \
    }
ORVEX_AD_SHOULD_DISPLAY(shouldDisplayInterstitialEvent, shouldDisplayInterstitial, shouldDisplayInterstitialCallbackResult, showInterstitial)
ORVEX_AD_SHOULD_DISPLAY(shouldDisplayMoreAppsEvent, shouldDisplayMoreApps, shouldDisplayMoreAppsCallbackResult, showMoreApps)
ORVEX_AD_SHOULD_DISPLAY(shouldDisplayRewardedVideoEvent, shouldDisplayRewardedVideo, shouldDisplayRewardedVideoCallbackResult,
                        showRewardedVideo)
#undef ORVEX_AD_SHOULD_DISPLAY

#define ORVEX_AD_PLAIN(receiver, event) \
    void AdManager::receiver(const Str& location) { if (event) RaiseEvent(event, LocationOf(location)); }
ORVEX_AD_PLAIN(didDisplayInterstitialEvent, didDisplayInterstitial)
ORVEX_AD_PLAIN(didCacheInterstitialEvent, didCacheInterstitial)
ORVEX_AD_PLAIN(didCloseInterstitialEvent, didCloseInterstitial)
ORVEX_AD_PLAIN(didClickInterstitialEvent, didClickInterstitial)
ORVEX_AD_PLAIN(didCacheMoreAppsEvent, didCacheMoreApps)
ORVEX_AD_PLAIN(didDisplayMoreAppsEvent, didDisplayMoreApps)
ORVEX_AD_PLAIN(didCloseMoreAppsEvent, didCloseMoreApps)
ORVEX_AD_PLAIN(didClickMoreAppsEvent, didClickMoreApps)
ORVEX_AD_PLAIN(didDisplayRewardedVideoEvent, didDisplayRewardedVideo)
ORVEX_AD_PLAIN(didCacheRewardedVideoEvent, didCacheRewardedVideo)
ORVEX_AD_PLAIN(didCloseRewardedVideoEvent, didCloseRewardedVideo)
ORVEX_AD_PLAIN(didClickRewardedVideoEvent, didClickRewardedVideo)
ORVEX_AD_PLAIN(didCacheInPlayEvent, didCacheInPlay)
#undef ORVEX_AD_PLAIN

// The ad is gone: game time runs again before anyone hears of it.
#define ORVEX_AD_DISMISS(receiver, event)             \
    void AdManager::receiver(const Str& location) {   \
        setGamePaused(false);                         \
        if (event) RaiseEvent(event, LocationOf(location)); \
    }
ORVEX_AD_DISMISS(didDismissInterstitialEvent, didDismissInterstitial)
ORVEX_AD_DISMISS(didDismissMoreAppsEvent, didDismissMoreApps)
ORVEX_AD_DISMISS(didDismissRewardedVideoEvent, didDismissRewardedVideo)
#undef ORVEX_AD_DISMISS

// A full-screen show that fails after the answer yes never dismisses, so its failure ends the
// pause as a dismiss would.
void AdManager::didFailToLoadInterstitialEvent(const Str& json) {
    // Runs before RaiseFailure because that can throw on bad JSON, which would otherwise leave
    // game time at zero. With no pause in force it changes nothing, so a load that fails with no
    // ad up leaves the time scale alone.
    setGamePaused(false);
    RaiseFailure(didFailToLoadInterstitial, json);
}
void AdManager::didFailToLoadMoreAppsEvent(const Str& json) {
    setGamePaused(false);
    RaiseFailure(didFailToLoadMoreApps, json);
}
void AdManager::didFailToLoadRewardedVideoEvent(const Str& json) {
    // The raw text is logged before it is decoded, so it can be read even when decoding fails.
    OrvexEngine::Debug::Log(json);
    setGamePaused(false);
    RaiseFailure(didFailToLoadRewardedVideo, json);
}
// These two leave the pause alone: a click that was not recorded does not end the ad, and an
// in-play ad does not set a pause.
void AdManager::didFailToRecordClickEvent(const Str& json) { RaiseFailure(didFailToRecordClick, json); }
void AdManager::didFailToLoadInPlayEvent(const Str& json) { RaiseFailure(didFailToLoadInPlay, json); }

// Reports the reward only; the pause is left for the dismiss message to end. A reward that does
// not convert is passed on as 0, so handlers still hear of the completion.
void AdManager::didCompleteRewardedVideoEvent(const Str& json) {
    ScriptRef<System::Hashtable> table = ORVEX_FILE_ID::Decode(json);
    const int32_t reward = ORVEX_FILE_ID::IntOf(table->get_Item("reward"_s), 0);
    ScriptRef<Reward> handlers = didCompleteRewardedVideo;
    if (handlers) handlers->Invoke(LocationOf(ORVEX_FILE_ID::LocationName(table)), reward);
}

// These two messages carry no location, so the argument is ignored and the handlers take none.
void AdManager::didCompleteAppStoreSheetFlowEvent(const Str&) { RaiseEvent(didCompleteAppStoreSheetFlow); }
void AdManager::didPauseClickForConfirmationEvent(const Str&) { RaiseEvent(didPauseClickForConfirmation); }

// A new plugin message needs an event and a receiver in the class, and an entry in each of the two
// lists below.
#define ORVEX_AD_EVENT(name) .event(ORVEX_STATIC_EVENT_OF(Public, name))
// Each receiver takes exactly one string, whatever it holds, so one parameter name serves the
// whole list.
#define ORVEX_AD_RECEIVER(name) .method(ORVEX_METHOD(Public, name), {"argument"})
ORVEX_REGISTER(AdManager, Plugins::kPluginsImage, "", "AdManager") {
    c.field(ORVEX_FIELD(Public, isPaused)).field(ORVEX_FIELD(Public, savedTimeScale))
     ORVEX_AD_EVENT(shouldDisplayInterstitial) ORVEX_AD_EVENT(didDisplayInterstitial) ORVEX_AD_EVENT(didFailToLoadInterstitial)
     ORVEX_AD_EVENT(didCacheInterstitial) ORVEX_AD_EVENT(didDismissInterstitial) ORVEX_AD_EVENT(didCloseInterstitial)
     ORVEX_AD_EVENT(didClickInterstitial) ORVEX_AD_EVENT(didFailToRecordClick) ORVEX_AD_EVENT(didFailToLoadMoreApps)
     ORVEX_AD_EVENT(didCacheMoreApps) ORVEX_AD_EVENT(shouldDisplayMoreApps) ORVEX_AD_EVENT(didDisplayMoreApps)
     ORVEX_AD_EVENT(didDismissMoreApps) ORVEX_AD_EVENT(didCloseMoreApps) ORVEX_AD_EVENT(didClickMoreApps)
     ORVEX_AD_EVENT(shouldDisplayRewardedVideo) ORVEX_AD_EVENT(didDisplayRewardedVideo) ORVEX_AD_EVENT(didFailToLoadRewardedVideo)
     ORVEX_AD_EVENT(didCacheRewardedVideo) ORVEX_AD_EVENT(didDismissRewardedVideo) ORVEX_AD_EVENT(didCloseRewardedVideo)
     ORVEX_AD_EVENT(didClickRewardedVideo) ORVEX_AD_EVENT(didCompleteRewardedVideo) ORVEX_AD_EVENT(didCacheInPlay)
     ORVEX_AD_EVENT(didFailToLoadInPlay) ORVEX_AD_EVENT(didCompleteAppStoreSheetFlow) ORVEX_AD_EVENT(didPauseClickForConfirmation)
     .method(ORVEX_METHOD(Private, Awake))
     ORVEX_AD_RECEIVER(shouldDisplayInterstitialEvent) ORVEX_AD_RECEIVER(didDisplayInterstitialEvent)
     ORVEX_AD_RECEIVER(didFailToLoadInterstitialEvent) ORVEX_AD_RECEIVER(didCacheInterstitialEvent)
     ORVEX_AD_RECEIVER(didDismissInterstitialEvent) ORVEX_AD_RECEIVER(didCloseInterstitialEvent)
     ORVEX_AD_RECEIVER(didClickInterstitialEvent) ORVEX_AD_RECEIVER(didFailToRecordClickEvent)
     ORVEX_AD_RECEIVER(didFailToLoadMoreAppsEvent) ORVEX_AD_RECEIVER(didCacheMoreAppsEvent)
     ORVEX_AD_RECEIVER(shouldDisplayMoreAppsEvent) ORVEX_AD_RECEIVER(didDisplayMoreAppsEvent)
     ORVEX_AD_RECEIVER(didDismissMoreAppsEvent) ORVEX_AD_RECEIVER(didCloseMoreAppsEvent) ORVEX_AD_RECEIVER(didClickMoreAppsEvent)
     ORVEX_AD_RECEIVER(shouldDisplayRewardedVideoEvent) ORVEX_AD_RECEIVER(didDisplayRewardedVideoEvent)
     ORVEX_AD_RECEIVER(didFailToLoadRewardedVideoEvent) ORVEX_AD_RECEIVER(didCacheRewardedVideoEvent)
     ORVEX_AD_RECEIVER(didDismissRewardedVideoEvent) ORVEX_AD_RECEIVER(didCloseRewardedVideoEvent)
     ORVEX_AD_RECEIVER(didClickRewardedVideoEvent) ORVEX_AD_RECEIVER(didCompleteRewardedVideoEvent)
     ORVEX_AD_RECEIVER(didCacheInPlayEvent) ORVEX_AD_RECEIVER(didFailToLoadInPlayEvent)
     ORVEX_AD_RECEIVER(didCompleteAppStoreSheetFlowEvent) ORVEX_AD_RECEIVER(didPauseClickForConfirmationEvent);
}
#undef ORVEX_AD_EVENT
#undef ORVEX_AD_RECEIVER
