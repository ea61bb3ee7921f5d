/*
 * Supplies a scene object's mesh and materials to the surface scatter, with indices kept apart for
 * each source sub-mesh. LoadSource replaces the vertices, materials and sub-mesh entries;
 * SizeIndices then gives each entry room for all copies, BeginIndices rewinds the entries and
 * WriteIndices appends one copy to each of them. The getters read the same lists, so they describe
 * whatever was loaded last. An object without a mesh leaves both lists empty, and the loops over
 * them do nothing.
 */
#include "Managed/MeshKit/MeshDeformSurfaceObjectScatterLayer.h"

#include "Managed/MeshKit/ArrayReuse.h"
#include "Managed/MeshKit/MeshDeformHelp.h"
#include "Managed/MeshKit/MeshDeformSourceMesh.h"
#include "Managed/MeshKit/MeshDeformSubmesh.h"
#include "Managed/MeshKit/MeshDeformSurfaceFollow.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace MeshKit {

void MeshDeformSurfaceObjectScatterLayer::ctor() {
    // LoadSource clears both lists without a null check, so they are made here.
    materials = New<System::List<ScriptRef<OrvexEngine::Material>>>();
    submeshes = New<System::List<ScriptRef<MeshDeformSubmesh>>>();
    visible = true;
    MeshDeformSurfaceScatterLayer::ctor();
}

bool MeshDeformSurfaceObjectScatterLayer::HasSource() { return OrvexEngine::IsLiveReference(sourceObject); }

void MeshDeformSurfaceObjectScatterLayer::LoadSource() {
    // Zeroed before the mesh is looked up, so the early return below leaves no count from the
    // previous object for SizeIndices to multiply.
    sourceIndexCount = 0;
    materials->Clear();
    const ScriptRef<OrvexEngine::Mesh> mesh = MeshDeformSourceMesh::Find(sourceObject);
    // An object without a mesh scatters nothing rather than an earlier read.
    if (!mesh) {
        sourceVertices = nullptr;
        // With the materials already cleared, this brings the sub-mesh count to zero and makes
        // GetTriangles return null for any number.
        submeshes->Clear();
        return;
    }
    sourceVertices = mesh->get_vertices();
    sourceUv = mesh->get_uv();
    // Emptied before Load receives it, so entries of the previous mesh cannot stay beside the new
    // ones.
    submeshes->Clear();
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::Material>>> objectMaterials;
    sourceIndexCount = MeshDeformSourceMesh::Load(mesh, sourceObject, objectMaterials, *materials, *submeshes);
}

bool MeshDeformSurfaceObjectScatterLayer::Placed() { return visible; }

void MeshDeformSurfaceObjectScatterLayer::SizeIndices(int32_t copies) {
    for (int32_t i = 0; i < submeshes->get_Count(); ++i) {
        const ScriptRef<MeshDeformSubmesh> r = submeshes->get_Item(i);
        // Each entry gets a new array of exact length: 30 source indices and 10 copies give 300.
        // An array that GetTriangles handed out earlier is not written to again.
        r->triangles = ScriptArrayOf<int32_t>::Create(ArrayLength(r->sourceTriangles) * copies);
    }
    // The layer's shared array is sized for the whole mesh, beside the separate ones: a
    // sourceIndexCount of 36 and 10 copies give 360.
    ReuseArray(triangles, sourceIndexCount * copies);
}

void MeshDeformSurfaceObjectScatterLayer::BeginIndices() {
    for (int32_t i = 0; i < submeshes->get_Count(); ++i) submeshes->get_Item(i)->filled = 0;
}

void MeshDeformSurfaceObjectScatterLayer::WriteIndices(int32_t raise) {
    // The sub-meshes share one vertex array, so a copy has the same raise for all of them.
    for (int32_t i = 0; i < submeshes->get_Count(); ++i) submeshes->get_Item(i)->Append(raise);
}

MeshDeformLayer::Indices MeshDeformSurfaceObjectScatterLayer::GetTriangles(int32_t submesh) {
    // An out-of-range number gives null here, while GetMaterial passes its number straight to the
    // list.
    return submesh >= 0 && submesh < submeshes->get_Count() ? submeshes->get_Item(submesh)->triangles : nullptr;
}

ScriptRef<OrvexEngine::Material> MeshDeformSurfaceObjectScatterLayer::GetMaterial(int32_t submesh) { return materials->get_Item(submesh); }

int32_t MeshDeformSurfaceObjectScatterLayer::GetSubmeshCount() { return materials->get_Count(); }

bool MeshDeformSurfaceObjectScatterLayer::UsesLayer(const ScriptRef<MeshDeformLayer>& layer) {
    return MeshDeformSurfaceFollow::UsesLayer(followBuilder, followLayerIndex, layer);
}

void MeshDeformSurfaceObjectScatterLayer::OpenHelp() { MeshDeformHelp::Open("surface-object-scatter-layer.html"_s); }

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformSurfaceObjectScatterLayer, MeshKit::kMeshKitImage, "", "MeshDeformSurfaceObjectScatterLayer") {
    c.field(ORVEX_FIELD(Public, sourceObject)).nonSerialized(ORVEX_FIELD(Private, materials))
     .nonSerialized(ORVEX_FIELD(Private, submeshes)).field(ORVEX_FIELD(Public, visible))
     .nonSerialized(ORVEX_FIELD(Private, sourceIndexCount))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, GetTriangles), {"submesh"})
     .method(ORVEX_METHOD(Public, GetMaterial), {"submesh"}).method(ORVEX_METHOD(Public, GetSubmeshCount))
     .method(ORVEX_METHOD(Public, UsesLayer), {"layer"}).method(ORVEX_METHOD(Public, LoadSource)).method(ORVEX_METHOD(Public, OpenHelp));
}
