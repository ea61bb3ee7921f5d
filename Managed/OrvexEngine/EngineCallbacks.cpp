#include "Managed/OrvexEngine/EngineCallbacks.h"

#include <vector>

#include "Platform/ScriptRuntime/Calls/ReflectionInvoke.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

namespace { namespace ORVEX_FILE_ID {

// The one argument of a call by name; none when it is null.
std::vector<ScriptRef<ScriptObject>> PackedArgument(const ScriptRef<ScriptObject>& variable) {
    if (!variable) return {};
    return {variable};
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

ScriptRef<ScriptObject> SetupCoroutine::InvokeMember(const ScriptRef<ScriptObject>& behaviour, const ScriptRef<ScriptString>& name,
                                                     const ScriptRef<ScriptObject>& variable) {
    std::vector<ScriptRef<ScriptObject>> arguments = ORVEX_FILE_ID::PackedArgument(variable);
    return ::InvokeMember(behaviour->GetClass(), ToUtf8(name), behaviour.Object(), arguments);
}
ScriptRef<ScriptObject> SetupCoroutine::InvokeStatic(const ScriptRef<ScriptObject>& klass, const ScriptRef<ScriptString>& name,
                                                     const ScriptRef<ScriptObject>& variable) {
    ScriptClass* type = GetClassOfTypeObject(klass.Object());
    if (type == nullptr) Orvex::Script::ThrowNullReference();
    std::vector<ScriptRef<ScriptObject>> arguments = ORVEX_FILE_ID::PackedArgument(variable);
    return ::InvokeMember(type, ToUtf8(name), nullptr, arguments);
}
void GUIUtility::BeginGUI(int32_t, int32_t, int32_t) {}
void GUIUtility::EndGUI(int32_t) {}
bool GUIUtility::EndGUIFromException(const ScriptRef<System::Exception>&) { return false; }
void GUI::CallWindowDelegate(const ScriptRef<ScriptObject>&, int32_t, const ScriptRef<ScriptObject>&, int32_t, float, float,
                             const ScriptRef<ScriptObject>&) {}
void Event::Internal_MakeMasterEventCurrent() {}
void ADBannerView::FireBannerWasClicked() {}
void ADBannerView::FireBannerWasLoaded() {}
void ADInterstitialAd::FireInterstitialWasLoaded() {}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::SetupCoroutine, kEngineImage, "OrvexEngine", "SetupCoroutine") {
    c.method(ORVEX_STATIC_METHOD(Public, InvokeMember), {"behaviour", "name", "variable"})
     .method(ORVEX_STATIC_METHOD(Public, InvokeStatic), {"klass", "name", "variable"});
}
ORVEX_REGISTER(OrvexEngine::GUIUtility, kEngineImage, "OrvexEngine", "GUIUtility") {
    c.method(ORVEX_STATIC_METHOD(Internal, BeginGUI), {"skinMode", "instanceID", "useGUILayout"})
     .method(ORVEX_STATIC_METHOD(Internal, EndGUI), {"layoutType"})
     .method(ORVEX_STATIC_METHOD(Internal, EndGUIFromException), {"exception"});
}
ORVEX_REGISTER(OrvexEngine::GUI, kEngineImage, "OrvexEngine", "GUI") {
    c.method(ORVEX_STATIC_METHOD(Internal, CallWindowDelegate), {"func", "id", "skin", "forceRect", "width", "height", "style"});
}
ORVEX_REGISTER(OrvexEngine::Event, kEngineImage, "OrvexEngine", "Event") {
    c.method(ORVEX_STATIC_METHOD(Private, Internal_MakeMasterEventCurrent));
}
ORVEX_REGISTER(OrvexEngine::ADBannerView, kEngineImage, "OrvexEngine", "ADBannerView") {
    c.method(ORVEX_STATIC_METHOD(Private, FireBannerWasClicked)).method(ORVEX_STATIC_METHOD(Private, FireBannerWasLoaded));
}
ORVEX_REGISTER(OrvexEngine::ADInterstitialAd, kEngineImage, "OrvexEngine", "ADInterstitialAd") {
    c.method(ORVEX_STATIC_METHOD(Private, FireInterstitialWasLoaded));
}
