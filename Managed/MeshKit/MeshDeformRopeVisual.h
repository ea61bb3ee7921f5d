// What draws a rope: the base draws nothing. The visuals that generate geometry keep their mesh
// arrays here.
#pragma once
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace MeshKit {

class MeshDeformRope;

class MeshDeformRopeVisual : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MeshDeformRopeVisual);
public:
    ScriptRef<ScriptArrayOf<OrvexEngine::Vector3>> vertices;
    ScriptRef<ScriptArrayOf<OrvexEngine::Vector2>> uvs;
    ScriptRef<ScriptArrayOf<int32_t>> triangles;

    virtual void Refresh(const ScriptRef<MeshDeformRope>& rope);

protected:
    // A visual whose counts lay nothing draws nothing: the rope's mesh is emptied and the arrays
    // are dropped, so that the next count that lays something builds its faces anew.
    void Empty(const ScriptRef<MeshDeformRope>& rope);
};

}  // namespace MeshKit
