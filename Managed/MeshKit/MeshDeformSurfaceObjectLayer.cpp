/*
 * Feeds the meshes and materials of up to three scene objects to the surface piece build, keeping
 * a separate index array for each source sub-mesh. LoadSources fills the vertices, the shared
 * material list and one sub-mesh list per piece; SizeIndices gives each sub-mesh its output array,
 * BeginIndices rewinds them and WriteIndices appends one copy of a piece. The getters then present
 * all pieces as one numbered run of sub-meshes. PieceUsed relies on the vertices that LoadSources
 * read, so loading comes first.
 */
#include "Managed/MeshKit/MeshDeformSurfaceObjectLayer.h"

#include "Managed/MeshKit/ArrayReuse.h"
#include "Managed/MeshKit/MeshDeformHelp.h"
#include "Managed/MeshKit/MeshDeformSourceMesh.h"
#include "Managed/MeshKit/MeshDeformSubmesh.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace MeshKit {

using OrvexEngine::IsLiveReference;

void MeshDeformSurfaceObjectLayer::ctor() {
    // The lists must exist before the first load, because LoadSources clears and dereferences them
    // without a null check.
    materials = New<System::List<ScriptRef<OrvexEngine::Material>>>();
    startSubmeshes = New<System::List<ScriptRef<MeshDeformSubmesh>>>();
    middleSubmeshes = New<System::List<ScriptRef<MeshDeformSubmesh>>>();
    endSubmeshes = New<System::List<ScriptRef<MeshDeformSubmesh>>>();
    MeshDeformSurfacePieceLayer::ctor();
    // These follow the base constructor so that they stand over its defaults.
    startAlpha = 0.5f;
    fillFraction = 0.1f;
    across = 0.5f;
    sourceRotation = Vector3(0, 90, 0);
}

const MeshDeformSurfaceObjectLayer::Submeshes& MeshDeformSurfaceObjectLayer::PieceSubmeshes(int32_t piece) const {
    return piece == 0 ? startSubmeshes : piece == 1 ? middleSubmeshes : endSubmeshes;
}

bool MeshDeformSurfaceObjectLayer::PieceUsed(int32_t piece) {
    // A piece whose object has no mesh is left out rather than laid from an earlier read.
    const Object& object = piece == 0 ? startObject : piece == 1 ? middleObject : endObject;
    const Points& pieceVertices = piece == 0 ? startVertices : piece == 1 ? middleVertices : endVertices;
    return (piece == 0 ? useStart : piece == 1 ? useMiddle : useEnd) && IsLiveReference(object) && pieceVertices;
}

// Looks only at the objects, not at the switches or the loaded vertices, so CanBuild can ask
// before anything has been read.
bool MeshDeformSurfaceObjectLayer::HasSource() {
    return IsLiveReference(startObject) || IsLiveReference(middleObject) || IsLiveReference(endObject);
}

void MeshDeformSurfaceObjectLayer::LoadSources() {
    // Cleared once for all three pieces, because the calls below share this list. Their order,
    // start, middle, end, is also the order in which GetTriangles passes the sub-mesh lists, and
    // the two must stay the same.
    materials->Clear();
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::Material>>> objectMaterials;
    using MeshDeformSourceMesh::LoadPiece;
    startIndexCount = LoadPiece(startObject, useStart, startBounds, startVertices, startUvs, objectMaterials, *materials, *startSubmeshes);
    middleIndexCount = LoadPiece(middleObject, useMiddle, middleBounds, middleVertices, middleUvs, objectMaterials, *materials, *middleSubmeshes);
    endIndexCount = LoadPiece(endObject, useEnd, endBounds, endVertices, endUvs, objectMaterials, *materials, *endSubmeshes);
}

void MeshDeformSurfaceObjectLayer::SizeIndices() {
    for (int32_t piece = 0; piece < 3; ++piece) {
        // An unused piece gets zero copies, so its sub-meshes end up with empty arrays instead of
        // indices from an earlier build. A middle sub-mesh of 36 indices laid 5 times gets 180
        // entries.
        const int32_t copies = !PieceUsed(piece) ? 0 : piece == 1 ? MiddleCopiesToSize(ArrayLength(middleVertices)) : 1;
        const Submeshes& submeshes = PieceSubmeshes(piece);
        for (int32_t i = 0; i < submeshes->get_Count(); ++i) {
            const ScriptRef<MeshDeformSubmesh> r = submeshes->get_Item(i);
            r->triangles = ScriptArrayOf<int32_t>::Create(ArrayLength(r->sourceTriangles) * copies);
        }
    }
}

void MeshDeformSurfaceObjectLayer::BeginIndices() {
    // Rewinds the sub-meshes of unused pieces too, which does no harm as their arrays are empty.
    for (int32_t piece = 0; piece < 3; ++piece)
        for (int32_t i = 0; i < PieceSubmeshes(piece)->get_Count(); ++i) PieceSubmeshes(piece)->get_Item(i)->filled = 0;
}

void MeshDeformSurfaceObjectLayer::WriteIndices(int32_t piece, int32_t raise) {
    const Submeshes& submeshes = PieceSubmeshes(piece);
    // All sub-meshes of a piece index its one vertex array, so they share the same raise.
    for (int32_t i = 0; i < submeshes->get_Count(); ++i) submeshes->get_Item(i)->Append(raise);
}

// Makes the base class's Build hold across at 0.99999 at most.
bool MeshDeformSurfaceObjectLayer::LimitsAcross() { return true; }

// The material list decides the sub-mesh count, so it has to hold one entry per sub-mesh;
// GetMaterial accepts 0 up to this count less one.
int32_t MeshDeformSurfaceObjectLayer::GetSubmeshCount() { return materials->get_Count(); }

ScriptRef<OrvexEngine::Material> MeshDeformSurfaceObjectLayer::GetMaterial(int32_t submesh) { return materials->get_Item(submesh); }

MeshDeformLayer::Indices MeshDeformSurfaceObjectLayer::GetTriangles(int32_t submesh) {
    // submesh counts through the pieces in turn, not within one piece, so the lookup needs all
    // three lists.
    return MeshDeformSubmesh::PieceTriangles(startSubmeshes, useStart, middleSubmeshes, useMiddle, endSubmeshes, submesh);
}

void MeshDeformSurfaceObjectLayer::OpenHelp() { MeshDeformHelp::Open("surface-object-layer.html"_s); }

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformSurfaceObjectLayer, MeshKit::kMeshKitImage, "", "MeshDeformSurfaceObjectLayer") {
    c.field(ORVEX_FIELD(Public, startObject)).field(ORVEX_FIELD(Public, middleObject)).field(ORVEX_FIELD(Public, endObject))
     .nonSerialized(ORVEX_FIELD(Private, materials)).nonSerialized(ORVEX_FIELD(Private, startSubmeshes))
     .nonSerialized(ORVEX_FIELD(Private, middleSubmeshes)).nonSerialized(ORVEX_FIELD(Private, endSubmeshes))
     .nonSerialized(ORVEX_FIELD(Private, startIndexCount)).nonSerialized(ORVEX_FIELD(Private, middleIndexCount))
     .nonSerialized(ORVEX_FIELD(Private, endIndexCount))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, GetSubmeshCount)).method(ORVEX_METHOD(Public, GetMaterial), {"submesh"})
     .method(ORVEX_METHOD(Public, GetTriangles), {"submesh"}).method(ORVEX_METHOD(Public, OpenHelp));
}
