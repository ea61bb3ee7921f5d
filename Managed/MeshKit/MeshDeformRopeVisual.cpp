/*
 * Supplies the defaults shared by rope visuals: a refresh that draws nothing, and a withdrawal
 * that empties the rope's mesh.
 */
#include "Managed/MeshKit/MeshDeformRopeVisual.h"

#include "Managed/MeshKit/MeshDeformRope.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

void MeshDeformRopeVisual::Refresh(const ScriptRef<MeshDeformRope>&) {}

void MeshDeformRopeVisual::Empty(const ScriptRef<MeshDeformRope>& rope) {
    rope->mesh->Clear();
    // The tube visual takes a null uvs array as a new layout, which makes it write its faces
    // again.
    vertices = nullptr;
    uvs = nullptr;
    triangles = nullptr;
}

void MeshDeformRopeVisual::Withdraw(const ScriptRef<MeshDeformRope>& rope) { Empty(rope); }

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformRopeVisual, MeshKit::kMeshKitImage, "", "MeshDeformRopeVisual") {
    c.field(ORVEX_FIELD(Public, vertices)).field(ORVEX_FIELD(Public, uvs)).field(ORVEX_FIELD(Public, triangles))
     .method(ORVEX_METHOD(Public, Refresh), {"rope"});
}
