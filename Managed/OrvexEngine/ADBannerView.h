// The ad banner's events as scripts hear them: the shell raises them once per frame after a
// banner's ad loaded or its action finished.
#pragma once
#include "Platform/ScriptRuntime/Delegates/Event.h"

namespace OrvexEngine {

class ADBannerView final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ADBannerView);
public:
    class BannerWasClickedDelegate final : public System::MulticastDelegate {
        ORVEX_SCRIPT_CLASS(BannerWasClickedDelegate);
    };
    class BannerWasLoadedDelegate final : public System::MulticastDelegate {
        ORVEX_SCRIPT_CLASS(BannerWasLoadedDelegate);
    };

    ORVEX_STATIC_EVENT(onBannerWasClicked, BannerWasClickedDelegate);
    ORVEX_STATIC_EVENT(onBannerWasLoaded, BannerWasLoadedDelegate);

    // The shell's once-per-frame delivery calls these.
    static void FireBannerWasClicked();
    static void FireBannerWasLoaded();
};

}  // namespace OrvexEngine
