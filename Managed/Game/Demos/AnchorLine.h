// A line from the point the object was anchored at to where the object is now, shown while the
// object is pulled away (by the messages ShowLine and HideLine).
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class LineRenderer; }

namespace Game {

class AnchorLine final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(AnchorLine);
public:
    ScriptRef<OrvexEngine::LineRenderer> linePrefab;
    ScriptRef<OrvexEngine::LineRenderer> line;

    void Start();
    // Both ends at the object, from a thin start to the object's width.
    void ShowLine();
    void HideLine();
    void Update();
};

}  // namespace Game
