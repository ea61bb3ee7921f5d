#include "Managed/OrvexEngine/EngineCallbacks.h"

#include "Platform/ScriptRuntime/Delegates/Delegate.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"

namespace OrvexEngine {

ScriptRef<ScriptObject> SetupCoroutine::InvokeMember(const ScriptRef<ScriptObject>&, const ScriptRef<ScriptString>&,
                                                     const ScriptRef<ScriptObject>&) { return nullptr; }
ScriptRef<ScriptObject> SetupCoroutine::InvokeStatic(const ScriptRef<ScriptObject>&, const ScriptRef<ScriptString>&,
                                                     const ScriptRef<ScriptObject>&) { return nullptr; }
void SendMouseEvents::DoSendMouseEvents(int32_t, int32_t) {}
void ADBannerView::FireBannerWasClicked() {}
void ADBannerView::FireBannerWasLoaded() {}
void ADInterstitialAd::FireInterstitialWasLoaded() {}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::SetupCoroutine, kEngineImage, "OrvexEngine", "SetupCoroutine") {
    c.method(ORVEX_STATIC_METHOD(Public, InvokeMember), {"behaviour", "name", "variable"})
     .method(ORVEX_STATIC_METHOD(Public, InvokeStatic), {"klass", "name", "variable"});
}
ORVEX_REGISTER(OrvexEngine::SendMouseEvents, kEngineImage, "OrvexEngine", "SendMouseEvents") {
    c.method(ORVEX_STATIC_METHOD(Private, DoSendMouseEvents), {"mouseUsed", "skipRTCameras"});
}
ORVEX_REGISTER(OrvexEngine::ADBannerView, kEngineImage, "OrvexEngine", "ADBannerView") {
    c.method(ORVEX_STATIC_METHOD(Private, FireBannerWasClicked)).method(ORVEX_STATIC_METHOD(Private, FireBannerWasLoaded));
}
ORVEX_REGISTER(OrvexEngine::ADInterstitialAd, kEngineImage, "OrvexEngine", "ADInterstitialAd") {
    c.method(ORVEX_STATIC_METHOD(Private, FireInterstitialWasLoaded));
}
