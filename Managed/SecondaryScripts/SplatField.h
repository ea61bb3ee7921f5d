// Holds prebuilt meshes of small flat splats lying in the ground plane and hands them to its
// tiles in turn. The scenes bring the meshes built beforehand by buildMesh.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/SecondaryScripts/QuadFieldMeshes.h"

namespace SecondaryGame {

class SplatField final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SplatField);
public:
    FieldMeshArray meshes;
    int32_t quadCount;
    float areaWidth;
    float areaHeight;
    float splatSize;
    float splatSizeVariation;
    int32_t meshCursor;

    void ctor();
    virtual void Main() {}
    // One random pair of ground-plane axes, from this object's own, serves every splat of a mesh.
    virtual ScriptRef<OrvexEngine::Mesh> buildMesh();
    virtual ScriptRef<OrvexEngine::Mesh> nextMesh();
};

}  // namespace SecondaryGame
