/*
 * Shows an interstitial ad over the game and keeps the player paused while the ad covers it. The
 * state goes from idle to presenting in show(), to covering when the main view disappears, and
 * back to idle when that view is about to appear again. The ad's own callbacks do not touch this
 * state; they raise the loaded event or decide whether the ad is dropped or replaced.
 */
#include "Classes/OrvexInterstitialAd.h"

#include <cstdio>

#include "Classes/ShellEngine.h"
#include "Classes/ShellPendingEvents.h"
#include "Classes/UI/OrvexAppControllerViewHandling.h"
#include "Classes/UI/OrvexViewControllerBase.h"
#include "Classes/UI/PresentationAppearance.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/NotificationCenter.h"

namespace { namespace ORVEX_FILE_ID {

// Shared by all ad objects, each with its own observers. The first observer to act moves the state
// on, so the others fail their check and the player is paused or resumed once.
OrvexInterstitialState s_State = kInterstitialIdle;

}}  // namespace ::ORVEX_FILE_ID

OrvexInterstitialState OrvexInterstitialPresentationState() { return ORVEX_FILE_ID::s_State; }

OrvexInterstitialAd::OrvexInterstitialAd(ViewController* controller, bool autoReload) {
    NotificationCenter& center = GetNotificationCenter();
    _mainViewObservers[0] = center.AddObserver(kOrvexMainViewDidDisappear, [this](const std::string&, const void*) { viewDidDisappear(); });
    _mainViewObservers[1] = center.AddObserver(kOrvexMainViewWillAppear, [this](const std::string&, const void*) { viewWillAppear(); });
    _view = CreateAdInterstitial(this);
    _presentController = controller;
    _autoReload = autoReload;
}

OrvexInterstitialAd::~OrvexInterstitialAd() {
    // The observers capture this object, so they must be gone before it is.
    for (uint64_t token : _mainViewObservers) GetNotificationCenter().RemoveObserver(token);
    unloadAD();
}

// The state goes to presenting before the ad covers the game, which hears of it at once; an ad
// that is not presented (it shows already) keeps the state it had: presenting again while it
// covers would leave the engine paused once the ad is gone.
void OrvexInterstitialAd::show() {
    if (_view == nullptr) return;
    const OrvexInterstitialState before = ORVEX_FILE_ID::s_State;
    ORVEX_FILE_ID::s_State = kInterstitialPresenting;
    // The callback holds this copy and not the ad object, so it does not depend on that object
    // still existing; the controller itself must outlive the presentation.
    ViewController* presenter = _presentController;
    if (!PresentAdInterstitial(*_view, GetDevice().Model().KeyWindow(),
                               [presenter](bool covering) { CoverPresentingController(presenter, covering); }))
        ORVEX_FILE_ID::s_State = before;
}

void OrvexInterstitialAd::viewDidDisappear() {
    // The main view can disappear for other reasons; only after show() does that pause the player.
    if (ORVEX_FILE_ID::s_State != kInterstitialPresenting) return;
    ShellSetPaused(true);
    ORVEX_FILE_ID::s_State = kInterstitialCovering;
}

void OrvexInterstitialAd::viewWillAppear() {
    // Undoes only a pause made by viewDidDisappear, leaving the player alone when the view appears
    // at other times.
    if (ORVEX_FILE_ID::s_State != kInterstitialCovering) return;
    ShellSetPaused(false);
    ORVEX_FILE_ID::s_State = kInterstitialIdle;
}

void OrvexInterstitialAd::DidLoad(AdInterstitial&) { RaiseShellPendingEvent(kPendingInterstitialLoaded); }

bool OrvexInterstitialAd::ActionShouldBegin(AdInterstitial&, bool) { return true; }

void OrvexInterstitialAd::DidUnload(AdInterstitial&) { FinishOrReload(); }

void OrvexInterstitialAd::ActionDidFinish(AdInterstitial&) { FinishOrReload(); }

void OrvexInterstitialAd::FinishOrReload() {
    UpdateOrientationFromController(OrvexGetRootViewController());
    if (_autoReload) reloadAD();
    else unloadAD();
}

void OrvexInterstitialAd::DidFail(AdInterstitial&, const DeviceError& error) {
    std::printf("ADInterstitialAd error: %s\n", error.localizedDescription.value_or("").c_str());
    std::fflush(stdout);
    // A failed ad is replaced whatever _autoReload says, unlike in FinishOrReload.
    reloadAD();
}

void OrvexInterstitialAd::unloadAD() {
    if (_view == nullptr) return;
    // Detached first, so destroying the ad cannot call back into this object.
    _view->delegate = nullptr;
    DestroyAdInterstitial(_view);
    // Null marks that no ad is held: show() and a repeated unload then return at once.
    _view = nullptr;
}

void OrvexInterstitialAd::reloadAD() {
    // The old ad goes first, since overwriting the pointer would lose the only handle kept here
    // for destroying it.
    unloadAD();
    _view = CreateAdInterstitial(this);
}
