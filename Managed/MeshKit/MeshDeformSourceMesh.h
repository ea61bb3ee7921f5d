// Reading the mesh of a scene object that a layer copies: the filter's shared mesh, and its
// sub-meshes paired one to one with the renderer's materials.
#pragma once
#include "Managed/OrvexEngine/Bounds.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine {
class GameObject;
class Material;
class Mesh;
}

namespace MeshKit {

class MeshDeformSubmesh;

namespace MeshDeformSourceMesh {

using Materials = ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::Material>>>;

// The object's shared mesh; null without a live object, a mesh filter or a mesh.
ScriptRef<OrvexEngine::Mesh> Find(const ScriptRef<OrvexEngine::GameObject>& object);

// One record per sub-mesh appended to `submeshes` and, for each, the renderer's material of that
// index (none where the renderer is missing or has fewer) appended to `allMaterials`, so that
// sub-meshes and materials stay paired. `objectMaterials` gets the renderer's own list. Returns
// the mesh's index count over its sub-meshes.
int32_t Load(const ScriptRef<OrvexEngine::Mesh>& mesh, const ScriptRef<OrvexEngine::GameObject>& object, Materials& objectMaterials,
             System::List<ScriptRef<OrvexEngine::Material>>& allMaterials, System::List<ScriptRef<MeshDeformSubmesh>>& submeshes);

// A piece read from its object when its switch is on: bounds, vertices and texture coordinates,
// then `Load`. A piece whose object has no mesh loses its vertices, so that it is left out rather
// than laid from an earlier read. Returns the index count (0 when nothing was read).
int32_t LoadPiece(const ScriptRef<OrvexEngine::GameObject>& object, bool used, OrvexEngine::Bounds& bounds,
                  ScriptRef<ScriptArrayOf<OrvexEngine::Vector3>>& vertices, ScriptRef<ScriptArrayOf<OrvexEngine::Vector2>>& uvs,
                  Materials& objectMaterials, System::List<ScriptRef<OrvexEngine::Material>>& allMaterials,
                  System::List<ScriptRef<MeshDeformSubmesh>>& submeshes);

}  // namespace MeshDeformSourceMesh
}  // namespace MeshKit
