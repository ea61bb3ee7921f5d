/*
 * Copies mesh data out of a scene object for a layer to use. LoadPiece is the guarded way in: it
 * clears the old records, gets the mesh from Find, then leaves sub-meshes and materials to Load.
 * Load does not check the mesh or object itself, so a direct caller must pass live ones.
 */
#include "Managed/MeshKit/MeshDeformSourceMesh.h"

#include "Managed/MeshKit/MeshDeformSubmesh.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace MeshKit::MeshDeformSourceMesh {

using OrvexEngine::IsLiveReference;

ScriptRef<OrvexEngine::Mesh> Find(const ScriptRef<OrvexEngine::GameObject>& object) {
    if (!IsLiveReference(object)) return nullptr;
    const ScriptRef<OrvexEngine::MeshFilter> filter = object->GetComponent<OrvexEngine::MeshFilter>();
    if (!IsLiveReference(filter)) return nullptr;
    const ScriptRef<OrvexEngine::Mesh> mesh = filter->get_sharedMesh();
    // A dead mesh becomes a real null, so callers can use a plain null test as LoadPiece does.
    return IsLiveReference(mesh) ? mesh : nullptr;
}

int32_t Load(const ScriptRef<OrvexEngine::Mesh>& mesh, const ScriptRef<OrvexEngine::GameObject>& object, Materials& objectMaterials,
             System::List<ScriptRef<OrvexEngine::Material>>& allMaterials, System::List<ScriptRef<MeshDeformSubmesh>>& submeshes) {
    const ScriptRef<OrvexEngine::Renderer> renderer = object->GetComponent<OrvexEngine::Renderer>();
    objectMaterials = IsLiveReference(renderer) ? renderer->get_sharedMaterials() : nullptr;
    const int32_t materialCount = objectMaterials ? objectMaterials->GetLength() : 0;
    int32_t indexCount = 0;
    for (int32_t s = 0; s < mesh->get_subMeshCount(); ++s) {
        ScriptRef<MeshDeformSubmesh> record = New<MeshDeformSubmesh>();
        record->sourceTriangles = mesh->GetTriangles(s);
        // Counts indices, not triangles: sub-meshes of 12 and 6 entries give 18, which is 6
        // triangles.
        indexCount += record->sourceTriangles->GetLength();
        submeshes.Add(record);
        // With 3 sub-meshes and 2 materials the third gets an empty reference. Surplus materials
        // stay in objectMaterials alone.
        allMaterials.Add(s < materialCount ? objectMaterials->Get(s) : ScriptRef<OrvexEngine::Material>());
    }
    return indexCount;
}

int32_t LoadPiece(const ScriptRef<OrvexEngine::GameObject>& object, bool used, OrvexEngine::Bounds& bounds,
                  ScriptRef<ScriptArrayOf<OrvexEngine::Vector3>>& vertices, ScriptRef<ScriptArrayOf<OrvexEngine::Vector2>>& uvs,
                  Materials& objectMaterials, System::List<ScriptRef<OrvexEngine::Material>>& allMaterials,
                  System::List<ScriptRef<MeshDeformSubmesh>>& submeshes) {
    // Load appends, so old records go first, even for a piece switched off. allMaterials is not
    // cleared here; resetting it is up to the caller.
    submeshes.Clear();
    // When switched off or without a live object, the piece keeps its earlier vertices, uvs and
    // bounds.
    if (!used || !IsLiveReference(object)) return 0;
    const ScriptRef<OrvexEngine::Mesh> mesh = Find(object);
    if (!mesh) {
        vertices = nullptr;
        return 0;
    }
    bounds = mesh->get_bounds();
    vertices = mesh->get_vertices();
    uvs = mesh->get_uv();
    return Load(mesh, object, objectMaterials, allMaterials, submeshes);
}

}  // namespace MeshKit::MeshDeformSourceMesh
