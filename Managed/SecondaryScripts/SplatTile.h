// One tile of a splat field: shows the field's next mesh and does no per-frame work.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class MeshFilter; }

namespace SecondaryGame {

class SplatField;

class SplatTile final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SplatTile);
public:
    ScriptRef<OrvexEngine::MeshFilter> meshFilter;
    ScriptRef<SplatField> field;

    virtual void Main() {}
    virtual void Start();
    virtual void OnBecameVisible() { set_enabled(true); }
    virtual void OnBecameInvisible() { set_enabled(false); }
    virtual void OnDrawGizmos();
};

}  // namespace SecondaryGame
