// The managed classes whose static methods the engine calls by name (coroutine set-up, script
// attribute queries, the log callback, GUI passes, mouse events, displays, ad events, the
// unhandled-exception catcher). Their bodies come with the managed API of each class.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

class ScriptArray;

namespace OrvexEngine {

class SetupCoroutine final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(SetupCoroutine);
public:
    static ScriptRef<ScriptObject> InvokeMember(const ScriptRef<ScriptObject>& behaviour, const ScriptRef<ScriptString>& name,
                                                const ScriptRef<ScriptObject>& variable);
    static ScriptRef<ScriptObject> InvokeStatic(const ScriptRef<ScriptObject>& klass, const ScriptRef<ScriptString>& name,
                                                const ScriptRef<ScriptObject>& variable);
};

class AttributeHelperEngine final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(AttributeHelperEngine);
public:
    static bool CheckIsEditorScript(const ScriptRef<ScriptObject>& klass);
    static ScriptRef<ScriptArray> GetRequiredComponents(const ScriptRef<ScriptObject>& klass);
    static ScriptRef<ScriptObject> GetParentTypeDisallowingMultipleInclusion(const ScriptRef<ScriptObject>& type);
};

class Application final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Application);
public:
    static void CallLogCallback(const ScriptRef<ScriptString>& logString, const ScriptRef<ScriptString>& stackTrace,
                                int32_t type, bool invokedOnMainThread);
};

class GUIUtility final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GUIUtility);
public:
    static void BeginGUI(int32_t skinMode, int32_t instanceID, int32_t useGUILayout);
    static void EndGUI(int32_t layoutType);
};

class GUI final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GUI);
public:
    static void CallWindowDelegate(const ScriptRef<ScriptObject>& function, int32_t id, const ScriptRef<ScriptObject>& skin,
                                   int32_t forceRect, float width, float height, const ScriptRef<ScriptObject>& style);
};

class Event final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Event);
public:
    static void Internal_MakeMasterEventCurrent();
};

class SendMouseEvents final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(SendMouseEvents);
public:
    static void DoSendMouseEvents(int32_t mouseUsed, int32_t skipRTCameras);
};

class Display final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Display);
public:
    static void RecreateDisplayList(const ScriptRef<ScriptArray>& nativeDisplays);
    static void FireDisplaysUpdated();
};

class ADBannerView final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ADBannerView);
public:
    static void FireBannerWasClicked();
    static void FireBannerWasLoaded();
};

class ADInterstitialAd final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ADInterstitialAd);
public:
    static void FireInterstitialWasLoaded();
};

class UnhandledExceptionHandler final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(UnhandledExceptionHandler);
public:
    static void RegisterUECatcher();
};

}  // namespace OrvexEngine
