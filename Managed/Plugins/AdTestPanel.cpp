/*
 * Logs the ad manager's events and offers buttons for trying its calls by hand. Five tables, one
 * per delegate type, pair an event's add and remove functions with the text to log. Subscribe
 * walks them in one fixed order, attaching handlers at enable and detaching them at disable. The
 * logger list ties the two walks together, since the event at position n of the walk belongs to
 * logger n. OnGUI draws the buttons and keeps a fetched in-play ad in currentInPlay, which Update
 * clicks when a touch begins on the icon.
 */
#include "Managed/Plugins/AdTestPanel.h"

#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/GUIAutoLayout.h"
#include "Managed/OrvexEngine/GUIText.h"
#include "Managed/OrvexEngine/GUITexture.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/OrvexEngine/Touch.h"
#include "Managed/Plugins/AdEventLogger.h"
#include "Managed/Plugins/AdInPlay.h"
#include "Managed/Plugins/AdLocation.h"
#include "Managed/Plugins/AdManager.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

// One row per event. D is the delegate type of its handlers, and Handler repeats it as a member so
// that the generic walk in Subscribe can recover it from a row.
template <class D> struct AdEvent {
    using Handler = D;
    void (*add)(const ScriptRef<D>&);
    void (*remove)(const ScriptRef<D>&);
    const char* text;
};

// Pastes one name into both functions, so a row cannot add to one event and remove from another.
// The values follow the field order of AdEvent.
#define ORVEX_AD_EVENT(name, text) {&AdManager::add_##name, &AdManager::remove_##name, text}

// Row order across the five tables fixes the logger indexes: 0 to 2 here, 3 to 18 in kPlain, 19 to
// 23 in kFailure, 24 in kReward, 25 and 26 in kBare.
const AdEvent<AdManager::ShouldDisplay> kShouldDisplay[] = {
    ORVEX_AD_EVENT(shouldDisplayInterstitial, "Should display an interstitial"),
    ORVEX_AD_EVENT(shouldDisplayMoreApps, "Should display the more-apps page"),
    ORVEX_AD_EVENT(shouldDisplayRewardedVideo, "Should display a rewarded video"),
};
const AdEvent<AdManager::Plain> kPlain[] = {
    ORVEX_AD_EVENT(didDisplayInterstitial, "Displayed an interstitial"),
    ORVEX_AD_EVENT(didCacheInterstitial, "Cached an interstitial"),
    ORVEX_AD_EVENT(didDismissInterstitial, "Dismissed an interstitial"),
    ORVEX_AD_EVENT(didCloseInterstitial, "Closed an interstitial"),
    ORVEX_AD_EVENT(didClickInterstitial, "Clicked an interstitial"),
    ORVEX_AD_EVENT(didCacheMoreApps, "Cached the more-apps page"),
    ORVEX_AD_EVENT(didDisplayMoreApps, "Displayed the more-apps page"),
    ORVEX_AD_EVENT(didDismissMoreApps, "Dismissed the more-apps page"),
    ORVEX_AD_EVENT(didCloseMoreApps, "Closed the more-apps page"),
    ORVEX_AD_EVENT(didClickMoreApps, "Clicked the more-apps page"),
    ORVEX_AD_EVENT(didDisplayRewardedVideo, "Displayed a rewarded video"),
    ORVEX_AD_EVENT(didCacheRewardedVideo, "Cached a rewarded video"),
    ORVEX_AD_EVENT(didDismissRewardedVideo, "Dismissed a rewarded video"),
    ORVEX_AD_EVENT(didCloseRewardedVideo, "Closed a rewarded video"),
    ORVEX_AD_EVENT(didClickRewardedVideo, "Clicked a rewarded video"),
    ORVEX_AD_EVENT(didCacheInPlay, "Cached an in-play ad"),
};
const AdEvent<AdManager::Failure> kFailure[] = {
    ORVEX_AD_EVENT(didFailToLoadInterstitial, "Failed to load an interstitial"),
    ORVEX_AD_EVENT(didFailToRecordClick, "Failed to record a click"),
    ORVEX_AD_EVENT(didFailToLoadMoreApps, "Failed to load the more-apps page"),
    ORVEX_AD_EVENT(didFailToLoadRewardedVideo, "Failed to load a rewarded video"),
    ORVEX_AD_EVENT(didFailToLoadInPlay, "Failed to load an in-play ad"),
};
const AdEvent<AdManager::Reward> kReward[] = {
    ORVEX_AD_EVENT(didCompleteRewardedVideo, "Completed a rewarded video"),
};
const AdEvent<AdManager::Bare> kBare[] = {
    ORVEX_AD_EVENT(didCompleteAppStoreSheetFlow, "Completed the store sheet"),
    ORVEX_AD_EVENT(didPauseClickForConfirmation, "Paused a click for confirmation"),
};

#undef ORVEX_AD_EVENT

using Location = AdManager::Location;
// Fits the calls that need only a location. "Get in-play" is drawn separately in OnGUI because its
// result has to be kept.
struct AdButton {
    const char* caption;
    void (*act)(const Location&);
};
const AdButton kButtons[] = {
    {"Cache interstitial", &AdManager::cacheInterstitial}, {"Show interstitial", &AdManager::showInterstitial},
    {"Cache more apps", &AdManager::cacheMoreApps},         {"Show more apps", &AdManager::showMoreApps},
    {"Cache rewarded video", &AdManager::cacheRewardedVideo}, {"Show rewarded video", &AdManager::showRewardedVideo},
    {"Cache in-play", &AdManager::cacheInPlay},
};

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using OrvexEngine::GUIAutoLayout;

// Adds or removes every handler; a removal binds the same loggers' methods again, which are
// equal to the added ones.
void AdTestPanel::Subscribe(bool add) {
    // Counts on across all five tables during a removal, so the first kFailure row takes logger 3
    // + 16 = 19. Adding does not use it.
    int32_t next = 0;
    auto each = [&](const auto& table, const char* method) {
        for (const auto& event : table) {
            using Handler = typename std::remove_cvref_t<decltype(event)>::Handler;
            ScriptRef<AdEventLogger> logger;
            if (add) {
                // Each event gets a logger of its own, which carries that event's text.
                logger = New<AdEventLogger>();
                logger->text = ScriptString::FromUtf8(event.text);
                loggers->Add(logger);
            } else {
                logger = loggers->get_Item(next++);
            }
            (add ? event.add : event.remove)(BindDelegate<Handler>(logger, method));
        }
    };
    // Adding and removing both run these five lines in this order, which keeps the list indexes
    // matched to the rows. The method named must fit the table's delegate type.
    each(ORVEX_FILE_ID::kShouldDisplay, "AnswerShouldDisplay");
    each(ORVEX_FILE_ID::kPlain, "LogPlain");
    each(ORVEX_FILE_ID::kFailure, "LogFailure");
    each(ORVEX_FILE_ID::kReward, "LogReward");
    each(ORVEX_FILE_ID::kBare, "LogBare");
}

void AdTestPanel::OnEnable() {
    // The list must exist before Subscribe, which appends to it.
    loggers = New<System::List<ScriptRef<AdEventLogger>>>();
    Subscribe(true);
}

void AdTestPanel::OnDisable() {
    // Removal needs the loggers made at enable, so the list is dropped only afterwards. Without a
    // list there is nothing to detach.
    if (loggers) Subscribe(false);
    loggers = nullptr;
}

void AdTestPanel::Update() {
    // Only the first touch is looked at; further fingers are ignored.
    if (OrvexEngine::Input::get_touchCount() < 1) return;
    const OrvexEngine::Touch touch = OrvexEngine::Input::GetTouch(0);
    const OrvexEngine::Vector2 at = touch.get_screenPosition();
    ScriptRef<OrvexEngine::GUITexture> icon = iconObject->GetComponent<OrvexEngine::GUITexture>();
    if (!icon->HitTest(OrvexEngine::Vector3(at.x, at.y, 0))) return;
    // Before an in-play ad was fetched there is nothing to click.
    if (touch.get_stage() == OrvexEngine::TouchStage::Began && currentInPlay) currentInPlay->click();
}

void AdTestPanel::OnGUI() {
    // Everything drawn below appears at twice its size.
    OrvexEngine::GUI::set_matrix(OrvexEngine::Matrix4x4::Scale(OrvexEngine::Vector3(2, 2, 2)));
    const AdManager::Location where = AdNetworkSDK::AdLocation::get_Default();
    for (const ORVEX_FILE_ID::AdButton& button : ORVEX_FILE_ID::kButtons)
        if (GUIAutoLayout::Button(ScriptString::FromUtf8(button.caption), nullptr)) button.act(where);
    if (!GUIAutoLayout::Button("Get in-play"_s, nullptr)) return;
    // Assigned before the null test, so a fetch that yields nothing also replaces the former ad,
    // and Update then ignores taps.
    currentInPlay = AdManager::getInPlay(where);
    if (!currentInPlay) return;
    // The icon and the name are filled in before the ad is told that it is shown.
    iconObject->GetComponent<OrvexEngine::GUITexture>()->set_texture(currentInPlay->appIcon);
    nameObject->GetComponent<OrvexEngine::GUIText>()->set_text(currentInPlay->appName);
    currentInPlay->show();
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::AdTestPanel, Plugins::kPluginsImage, "", "AdTestPanel") {
    c.field(ORVEX_FIELD(Public, iconObject)).field(ORVEX_FIELD(Public, nameObject)).field(ORVEX_FIELD(Public, currentInPlay))
     .field(ORVEX_FIELD(Private, loggers))
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable)).method(ORVEX_METHOD(Private, Update))
     .method(ORVEX_METHOD(Private, OnGUI));
}
