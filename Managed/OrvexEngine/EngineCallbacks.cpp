#include "Managed/OrvexEngine/EngineCallbacks.h"

#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/GUIContent.h"
#include "Managed/OrvexEngine/GUISkin.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Objects/New.h"

#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"

namespace OrvexEngine {

ScriptRef<ScriptObject> SetupCoroutine::InvokeMember(const ScriptRef<ScriptObject>&, const ScriptRef<ScriptString>&,
                                                     const ScriptRef<ScriptObject>&) { return nullptr; }
ScriptRef<ScriptObject> SetupCoroutine::InvokeStatic(const ScriptRef<ScriptObject>&, const ScriptRef<ScriptString>&,
                                                     const ScriptRef<ScriptObject>&) { return nullptr; }
void Application::CallLogCallback(const ScriptRef<ScriptString>&, const ScriptRef<ScriptString>&, int32_t, bool) {}
int32_t GUIUtility::GetControlID(int32_t hint, int32_t focus) {
    return ORVEX_ICALL("OrvexEngine.GUIUtility::GetControlID", int32_t(int32_t, int32_t))(hint, focus);
}
int32_t GUIUtility::GetControlID(int32_t hint, int32_t focus, Rect position) {
    return ORVEX_ICALL("OrvexEngine.GUIUtility::INTERNAL_CALL_Internal_GetNextControlID2", int32_t(int32_t, int32_t, Rect*))(
        hint, focus, &position);
}
int32_t GUIUtility::get_hotControl() { return ORVEX_ICALL("OrvexEngine.GUIUtility::Internal_GetHotControl", int32_t())(); }
void GUIUtility::set_hotControl(int32_t value) { ORVEX_ICALL("OrvexEngine.GUIUtility::Internal_SetHotControl", void(int32_t))(value); }
int32_t GUIUtility::get_keyboardControl() { return ORVEX_ICALL("OrvexEngine.GUIUtility::get_keyboardControl", int32_t())(); }
void GUIUtility::set_keyboardControl(int32_t value) {
    ORVEX_ICALL("OrvexEngine.GUIUtility::set_keyboardControl", void(int32_t))(value);
}
void GUIUtility::CheckGUIPass() {
    if (ORVEX_ICALL("OrvexEngine.GUIUtility::Internal_GetGUIDepth", int32_t())() <= 0)
        RaiseSystemException("ArgumentException", "You can only call GUI functions from inside OnGUI.");
}
ScriptRef<GUISkin> GUIUtility::GetDefaultSkin() {
    return ScriptRef<GUISkin>::FromObject(ORVEX_ICALL("OrvexEngine.GUIUtility::Internal_GetDefaultSkin", ScriptObject*(int32_t))(0));
}
void GUIUtility::BeginGUI(int32_t, int32_t, int32_t) {
    GUI::set_skin(nullptr);
    GUI::set_changed(false);
}
void GUIUtility::EndGUI(int32_t) { GUIContent::ReleaseTemps(); }
bool GUIUtility::EndGUIFromException(const ScriptRef<System::Exception>&) { return false; }
void Event::ctor() { ORVEX_ICALL("OrvexEngine.Event::Init", void(ScriptObject*))(this); }
void Event::Finalize() { ORVEX_ICALL("OrvexEngine.Event::Cleanup", void(ScriptObject*))(this); }
int32_t Event::get_type() { return ORVEX_ICALL("OrvexEngine.Event::get_type", int32_t(ScriptObject*))(this); }
void Event::set_type(int32_t value) { ORVEX_ICALL("OrvexEngine.Event::set_type", void(ScriptObject*, int32_t))(this, value); }
Vector2 Event::get_mousePosition() {
    Vector2 value{};
    ORVEX_ICALL("OrvexEngine.Event::Internal_GetMousePosition", void(ScriptObject*, Vector2*))(this, &value);
    return value;
}
void Event::set_mousePosition(Vector2 value) {
    ORVEX_ICALL("OrvexEngine.Event::INTERNAL_CALL_Internal_SetMousePosition", void(ScriptObject*, Vector2*))(this, &value);
}
uint16_t Event::get_character() { return ORVEX_ICALL("OrvexEngine.Event::get_character", uint16_t(ScriptObject*))(this); }
void Event::set_character(uint16_t value) {
    ORVEX_ICALL("OrvexEngine.Event::set_character", void(ScriptObject*, uint16_t))(this, value);
}
int32_t Event::GetTypeForControl(int32_t controlID) {
    return ORVEX_ICALL("OrvexEngine.Event::GetTypeForControl", int32_t(ScriptObject*, int32_t))(this, controlID);
}
void Event::Use() { ORVEX_ICALL("OrvexEngine.Event::Use", void(ScriptObject*))(this); }
void Event::Internal_MakeMasterEventCurrent() {
    if (!s_MasterEvent) {
        s_MasterEvent = New<Event>();
        ORVEX_ICALL("OrvexEngine.Event::Internal_SetNativeEvent", void(void*))(s_MasterEvent->m_Ptr);
    }
    s_Current = s_MasterEvent;
}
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
ORVEX_REGISTER(OrvexEngine::GUIUtility, kEngineImage, "OrvexEngine", "GUIUtility") {
    using OrvexEngine::Rect;
    c.method(ORVEX_STATIC_OVERLOAD(Public, GetControlID, int32_t(int32_t, int32_t)), {"hint", "focus"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetControlID, int32_t(int32_t, int32_t, Rect)), {"hint", "focus", "position"})
     .property("hotControl", ORVEX_STATIC_METHOD(Public, get_hotControl), ORVEX_STATIC_METHOD(Public, set_hotControl))
     .property("keyboardControl", ORVEX_STATIC_METHOD(Public, get_keyboardControl),
               ORVEX_STATIC_METHOD(Public, set_keyboardControl))
     .method(ORVEX_STATIC_METHOD(Internal, CheckGUIPass)).method(ORVEX_STATIC_METHOD(Internal, GetDefaultSkin))
     .method(ORVEX_STATIC_METHOD(Internal, BeginGUI), {"skinMode", "instanceID", "useGUILayout"})
     .method(ORVEX_STATIC_METHOD(Internal, EndGUI), {"layoutType"})
     .method(ORVEX_STATIC_METHOD(Internal, EndGUIFromException), {"exception"});
}
ORVEX_REGISTER(OrvexEngine::Event, kEngineImage, "OrvexEngine", "Event") {
    c.field(ORVEX_FIELD(Internal, m_Ptr)).field(ORVEX_FIELD(Private, s_Current)).field(ORVEX_FIELD(Private, s_MasterEvent))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Finalize))
     .property("current", ORVEX_STATIC_METHOD(Public, get_current), ORVEX_STATIC_METHOD(Public, set_current))
     .property("type", ORVEX_METHOD(Public, get_type), ORVEX_METHOD(Public, set_type))
     .property("mousePosition", ORVEX_METHOD(Public, get_mousePosition), ORVEX_METHOD(Public, set_mousePosition))
     .property("character", ORVEX_METHOD(Public, get_character), ORVEX_METHOD(Public, set_character))
     .method(ORVEX_METHOD(Public, GetTypeForControl), {"controlID"}).method(ORVEX_METHOD(Public, Use))
     .method(ORVEX_STATIC_METHOD(Private, Internal_MakeMasterEventCurrent));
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
