// The interstitial's event as scripts hear it: the shell raises it once per frame after an
// interstitial loaded.
#pragma once
#include "Platform/ScriptRuntime/Delegates/Event.h"

namespace OrvexEngine {

class ADInterstitialAd final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ADInterstitialAd);
public:
    class InterstitialWasLoadedDelegate final : public System::MulticastDelegate {
        ORVEX_SCRIPT_CLASS(InterstitialWasLoadedDelegate);
    };

    ORVEX_STATIC_EVENT(onInterstitialWasLoaded, InterstitialWasLoadedDelegate);

    // The shell's once-per-frame delivery calls these.
    static void FireInterstitialWasLoaded();
};

}  // namespace OrvexEngine
