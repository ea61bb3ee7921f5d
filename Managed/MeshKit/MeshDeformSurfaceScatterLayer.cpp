// The surface scatter layers' common settings, sizing, seeded build and drift.
#include "Managed/MeshKit/MeshDeformSurfaceScatterLayer.h"

#include "Managed/MeshKit/ArrayReuse.h"
#include "Managed/MeshKit/FlatCurve.h"
#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/MeshDeformScatter.h"
#include "Managed/MeshKit/MeshDeformSurfaceFollow.h"
#include "Managed/MeshKit/MeshDeformSweepLayer.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace MeshKit {

using OrvexEngine::IsLiveReference;
using OrvexEngine::Random;

// followLayerIndex starts at -1, which CanBuild refuses, so a new layer builds nothing until a
// layer to follow is chosen.
void MeshDeformSurfaceScatterLayer::ctor() {
    MeshDeformLayer::ctor();
    distributionCurve = FlatCurve(1);
    scaleFactor = 1;
    slopeFactor = 1;
    count = 1;
    followLayerIndex = -1;
    scale = Vector3(1, 1, 1);
    alongRange = 1;
    acrossRange = 1;
    alignToSurface = true;
}

// With these defaults the base refuses to build, since CanBuild asks HasSource. A derived layer
// that answers true must also fill sourceVertices in LoadSource, because Prepare takes its sizes
// from that array.
bool MeshDeformSurfaceScatterLayer::HasSource() { return false; }
void MeshDeformSurfaceScatterLayer::LoadSource() {}
bool MeshDeformSurfaceScatterLayer::Placed() { return true; }
void MeshDeformSurfaceScatterLayer::SizeIndices(int32_t) {}
void MeshDeformSurfaceScatterLayer::BeginIndices() {}
void MeshDeformSurfaceScatterLayer::WriteIndices(int32_t) {}
bool MeshDeformSurfaceScatterLayer::ForwardForZeroDirection() { return false; }

// An unfinished setup returns false without a message, while a wrong setting goes through
// RefuseSetting with its reason. The first line runs before FollowProblem, which therefore gets a
// live builder and an index of at least 0. A count of 0 passes.
bool MeshDeformSurfaceScatterLayer::CanBuild() {
    if (!active || !IsLiveReference(followBuilder) || followLayerIndex < 0 || !HasSource()) return false;
    if (const char* problem = MeshDeformSurfaceFollow::FollowProblem(followBuilder, followLayerIndex)) return RefuseSetting(problem);
    if (count < 0) return RefuseSetting("the scatter's count is negative");
    return AcceptSettings();
}

// LoadSource has to come first, since the sizes below are read from sourceVertices. For 10 copies
// of a 24-vertex source, vertices and uvs get 240 entries each; uvs goes by the vertex count too,
// which keeps the two arrays parallel.
bool MeshDeformSurfaceScatterLayer::Prepare(const Builder&) {
    LoadSource();
    const int32_t copies = CopiesToSize(HasSource() && Placed() ? count : 0, ArrayLength(sourceVertices));
    SizeIndices(copies);
    ReuseArray(vertices, ArrayLength(sourceVertices) * copies);
    ReuseArray(uvs, ArrayLength(sourceVertices) * copies);
    return true;
}

int32_t MeshDeformSurfaceScatterLayer::Build(const Builder&, int32_t first) {
    const ScriptRef<MeshDeformSweepLayer> surface = MeshDeformSurfaceFollow::FollowedSweep(followBuilder, followLayerIndex);
    inverseLength = 1 / surface->GetPathLength(followBuilder);
    spaceMatrix = MeshDeformSurfaceFollow::SpaceMatrix(followBuilder, get_transform());
    // Seeding before the first draw lets a rebuild with the same settings repeat its layout. The
    // loop draws scale, place and turn in a fixed order; moving a draw or adding one changes the
    // layout that a given seed yields.
    Random::set_seed(seed);
    // The limits are multiplied by component: scale (2, 1, 1) with randomScaleMin (0.5, 0, 0)
    // gives minScale (1, 0, 0).
    const Vector3 minScale = Vector3::Scale(randomScaleMin, scale), maxScale = Vector3::Scale(randomScaleMax, scale);
    BeginIndices();
    // This return stands after BeginIndices, so the index output is started anew even when no copy
    // is placed.
    if (!Placed()) return first;
    const Vector3 forward(0, 0, 1), up(0, 1, 0);
    int32_t w = 0;
    for (int32_t c = 0, copies = MeshDeformScatter::CopiesToPlace(count, sourceVertices); c < copies; ++c) {
        const Vector3 s = MeshDeformScatter::DrawScale(scale, minScale, maxScale, scaleFactor);
        // With alongStart 0.25, alongRange 0.5, alongOffset 0.1 and a draw of 0.4, v is 0.25 + 0.2
        // + 0.1 = 0.55.
        const float v = alongStart + MeshDeformScatter::DrawAlong(useDistributionCurve, distributionCurve) * alongRange + alongOffset;
        const float u = acrossStart + Random::get_value() * acrossRange + acrossOffset;
        pieceRotation = MeshDeformScatter::DrawTurn(rotation, randomRotation);
        Vector3 stepPoint, normal;
        const Vector3 point = surface->EvaluateSurfaceWithSectionNormal(followBuilder, u, v, 0.001f, stepPoint, normal);
        // The half turn about forward sends up to (0, -1, 0). Products apply from the right, so
        // the tilt from up to the normal acts before the half turn, and pieceRotation, multiplied
        // in below, acts before both.
        surfaceRotation = Quaternion::AngleAxis(180, forward);
        if (alignToSurface) surfaceRotation = surfaceRotation * Quaternion::FromToRotation(up, normal);
        Vector3 direction = stepPoint - point;
        // Only the climb is scaled: (0, 2, 4) with a slopeFactor of 0.5 becomes (0, 1, 4), and a
        // factor of 0 keeps copies level.
        direction.y *= slopeFactor;
        if (alignToSurface && ForwardForZeroDirection() && direction == Vector3(0, 0, 0)) direction = forward;
        placeMatrix = Matrix4x4::get_identity();
        placeMatrix.SetTRS(point, Quaternion::LookRotation(direction) * surfaceRotation * pieceRotation, s);
        // The copy's first vertex is noted before WriteCopy moves w on, because its indices count
        // from there. With 24 vertices a copy and first at 100, the third copy starts at 48 and
        // its indices are raised by 148.
        const int32_t before = w;
        w = MeshDeformScatter::WriteCopy(spaceMatrix * placeMatrix, sourceVertices, sourceUv, offset, *vertices, *uvs, w);
        WriteIndices(before + first);
    }
    return first;
}

float MeshDeformSurfaceScatterLayer::SampleDistribution() { return MeshDeformScatter::SampleDistribution(distributionCurve); }

// Drift works with the inverseLength that the last Build stored. As Build reseeds and adds
// alongOffset to each drawn place, a changed offset shifts the copies together and doesn't scatter
// them anew.
void MeshDeformSurfaceScatterLayer::Update() { MeshDeformScatter::Drift(*this, active, speed, inverseLength, alongOffset); }

bool MeshDeformSurfaceScatterLayer::UsesBuilder(const Builder& builder) { return MeshDeformSurfaceFollow::UsesBuilder(followBuilder, builder); }

ScriptRef<MeshDeformLayer> MeshDeformSurfaceScatterLayer::CopyTo(const ScriptRef<OrvexEngine::GameObject>& target) {
    // A scatter onto its own builder scatters onto the builder of the object it was copied to.
    const ScriptRef<MeshDeformSurfaceScatterLayer> copy = script_cast<MeshDeformSurfaceScatterLayer>(AddCopyTo(target));
    MeshDeformSurfaceFollow::Retarget(copy->followBuilder, get_gameObject(), target);
    return nullptr;
}

}  // namespace MeshKit

// The nonSerialized fields are working data that LoadSource and Build fill again, so a setting
// that must be kept belongs among the plain fields.
ORVEX_REGISTER(MeshKit::MeshDeformSurfaceScatterLayer, MeshKit::kMeshKitImage, "", "MeshDeformSurfaceScatterLayer") {
    // The source copies and the build's matrices are the layer's own: a copy makes its own.
    c.field(ORVEX_FIELD(Public, followBuilder)).field(ORVEX_FIELD(Public, distributionCurve))
     .nonSerialized(ORVEX_FIELD(Private, sourceVertices)).nonSerialized(ORVEX_FIELD(Private, sourceUv))
     .field(ORVEX_FIELD(Public, scaleFactor)).field(ORVEX_FIELD(Public, slopeFactor)).field(ORVEX_FIELD(Public, count))
     .field(ORVEX_FIELD(Public, rotation)).field(ORVEX_FIELD(Public, followLayerIndex)).field(ORVEX_FIELD(Public, alongOffset))
     .field(ORVEX_FIELD(Public, speed)).field(ORVEX_FIELD(Public, acrossOffset)).field(ORVEX_FIELD(Public, seed))
     .field(ORVEX_FIELD(Public, randomScaleMin)).field(ORVEX_FIELD(Public, randomScaleMax)).field(ORVEX_FIELD(Public, useDistributionCurve))
     .field(ORVEX_FIELD(Public, scale)).field(ORVEX_FIELD(Public, randomRotation)).field(ORVEX_FIELD(Public, alongStart))
     .field(ORVEX_FIELD(Public, alongRange)).field(ORVEX_FIELD(Public, acrossStart)).field(ORVEX_FIELD(Public, acrossRange))
     .nonSerialized(ORVEX_FIELD(Private, inverseLength)).field(ORVEX_FIELD(Public, alignToSurface)).field(ORVEX_FIELD(Public, offset))
     .nonSerialized(ORVEX_FIELD(Private, spaceMatrix)).nonSerialized(ORVEX_FIELD(Private, pieceRotation))
     .nonSerialized(ORVEX_FIELD(Private, surfaceRotation)).nonSerialized(ORVEX_FIELD(Private, placeMatrix))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, CanBuild)).method(ORVEX_METHOD(Public, Prepare), {"builder"})
     .method(ORVEX_METHOD(Public, Build), {"builder", "first"}).method(ORVEX_METHOD(Public, UsesBuilder), {"builder"})
     .method(ORVEX_METHOD(Public, CopyTo), {"target"}).method(ORVEX_METHOD(Public, SampleDistribution))
     .method(ORVEX_METHOD(Private, Update));
}
