/*
 * Routes the script's OnGUI and window calls to whichever function a test has stored. Both
 * accessors return a reference to a function-local static, so an assignment through them sets the
 * one action that all GUIScript instances share.
 */
#include "Tests/Runtime/IMGUI/GUIScripts/GUITestScripts.h"

#include "Managed/OrvexEngine/GUI.h"
#include "Platform/ScriptRuntime/Delegates/Delegate.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingWrapper.h"

namespace OrvexTest {

std::function<void(MonoBehaviour&, const std::string&, int)>& GUIScriptAction() {
    static std::function<void(MonoBehaviour&, const std::string&, int)> action;
    return action;
}

std::function<void(int, int)>& GUIWindowAction() {
    static std::function<void(int, int)> action;
    return action;
}

ScriptRef<ScriptObject> MakeWindowFunction(MonoBehaviour& behaviour) {
    ScriptObject* instance = behaviour.GetInstance();
    // The method is looked up by its name as a string, so a rename must reach this line as well as
    // the registration.
    return System::Delegate::Create(OrvexEngine::GUI::WindowFunction::StaticClass(), ScriptRef<ScriptObject>(instance),
                                    instance->GetClass()->FindMethod("WindowFunction"));
}

}  // namespace OrvexTest

namespace GUITestScripts {

void GUIScript::OnGUI() {
    // The leading :: selects the native class; an unqualified MonoBehaviour would name the script
    // base class here.
    auto* behaviour = static_cast<::MonoBehaviour*>(ScriptingWrapper::GetCachedPtr(this));
    if (behaviour != nullptr && OrvexTest::GUIScriptAction())
        OrvexTest::GUIScriptAction()(*behaviour, behaviour->GetName(), int(GetGUIState().GetCurrentEvent().type));
}

void GUIScript::WindowFunction(int32_t id) {
    // Calling an empty std::function throws, so without an action the window simply does nothing.
    if (OrvexTest::GUIWindowAction()) OrvexTest::GUIWindowAction()(id, int(GetGUIState().GetCurrentEvent().type));
}

}  // namespace GUITestScripts

ORVEX_REGISTER(GUITestScripts::GUIScript, OrvexTest::kGUITestScriptsImage, "", "GUIScript") {
    c.method(ORVEX_METHOD(Private, OnGUI)).method(ORVEX_METHOD(Private, WindowFunction), {"id"});
}
