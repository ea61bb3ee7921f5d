// One tile of a streak field: shows the field's next mesh and, while some camera sees it, slides
// down and jumps back up by twice the area's height once it is below the floor.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class MeshFilter; class Transform; }

namespace SecondaryGame {

class StreakField;

class StreakTile final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(StreakTile);
public:
    ScriptRef<OrvexEngine::MeshFilter> meshFilter;
    ScriptRef<StreakField> field;
    ScriptRef<OrvexEngine::Transform> cachedTransform;
    float floorHeight;
    float areaHeight;
    float fallSpeed;

    virtual void Main() {}
    // Off until it becomes visible: an unseen tile costs nothing.
    virtual void Start();
    virtual void OnBecameVisible() { set_enabled(true); }
    virtual void OnBecameInvisible() { set_enabled(false); }
    virtual void fall();
    virtual void OnDrawGizmos();

private:
    void Update() { fall(); }
};

}  // namespace SecondaryGame
