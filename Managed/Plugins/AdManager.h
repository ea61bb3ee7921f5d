// The game's side of the ad network: starts the binding, forwards the game's calls, answers the
// plugin's should-display questions (holding game time at zero while a full-screen ad is up),
// and raises one static event per plugin message.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/Plugins/AdImpressionError.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Plugins::AdNetworkSDK {
// Declared only, since this header uses both types just through ScriptRef; code that reaches into
// either one includes its own header.
class AdInPlay;
class AdLocation;
}  // namespace Plugins::AdNetworkSDK

// State and events are static, so game code can call and subscribe without holding the component.
// Only Awake and the message receivers belong to an instance, because the plugin is given a game
// object's name to send to. The delegate aliases fix what each group of handlers takes and
// returns.
class AdManager final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(AdManager);
public:
    using Str = ScriptRef<ScriptString>;
    using Location = ScriptRef<Plugins::AdNetworkSDK::AdLocation>;
    using Error = Plugins::AdNetworkSDK::AdImpressionError;
    using ShouldDisplay = System::Func<Location, bool>;
    using Plain = System::Action<Location>;
    using Failure = System::Action<Location, Error>;
    using Reward = System::Action<Location, int32_t>;
    using Bare = System::Action<>;

    // Set while setGamePaused holds the time scale at zero; it also keeps a second pause from
    // overwriting savedTimeScale.
    static inline bool isPaused;
    // The time scale from before the pause, meaningful only while isPaused is true. It starts at
    // 0, so restoring it without a pause would stop the game.
    static inline float savedTimeScale;

    // The ShouldDisplay events are questions: the handler's bool decides whether the ad is shown.
    // They are raised before this ad's pause, so a handler that answers no leaves game time as it
    // was.
    ORVEX_STATIC_EVENT(shouldDisplayInterstitial, ShouldDisplay);
    ORVEX_STATIC_EVENT(didDisplayInterstitial, Plain);
    // Failure events carry the location and the error already translated by
    // ImpressionErrorFromCode. This one and its counterparts for more apps and rewarded video are
    // raised after any pause has ended.
    ORVEX_STATIC_EVENT(didFailToLoadInterstitial, Failure);
    ORVEX_STATIC_EVENT(didCacheInterstitial, Plain);
    // The dismiss events are raised with the pause already ended, so a handler sees the restored
    // time scale. The close and click events do not touch the pause.
    ORVEX_STATIC_EVENT(didDismissInterstitial, Plain);
    ORVEX_STATIC_EVENT(didCloseInterstitial, Plain);
    ORVEX_STATIC_EVENT(didClickInterstitial, Plain);
    ORVEX_STATIC_EVENT(didFailToRecordClick, Failure);
    ORVEX_STATIC_EVENT(didFailToLoadMoreApps, Failure);
    ORVEX_STATIC_EVENT(didCacheMoreApps, Plain);
    ORVEX_STATIC_EVENT(shouldDisplayMoreApps, ShouldDisplay);
    ORVEX_STATIC_EVENT(didDisplayMoreApps, Plain);
    ORVEX_STATIC_EVENT(didDismissMoreApps, Plain);
    ORVEX_STATIC_EVENT(didCloseMoreApps, Plain);
    ORVEX_STATIC_EVENT(didClickMoreApps, Plain);
    ORVEX_STATIC_EVENT(shouldDisplayRewardedVideo, ShouldDisplay);
    ORVEX_STATIC_EVENT(didDisplayRewardedVideo, Plain);
    ORVEX_STATIC_EVENT(didFailToLoadRewardedVideo, Failure);
    ORVEX_STATIC_EVENT(didCacheRewardedVideo, Plain);
    ORVEX_STATIC_EVENT(didDismissRewardedVideo, Plain);
    ORVEX_STATIC_EVENT(didCloseRewardedVideo, Plain);
    ORVEX_STATIC_EVENT(didClickRewardedVideo, Plain);
    // The number is the reward from the message. It is also 0 when the value could not be
    // converted, so a handler cannot tell that from a reward of zero.
    ORVEX_STATIC_EVENT(didCompleteRewardedVideo, Reward);
    ORVEX_STATIC_EVENT(didCacheInPlay, Plain);
    ORVEX_STATIC_EVENT(didFailToLoadInPlay, Failure);
    ORVEX_STATIC_EVENT(didCompleteAppStoreSheetFlow, Bare);
    ORVEX_STATIC_EVENT(didPauseClickForConfirmation, Bare);

    // Cache, has and show come as a set for each full-screen kind; for in-play ads the last step
    // is getInPlay, which returns the ad object instead of showing it.
    static void cacheInterstitial(const Location& location);
    static bool hasInterstitial(const Location& location);
    static void showInterstitial(const Location& location);
    static void cacheMoreApps(const Location& location);
    static bool hasMoreApps(const Location& location);
    static void showMoreApps(const Location& location);
    static void cacheRewardedVideo(const Location& location);
    static bool hasRewardedVideo(const Location& location);
    static void showRewardedVideo(const Location& location);
    static void cacheInPlay(const Location& location);
    static bool hasInPlay(const Location& location);
    static ScriptRef<Plugins::AdNetworkSDK::AdInPlay> getInPlay(const Location& location);
    static void didPassAgeGate(bool pass);
    static void setShouldPauseClickForConfirmation(bool shouldPause);
    static Str getCustomId();
    static void setCustomId(const Str& id);
    static bool getAutoCacheAds();
    static void setAutoCacheAds(bool autoCacheAds);
    static void setShouldRequestInterstitialsInFirstSession(bool shouldRequest);
    static void setShouldDisplayLoadingViewForMoreApps(bool shouldDisplay);
    static void setShouldPrefetchVideoContent(bool shouldPrefetch);
    static void trackInAppPurchaseEvent(const Str& receipt, const Str& productTitle, const Str& productDescription, const Str& productPrice,
                                        const Str& productCurrency, const Str& productIdentifier);
    static bool isAnyViewVisible();

    // The native failure code as the failure events carry it, on this platform.
    static Error ImpressionErrorFromCode(int32_t code);

    // The plugin's messages (L: a location name; JE, JR: JSON objects; E: empty).
    void shouldDisplayInterstitialEvent(const Str& location);
    // For the display, cache, close, click and dismiss messages, the name is turned into a
    // location only if the event has a handler, so an unheard message adds nothing to AdLocation's
    // table.
    void didDisplayInterstitialEvent(const Str& location);
    void didFailToLoadInterstitialEvent(const Str& json);
    void didCacheInterstitialEvent(const Str& location);
    void didDismissInterstitialEvent(const Str& location);
    void didCloseInterstitialEvent(const Str& location);
    void didClickInterstitialEvent(const Str& location);
    void didFailToRecordClickEvent(const Str& json);
    void didFailToLoadMoreAppsEvent(const Str& json);
    void didCacheMoreAppsEvent(const Str& location);
    void shouldDisplayMoreAppsEvent(const Str& location);
    void didDisplayMoreAppsEvent(const Str& location);
    void didDismissMoreAppsEvent(const Str& location);
    void didCloseMoreAppsEvent(const Str& location);
    void didClickMoreAppsEvent(const Str& location);
    void shouldDisplayRewardedVideoEvent(const Str& location);
    void didDisplayRewardedVideoEvent(const Str& location);
    void didFailToLoadRewardedVideoEvent(const Str& json);
    void didCacheRewardedVideoEvent(const Str& location);
    void didDismissRewardedVideoEvent(const Str& location);
    void didCloseRewardedVideoEvent(const Str& location);
    void didClickRewardedVideoEvent(const Str& location);
    void didCompleteRewardedVideoEvent(const Str& json);
    void didCacheInPlayEvent(const Str& location);
    void didFailToLoadInPlayEvent(const Str& json);
    void didCompleteAppStoreSheetFlowEvent(const Str& ignored);
    void didPauseClickForConfirmationEvent(const Str& ignored);

private:
    void Awake();
    static void setGamePaused(bool paused);
    // Null and empty names give Default; an unknown name makes a location that AdLocation then
    // keeps.
    static Location LocationOf(const Str& name);
    // True when the show goes ahead.
    static bool AskShouldDisplay(const ScriptRef<ShouldDisplay>& event, const Str& name);
    // Expects a JSON object. An absent or unreadable errorCode gives Internal, and an absent
    // location gives Default, so handlers are still called.
    static void RaiseFailure(const ScriptRef<Failure>& event, const Str& json);
};
