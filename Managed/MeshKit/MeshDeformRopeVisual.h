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
    // The rope's mesh is emptied and the arrays are dropped, so that the next refresh that lays
    // something builds its faces anew: a visual whose counts lay nothing draws nothing, and one
    // handed a mesh it did not write last (made again, or drawn by another visual) writes it whole.
    virtual void Empty(const ScriptRef<MeshDeformRope>& rope);
    // A visual the rope switches away from takes away what it showed.
    virtual void Withdraw(const ScriptRef<MeshDeformRope>& rope);
};

}  // namespace MeshKit
