/*
 * Passes two ad banner notices on to script handlers through static events, one Fire method for
 * each event. The handlers get no arguments, and an event without handlers is skipped.
 */
#include "Managed/OrvexEngine/ADBannerView.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

void ADBannerView::FireBannerWasClicked() {
    // The local reference keeps the null test and the call on one delegate, even if a handler
    // changes the event meanwhile.
    const ScriptRef<BannerWasClickedDelegate> handlers = onBannerWasClicked;
    if (handlers) handlers->DynamicInvoke(nullptr);
}
void ADBannerView::FireBannerWasLoaded() {
    const ScriptRef<BannerWasLoadedDelegate> handlers = onBannerWasLoaded;
    if (handlers) handlers->DynamicInvoke(nullptr);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::ADBannerView::BannerWasClickedDelegate, kEngineImage, "", "BannerWasClickedDelegate") {
    c.nestedIn<OrvexEngine::ADBannerView>();
}
ORVEX_REGISTER(OrvexEngine::ADBannerView::BannerWasLoadedDelegate, kEngineImage, "", "BannerWasLoadedDelegate") {
    c.nestedIn<OrvexEngine::ADBannerView>();
}
// Scripts see the events as public but the Fire methods as private, though C++ can call both.
ORVEX_REGISTER(OrvexEngine::ADBannerView, kEngineImage, "OrvexEngine", "ADBannerView") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, onBannerWasClicked))
     .event(ORVEX_STATIC_EVENT_OF(Public, onBannerWasLoaded))
     .method(ORVEX_STATIC_METHOD(Private, FireBannerWasClicked))
     .method(ORVEX_STATIC_METHOD(Private, FireBannerWasLoaded));
}
