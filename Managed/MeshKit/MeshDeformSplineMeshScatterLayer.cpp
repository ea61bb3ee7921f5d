/*
 * Scatters seeded copies of one mesh along a spline and writes them into the layer's shared
 * vertex, uv and index arrays. Prepare loads the mesh and sizes those arrays, and Build then fills
 * them, so the two must run in that order with the same mesh and count. For each copy Build draws
 * a scale, a place and a turn, has PlaceOnPath make a matrix from them, and writes the moved
 * vertices and raised indices. Build also leaves the inverse path length behind for Update, which
 * passes it on with the drift speed.
 */
#include "Managed/MeshKit/MeshDeformSplineMeshScatterLayer.h"

#include "Managed/MeshKit/ArrayReuse.h"
#include "Managed/MeshKit/FlatCurve.h"
#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/MeshDeformHelp.h"
#include "Managed/MeshKit/MeshDeformPathBend.h"
#include "Managed/MeshKit/MeshDeformScatter.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

using OrvexEngine::IsLiveReference;

// A new layer gets a flat distribution curve at 1 and a flat twist curve at 0. The scales start at
// 1, because a zero scale would flatten the copies to a point.
void MeshDeformSplineMeshScatterLayer::ctor() {
    MeshDeformLayer::ctor();
    distributionCurve = FlatCurve(1);
    twistCurve = FlatCurve(0);
    scaleFactor = 1;
    count = 4;
    tangentStep = 0.1f;
    scale = Vector3(1, 1, 1);
    alongRange = 1;
    speed = 0.1f;
    slopeFactor = 1;
    pathScale = Vector3(1, 1, 1);
}

// A count of zero is accepted and a negative one refused with a message. This layer has no axis
// setting, so PathProblem gets a fixed 0, the same value PlaceOnPath hands to Place.
bool MeshDeformSplineMeshScatterLayer::CanBuild() {
    if (!active || !IsLiveReference(mesh) || !IsLiveReference(pathShape)) return false;
    if (const char* problem = MeshDeformPathBend::PathProblem(pathShape, pathSplineIndex, 0, alignToFirstSpline))
        return RefuseSetting(problem);
    if (count < 0) return RefuseSetting("the scatter's count is negative");
    return AcceptSettings();
}

// A mesh that is not live leaves the arrays of the last load in place, which is why Prepare asks
// for 0 copies in that case.
void MeshDeformSplineMeshScatterLayer::LoadMesh() {
    if (!IsLiveReference(mesh)) return;
    sourceVertices = mesh->get_vertices();
    sourceUv = mesh->get_uv();
    sourceTriangles = mesh->get_triangles();
}

bool MeshDeformSplineMeshScatterLayer::Prepare(const Builder&) {
    LoadMesh();
    // The arrays hold whole copies: a mesh of 24 vertices and 36 indices sized for 4 copies needs
    // 96 vertices and 144 indices.
    const int32_t copies = CopiesToSize(IsLiveReference(mesh) ? count : 0, ArrayLength(sourceVertices));
    ReuseArray(vertices, ArrayLength(sourceVertices) * copies);
    ReuseArray(uvs, ArrayLength(sourceVertices) * copies);
    ReuseArray(triangles, ArrayLength(sourceTriangles) * copies);
    return true;
}

int32_t MeshDeformSplineMeshScatterLayer::Build(const Builder&, int32_t first) {
    if (!IsLiveReference(pathShape)) return first;
    // Kept in a field because Update needs it between builds; a path 20 units long gives 0.05.
    inverseLength = 1 / pathShape->splines->get_Item(pathSplineIndex)->length;
    // The lower limit is written back to the field, so a setting of 0.02 reads as 0.1 after a
    // build.
    if (tangentStep < 0.1f) tangentStep = 0.1f;
    spaceMatrix = MeshDeformPathBend::SpaceMatrix(get_transform(), pathShape);
    pathMatrix = Matrix4x4::get_identity();
    pathMatrix.SetTRS(pathPosition, Quaternion::Euler(pathRotation), pathScale);
    // Seeding right before the loop makes the same settings give the same layout on each build.
    // The generator is static, so other code that draws from it continues from this seed too.
    OrvexEngine::Random::set_seed(seed);
    // The random limits are factors on scale, axis by axis: a scale of 2 with a randomScaleMin of
    // 0.5 gives a lower limit of 1.
    const Vector3 minScale = Vector3::Scale(randomScaleMin, scale), maxScale = Vector3::Scale(randomScaleMax, scale);
    const Vector3 shift = MeshDeformPathBend::AlignShift(pathShape, pathSplineIndex, alignToFirstSpline);
    int32_t w = 0, cursor = 0;
    for (int32_t c = 0, copies = MeshDeformScatter::CopiesToPlace(count, sourceVertices); c < copies; ++c) {
        // The order of the draws, scale then place then turn, is part of what a seed means.
        // Swapping them or adding a draw between them changes the layouts of existing seeds.
        const Vector3 s = MeshDeformScatter::DrawScale(scale, minScale, maxScale, scaleFactor);
        // With a start of 0.2, a draw of 0.4, a range of 0.5 and an offset of 0.1, alpha is 0.2 +
        // 0.2 + 0.1 = 0.5.
        const float alpha = alongStart + MeshDeformScatter::DrawAlong(useDistributionCurve, distributionCurve) * alongRange + alongOffset;
        // Must be set before PlaceOnPath runs, which reads the turn from this field and not from a
        // parameter.
        pieceRotation = MeshDeformScatter::DrawTurn(rotation, randomRotation);
        // WriteCopy moves w on, so the copy's first vertex is noted beforehand to raise its
        // indices. In the second copy of a 24-vertex mesh with first at 100, source index 2
        // becomes 2 + 24 + 100 = 126.
        const int32_t before = w;
        w = MeshDeformScatter::WriteCopy(PlaceOnPath(alpha, s, slopeFactor, shift), sourceVertices, sourceUv, offset, *vertices, *uvs, w);
        for (int32_t i = 0; i < ArrayLength(sourceTriangles); ++i) (*triangles)[cursor++] = (*sourceTriangles)[i] + before + first;
    }
    return first;
}

// Relies on pathMatrix, spaceMatrix and pieceRotation, which Build sets beforehand. The scale
// stands on the right of the product, so it acts on the vertices before they are turned and moved.
// Place fills twisted, so twistRotation can be worked out only after that call.
OrvexEngine::Matrix4x4 MeshDeformSplineMeshScatterLayer::PlaceOnPath(float alpha, Vector3 s, float slope, Vector3 shift) {
    const MeshDeformPathBend::Path path{&pathShape, pathSplineIndex, alpha, shift, &pathMatrix, tangentStep, slope, &spaceMatrix};
    const MeshDeformPathBend::Turn turn{pieceRotation, Quaternion::get_identity(), useTwist, twist, &twistCurve};
    Quaternion twisted;
    placeMatrix = MeshDeformPathBend::Place(path, turn, 0, twisted) * Matrix4x4::Scale(s);
    twistRotation = pieceRotation * twisted;
    return placeMatrix;
}

float MeshDeformSplineMeshScatterLayer::SampleDistribution() { return MeshDeformScatter::SampleDistribution(distributionCurve); }

// Works with the inverse length of the last Build, so a path whose length has changed since is
// still measured by its old length. Build adds alongOffset to each alpha alike, so a change in it
// moves all copies together.
void MeshDeformSplineMeshScatterLayer::Update() { MeshDeformScatter::Drift(*this, active, speed, inverseLength, alongOffset); }

ScriptRef<MeshDeformLayer> MeshDeformSplineMeshScatterLayer::CopyTo(const ScriptRef<OrvexEngine::GameObject>& target) {
    AddCopyTo(target);
    return nullptr;
}

void MeshDeformSplineMeshScatterLayer::OpenHelp() { MeshDeformHelp::Open("spline-mesh-scatter-layer.html"_s); }

}  // namespace MeshKit

// The seed and alongOffset are stored with the settings, so a reloaded layer can draw the same
// layout again.
ORVEX_REGISTER(MeshKit::MeshDeformSplineMeshScatterLayer, MeshKit::kMeshKitImage, "", "MeshDeformSplineMeshScatterLayer") {
    // The mesh copies and the build's matrices are the layer's own: a copy makes its own.
    c.field(ORVEX_FIELD(Public, mesh)).field(ORVEX_FIELD(Public, distributionCurve)).field(ORVEX_FIELD(Public, twistCurve))
     .nonSerialized(ORVEX_FIELD(Private, sourceVertices)).nonSerialized(ORVEX_FIELD(Private, sourceUv))
     .nonSerialized(ORVEX_FIELD(Private, sourceTriangles)).field(ORVEX_FIELD(Public, scaleFactor)).field(ORVEX_FIELD(Public, count))
     .field(ORVEX_FIELD(Public, tangentStep)).field(ORVEX_FIELD(Public, rotation)).field(ORVEX_FIELD(Public, scale))
     .field(ORVEX_FIELD(Public, alongStart)).field(ORVEX_FIELD(Public, alongRange)).field(ORVEX_FIELD(Public, seed))
     .field(ORVEX_FIELD(Public, useDistributionCurve)).field(ORVEX_FIELD(Public, pathSplineIndex))
     .field(ORVEX_FIELD(Public, alignToFirstSpline)).field(ORVEX_FIELD(Public, offset)).field(ORVEX_FIELD(Public, randomScaleMin))
     .field(ORVEX_FIELD(Public, randomScaleMax)).field(ORVEX_FIELD(Public, randomRotation)).field(ORVEX_FIELD(Public, alongOffset))
     .field(ORVEX_FIELD(Public, speed)).field(ORVEX_FIELD(Public, useTwist)).field(ORVEX_FIELD(Public, twist))
     .field(ORVEX_FIELD(Public, slopeFactor)).field(ORVEX_FIELD(Public, pathRotation)).field(ORVEX_FIELD(Public, pathPosition))
     .field(ORVEX_FIELD(Public, pathScale)).nonSerialized(ORVEX_FIELD(Private, twistRotation))
     .nonSerialized(ORVEX_FIELD(Private, pieceRotation)).nonSerialized(ORVEX_FIELD(Private, placeMatrix))
     .nonSerialized(ORVEX_FIELD(Private, pathMatrix)).nonSerialized(ORVEX_FIELD(Private, spaceMatrix))
     .nonSerialized(ORVEX_FIELD(Private, inverseLength))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, CopyTo), {"target"}).method(ORVEX_METHOD(Public, CanBuild))
     .method(ORVEX_METHOD(Public, Prepare), {"builder"}).method(ORVEX_METHOD(Public, Build), {"builder", "first"})
     .method(ORVEX_METHOD(Public, LoadMesh)).method(ORVEX_METHOD(Public, SampleDistribution))
     .method(ORVEX_METHOD(Public, PlaceOnPath), {"alpha", "s", "slope", "shift"}).method(ORVEX_METHOD(Public, OpenHelp))
     .method(ORVEX_METHOD(Private, Update));
}
