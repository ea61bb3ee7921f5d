// The managed ad banner and interstitial events.
#include <gtest/gtest.h>

#include "Classes/ShellPendingEvents.h"
#include "Managed/OrvexEngine/ADBannerView.h"
#include "Managed/OrvexEngine/ADInterstitialAd.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace AdEventTestScripts {
// Shared by the tests below, so they set it to zero before they count.
inline int s_Heard = 0;
class AdListener final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(AdListener);
public:
    // Static, so that a delegate can be bound to it with a null target.
    static void Heard() { ++s_Heard; }
};
}  // namespace AdEventTestScripts

// FindMethod looks the handler up by name at run time, so Heard has to be registered here for
// Listener to find it.
ORVEX_REGISTER(AdEventTestScripts::AdListener, OrvexTest::kTestScriptsImage, "", "AdListener") {
    c.method(ORVEX_STATIC_METHOD(Public, Heard));
}

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::ADBannerView;
using OrvexEngine::ADInterstitialAd;

// Makes a new delegate at each call. Removing a handler with a second, separate delegate still
// works because managed delegates are equal when their type, target and method are.
template <class D> ScriptRef<D> Listener() {
    const ScriptMethod* method = AdEventTestScripts::AdListener::StaticClass()->FindMethod("Heard");
    return ScriptRef<D>::FromObject(System::Delegate::Create(D::StaticClass(), nullptr, method).Object());
}

// The handlers hang on static events and would outlive the test, so each is removed after its
// turn. The running count shows which firing was heard: one click makes 1, one banner load 2, one
// interstitial load 3.
TEST(AdEventApi, EachEventReachesOnlyItsOwnHandlersAndNoHandlerIsNoError) {
    AdEventTestScripts::s_Heard = 0;
    ADBannerView::FireBannerWasClicked();
    ADBannerView::FireBannerWasLoaded();
    ADInterstitialAd::FireInterstitialWasLoaded();
    EXPECT_EQ(AdEventTestScripts::s_Heard, 0);

    ADBannerView::add_onBannerWasClicked(Listener<ADBannerView::BannerWasClickedDelegate>());
    ADBannerView::FireBannerWasLoaded();
    EXPECT_EQ(AdEventTestScripts::s_Heard, 0);
    ADBannerView::FireBannerWasClicked();
    EXPECT_EQ(AdEventTestScripts::s_Heard, 1);
    ADBannerView::remove_onBannerWasClicked(Listener<ADBannerView::BannerWasClickedDelegate>());

    ADBannerView::add_onBannerWasLoaded(Listener<ADBannerView::BannerWasLoadedDelegate>());
    ADBannerView::FireBannerWasLoaded();
    EXPECT_EQ(AdEventTestScripts::s_Heard, 2);
    ADBannerView::remove_onBannerWasLoaded(Listener<ADBannerView::BannerWasLoadedDelegate>());

    ADInterstitialAd::add_onInterstitialWasLoaded(Listener<ADInterstitialAd::InterstitialWasLoadedDelegate>());
    ADInterstitialAd::FireInterstitialWasLoaded();
    EXPECT_EQ(AdEventTestScripts::s_Heard, 3);
    ADInterstitialAd::remove_onInterstitialWasLoaded(Listener<ADInterstitialAd::InterstitialWasLoadedDelegate>());
    // Fired after the removal, so a count that stays at 3 shows that the equal delegate really
    // took the handler off.
    ADInterstitialAd::FireInterstitialWasLoaded();
    EXPECT_EQ(AdEventTestScripts::s_Heard, 3);
}

TEST(AdEventApi, TheShellDeliversEachRaisedEventOncePerFrame) {
    AdEventTestScripts::s_Heard = 0;
    ADBannerView::add_onBannerWasClicked(Listener<ADBannerView::BannerWasClickedDelegate>());
    ADInterstitialAd::add_onInterstitialWasLoaded(Listener<ADInterstitialAd::InterstitialWasLoadedDelegate>());
    // Two clicks finished within one frame.
    RaiseShellPendingEvent(kPendingBannerClicked);
    // Raising only marks the event as pending; the second click finds the mark already set, and
    // the delivery below makes one call.
    RaiseShellPendingEvent(kPendingBannerClicked);
    FirePendingShellEvents();
    EXPECT_EQ(AdEventTestScripts::s_Heard, 1);
    // Delivery uses up the pending marks, so with nothing raised in between this calls no handler.
    FirePendingShellEvents();
    EXPECT_EQ(AdEventTestScripts::s_Heard, 1);
    // Different events do not merge: both are delivered in one pass, taking the count from 1 to 3.
    RaiseShellPendingEvent(kPendingInterstitialLoaded);
    RaiseShellPendingEvent(kPendingBannerClicked);
    FirePendingShellEvents();
    EXPECT_EQ(AdEventTestScripts::s_Heard, 3);
    ADBannerView::remove_onBannerWasClicked(Listener<ADBannerView::BannerWasClickedDelegate>());
    ADInterstitialAd::remove_onInterstitialWasLoaded(Listener<ADInterstitialAd::InterstitialWasLoadedDelegate>());
}

}}  // namespace ::ORVEX_FILE_ID
