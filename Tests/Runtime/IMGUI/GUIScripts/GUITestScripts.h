// The script class of the GUI dispatch tests: its OnGUI and its window function hand each call to
// the action the test set, with the behaviour's game object name.
#pragma once
#include <functional>
#include <string>

#include "Managed/OrvexEngine/EngineObjectClasses.h"

class MonoBehaviour;

namespace OrvexTest {

inline constexpr const char* kGUITestScriptsImage = "GUITestScripts";
// The screen the GUI tests lay out on.
inline constexpr int kGUITestScreenWidth = 800, kGUITestScreenHeight = 600;
// Called from OnGUI with the behaviour and the current event's type.
std::function<void(MonoBehaviour& behaviour, const std::string& name, int eventType)>& GUIScriptAction();
// Called from the window function with the window's ID and the current event's type.
std::function<void(int windowID, int eventType)>& GUIWindowAction();
// A window function (GUI.WindowFunction) bound to the behaviour's script instance.
ScriptRef<ScriptObject> MakeWindowFunction(MonoBehaviour& behaviour);

}  // namespace OrvexTest

namespace GUITestScripts {

class GUIScript final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(GUIScript);
public:
    void OnGUI();
    void WindowFunction(int32_t id);
};

}  // namespace GUITestScripts
