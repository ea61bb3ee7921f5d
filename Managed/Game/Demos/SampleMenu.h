// The gesture samples' menu: a column of buttons, one per child of the current node of a tree of
// transforms; a leaf entry starts its sample's level, an inner node opens, and a back button
// returns to the parent.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Rect.h"

namespace OrvexEngine { class GUIStyle; class Transform; }

namespace Game {

class SampleMenu final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SampleMenu);
public:
    ScriptRef<OrvexEngine::GUIStyle> titleStyle;
    ScriptRef<OrvexEngine::Transform> root;
    ScriptRef<OrvexEngine::Transform> current;
    float buttonHeight;
    OrvexEngine::Rect screenRect;
    float sideMargin;

    void ctor();
    ScriptRef<OrvexEngine::Transform> get_Current() { return current; }
    void set_Current(const ScriptRef<OrvexEngine::Transform>& value) { current = value; }
    void ResetToRoot();
    void Start();
    void OnGUI();

private:
    // The entry's press: its level when it names one, else its children when it has any.
    void Choose(const ScriptRef<OrvexEngine::Transform>& child);
};

}  // namespace Game
