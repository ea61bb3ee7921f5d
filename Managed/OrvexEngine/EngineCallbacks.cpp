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
void Application::CallLogCallback(const ScriptRef<ScriptString>&, const ScriptRef<ScriptString>&, int32_t, bool) {}
void SendMouseEvents::DoSendMouseEvents(int32_t, int32_t) {}
void Display::RecreateDisplayList(const ScriptRef<ScriptArray>&) {}
void Display::FireDisplaysUpdated() {}
void ADBannerView::FireBannerWasClicked() {}
void ADBannerView::FireBannerWasLoaded() {}
void ADInterstitialAd::FireInterstitialWasLoaded() {}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::SetupCoroutine, kEngineImage, "OrvexEngine", "SetupCoroutine") {
    c.method(ORVEX_STATIC_METHOD(Public, InvokeMember), {"behaviour", "name", "variable"})
     .method(ORVEX_STATIC_METHOD(Public, InvokeStatic), {"klass", "name", "variable"});
}
ORVEX_REGISTER(OrvexEngine::Application, kEngineImage, "OrvexEngine", "Application") {
    c.method(ORVEX_STATIC_METHOD(Private, CallLogCallback), {"logString", "stackTrace", "type", "invokedOnMainThread"});
}
ORVEX_REGISTER(OrvexEngine::SendMouseEvents, kEngineImage, "OrvexEngine", "SendMouseEvents") {
    c.method(ORVEX_STATIC_METHOD(Private, DoSendMouseEvents), {"mouseUsed", "skipRTCameras"});
}
ORVEX_REGISTER(OrvexEngine::Display, kEngineImage, "OrvexEngine", "Display") {
    c.method(ORVEX_STATIC_METHOD(Private, RecreateDisplayList), {"nativeDisplay"})
     .method(ORVEX_STATIC_METHOD(Private, FireDisplaysUpdated));
}
ORVEX_REGISTER(OrvexEngine::ADBannerView, kEngineImage, "OrvexEngine", "ADBannerView") {
    c.method(ORVEX_STATIC_METHOD(Private, FireBannerWasClicked)).method(ORVEX_STATIC_METHOD(Private, FireBannerWasLoaded));
}
ORVEX_REGISTER(OrvexEngine::ADInterstitialAd, kEngineImage, "OrvexEngine", "ADInterstitialAd") {
    c.method(ORVEX_STATIC_METHOD(Private, FireInterstitialWasLoaded));
}
