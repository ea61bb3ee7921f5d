/*
 * Passes the notice of a loaded interstitial on to script handlers through a static event, without
 * arguments.
 */
#include "Managed/OrvexEngine/ADInterstitialAd.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

void ADInterstitialAd::FireInterstitialWasLoaded() {
    // Held locally, so the delegate tested is the one called.
    const ScriptRef<InterstitialWasLoadedDelegate> handlers = onInterstitialWasLoaded;
    if (handlers) handlers->DynamicInvoke(nullptr);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::ADInterstitialAd::InterstitialWasLoadedDelegate, kEngineImage, "", "InterstitialWasLoadedDelegate") {
    c.nestedIn<OrvexEngine::ADInterstitialAd>();
}
// The Fire method is private to scripts, though public in C++.
ORVEX_REGISTER(OrvexEngine::ADInterstitialAd, kEngineImage, "OrvexEngine", "ADInterstitialAd") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, onInterstitialWasLoaded)).method(ORVEX_STATIC_METHOD(Private, FireInterstitialWasLoaded));
}
