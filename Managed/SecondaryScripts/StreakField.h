// Holds prebuilt meshes of thin upright streaks scattered over a square area and hands them to its
// tiles in turn; the tiles slide down and jump back up, so the streaks seem to fall endlessly.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/SecondaryScripts/QuadFieldMeshes.h"

namespace SecondaryGame {

class StreakField final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(StreakField);
public:
    FieldMeshArray meshes;
    float floorHeight;
    int32_t quadCount;
    float areaWidth;
    float areaHeight;
    float fallSpeed;
    float streakSize;
    float streakSizeVariation;
    int32_t meshCursor;

    void ctor();
    virtual void Main() {}
    // Run beforehand: the scenes bring their meshes built. The streaks span the main camera's
    // right axis as it is now.
    virtual ScriptRef<OrvexEngine::Mesh> buildMesh();
    virtual ScriptRef<OrvexEngine::Mesh> nextMesh();
};

}  // namespace SecondaryGame
