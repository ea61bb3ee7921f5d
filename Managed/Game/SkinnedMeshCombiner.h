// Merges the meshes of its children into one skinned mesh at start: one skinned renderer draws
// them all while each child still moves its part as a bone.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class Material; class MeshFilter; }

namespace Game {

class SkinnedMeshCombiner final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SkinnedMeshCombiner);
public:
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::MeshFilter>>> meshFilters;
    ScriptRef<OrvexEngine::Material> material;

    void Combine();

private:
    void Start();
};

}  // namespace Game
