// Places an object along a named tween path at a position picked with an on-screen slider, facing
// along the path; the editor's gizmo pass draws the path.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Component; }

namespace Game {

class PathPreview final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(PathPreview);
public:
    ScriptRef<ScriptString> pathName;
    ScriptRef<OrvexEngine::Component> target;
    float position;

    void OnGUI();
    void OnDrawGizmos();
};

}  // namespace Game
