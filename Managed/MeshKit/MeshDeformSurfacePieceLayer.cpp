// The surface piece layers' common settings, sizing and build: the row of pieces, each vertex
// placed by the followed sweep's surface frame or step at its own path fraction.
#include "Managed/MeshKit/MeshDeformSurfacePieceLayer.h"

#include "Managed/MeshKit/ArrayReuse.h"
#include "Managed/MeshKit/FlatCurve.h"
#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/MeshDeformMatrix.h"
#include "Managed/MeshKit/MeshDeformPieceRow.h"
#include "Managed/MeshKit/MeshDeformSurfaceFollow.h"
#include "Managed/MeshKit/MeshDeformSweepLayer.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace MeshKit {

using OrvexEngine::IsLiveReference;

void MeshDeformSurfacePieceLayer::ctor() {
    MeshDeformPieceLayer::ctor();
    // A flat zero curve adds nothing to across, and index -1 keeps CanBuild and Prepare from going
    // on until a layer is chosen.
    acrossCurve = FlatCurve(0);
    followLayerIndex = -1;
    alignToSurface = true;
}

// Defaults for a layer without sources: HasSource answers false, so CanBuild and Prepare stop
// before the empty steps matter. A derived layer overrides them together.
bool MeshDeformSurfacePieceLayer::PieceUsed(int32_t) { return false; }
bool MeshDeformSurfacePieceLayer::HasSource() { return false; }
void MeshDeformSurfacePieceLayer::LoadSources() {}
void MeshDeformSurfacePieceLayer::SizeIndices() {}
void MeshDeformSurfacePieceLayer::BeginIndices() {}
bool MeshDeformSurfacePieceLayer::LimitsAcross() { return false; }

// Divides the stretch to be filled by the length one copy takes along the piece axis, gap
// included. The gap goes into all three components so that any axis can be picked. A path of 20
// with fillFraction 0.5 gives 10; pieces of size 2 with a gap of 0.5 take 2.5, so 4 fit. Prepare
// treats a negative result as a piece that cannot fill.
int32_t MeshDeformSurfacePieceLayer::FillCount(const ScriptRef<MeshDeformSweepLayer>& sweep) const {
    const float gap = middleGap * scaleFactor;
    const Vector3 e = Vector3::Scale(middleBounds.get_size(), middleScale * scaleFactor) + Vector3(gap, gap, gap);
    return FillCopies(sweep->pathLength * fillFraction, e.get_Item(axis));
}

bool MeshDeformSurfacePieceLayer::CanBuild() {
    // An unfinished setup is turned down without a report; the checks after this one give their
    // reason through RefuseSetting.
    if (!active || !IsLiveReference(followBuilder) || followLayerIndex < 0 || !HasSource()) return false;
    if (const char* problem = MeshDeformSurfaceFollow::FollowProblem(followBuilder, followLayerIndex)) return RefuseSetting(problem);
    // FillCount uses axis as a component index, so it has to be 0, 1 or 2 before Prepare runs.
    if (axis < 0 || axis > 2) return RefuseSetting("the piece axis is not 0, 1 or 2");
    if (const char* problem = MiddleProblem(useMiddle, 0)) return RefuseSetting(problem);
    return AcceptSettings();
}

// Loads the sources, settles the middle count and sizes the arrays, in that order: FillCount needs
// the loaded middleBounds, and the sizes need the final count.
bool MeshDeformSurfacePieceLayer::Prepare(const Builder&) {
    if (followLayerIndex < 0 || !IsLiveReference(followBuilder) || !HasSource()) return false;
    followed = MeshDeformSurfaceFollow::FollowedSweep(followBuilder, followLayerIndex);
    LoadSources();
    // A fillFraction of 0 leaves middleCount as it was set.
    if (PieceUsed(1) && fillFraction != 0 && IsLiveReference(followed->pathShape)) {
        const int32_t count = FillCount(followed);
        // A piece without extent cannot fill: a report says why, and no middle copies are laid. The
        // count from before may be one the sizes cannot hold.
        if (count < 0) RefuseSetting(MiddleProblem(true, count));
        middleCount = count >= 0 ? count : 0;
    }
    // Has to cover the same pieces and copies as SizeIndices. With 24 start vertices, 10 middle
    // ones in 5 copies and 24 end ones, the total is 98.
    int32_t vertexTotal = 0;
    if (PieceUsed(0)) vertexTotal += ArrayLength(startVertices);
    if (PieceUsed(1)) vertexTotal += ArrayLength(middleVertices) * MiddleCopiesToSize(ArrayLength(middleVertices));
    if (PieceUsed(2)) vertexTotal += ArrayLength(endVertices);
    SizeIndices();
    ReuseArray(vertices, vertexTotal);
    ReuseArray(uvs, vertexTotal);
    return true;
}

// Sets up everything PlaceVertex reads, then lays the row. The values computed here hold for this
// build only.
int32_t MeshDeformSurfacePieceLayer::Build(const Builder&, int32_t first) {
    followed = MeshDeformSurfaceFollow::FollowedSweep(followBuilder, followLayerIndex);
    inverseLength = 1 / followed->GetPathLength(followBuilder);
    // Writes the floor back to the setting. PlaceVertex multiplies it by 0.001, so the sampling
    // step never falls below 0.0001 of the path.
    if (tangentStep < 0.1f) tangentStep = 0.1f;
    spaceMatrix = MeshDeformSurfaceFollow::SpaceMatrix(followBuilder, get_transform());
    sourceRotationMatrix = Matrix4x4::get_identity();
    // Rotate takes radians, so the degrees are converted first: 90 becomes about 1.5708.
    // Quaternion::Euler below takes degrees as they are.
    const Vector3 angles = sourceRotation * 0.017453292f;
    MeshDeformMatrix::Rotate(sourceRotationMatrix, angles.x, angles.y, angles.z);
    rotationQuaternion = Quaternion::Euler(rotation);
    // Each build starts without a direction, as the first one does: one kept from the last build
    // would turn this build's pieces that have none of their own.
    lastDirection = Vector3(0, 0, 0);
    // The limit goes into a separate field so that the across setting itself is not changed.
    buildAcross = LimitsAcross() && across > 0.99999f ? 0.99999f : across;
    const float f = scaleFactor;
    // Scales and gaps carry scaleFactor just as in FillCount; if the two differed, the counted
    // copies would not fit the stretch they were counted for.
    const MeshDeformPieceRow row{{PieceUsed(0), startBounds, startScale * f}, {PieceUsed(1), middleBounds, middleScale * f},
                                 {PieceUsed(2), endBounds, endScale * f}, axis, middleCount, startGap * f, middleGap * f, endGap * f, true};
    const PieceSource pieces[3] = {{&startVertices, &startUvs, startOffset + offset},
                                   {&middleVertices, &middleUvs, middleOffset + offset},
                                   {&endVertices, &endUvs, endOffset + offset}};
    // Has to come before LayRow, because the index writers continue from where they last stopped.
    BeginIndices();
    LayRow(row, pieces, first);
    return first;
}

// Bends a piece vertex onto the surface: its z picks the place along the path, while x and y stay
// as offsets in the frame found there. Vertices of one piece can thus get different frames, which
// is what makes the piece follow the curve.
OrvexEngine::Vector3 MeshDeformSurfacePieceLayer::PlaceVertex(Vector3 v, float position, Vector3 s, Vector3 o, float u) {
    Vector3 p = sourceRotationMatrix.MultiplyPoint3x4(v);
    // Scale is applied after the source rotation, so s works on the turned axes, with z along the
    // path.
    p = Vector3(p.x * s.x, p.y * s.y, p.z * s.z + position) + o;
    // Distance becomes a path fraction: with a length of 20, inverseLength is 0.05, so z 4 and
    // startAlpha 0.5 give 0.7.
    const float a = p.z * inverseLength + startAlpha;
    if (useAcrossCurve) u += acrossCurve->Evaluate(a);
    const float step = tangentStep * 0.001f;
    const float twistAngle = useTwist ? twist * twistCurve->Evaluate(a) : 0;
    Vector3 q, stepPoint, normal, acrossTangent, alongTangent;
    Quaternion r;
    if (alignToSurface) {
        q = followed->EvaluateSurfaceFrame(followBuilder, u, a, step, stepPoint, normal, acrossTangent, alongTangent);
        placeRotation = Quaternion::LookRotation(alongTangent, normal);
        // Multiplied on the right, the twist turns the piece about its own z axis, with a half
        // turn added in this aligned case.
        r = placeRotation * rotationQuaternion * Quaternion::AngleAxis(180 + twistAngle, Vector3(0, 0, 1));
    } else {
        q = followed->EvaluateSurfaceStep(followBuilder, u, a, step, stepPoint);
        placeRotation = rotationQuaternion * Quaternion::AngleAxis(twistAngle, Vector3(0, 0, 1));
        // Without alignment the direction comes from two nearby surface points. slopeFactor scales
        // its vertical part: 0 keeps the piece level, 1 lets it follow the full slope.
        Vector3 d = stepPoint - q;
        d.y *= slopeFactor;
        // A vertical stretch with slopeFactor 0 leaves no direction, so the previous vertex's is
        // used again.
        if (d == Vector3(0, 0, 0)) d = lastDirection;
        lastDirection = d;
        r = Quaternion::LookRotation(d) * placeRotation;
    }
    placeMatrix = spaceMatrix * MeshDeformMatrix::SetTR(q, r);
    // z is passed as 0 because it was already spent on the path fraction; keeping it would move
    // the vertex along the path twice.
    return placeMatrix.MultiplyPoint3x4(Vector3(p.x, p.y, 0));
}

OrvexEngine::Vector3 MeshDeformSurfacePieceLayer::PlacePieceVertex(Vector3 v, float shift, Vector3 s, Vector3 o) {
    // Uses the limited buildAcross, so across the section vertices of a build differ only by
    // acrossCurve and their own offsets.
    return PlaceVertex(v, shift, s, o, buildAcross);
}

bool MeshDeformSurfacePieceLayer::UsesBuilder(const Builder& builder) { return MeshDeformSurfaceFollow::UsesBuilder(followBuilder, builder); }

bool MeshDeformSurfacePieceLayer::UsesLayer(const ScriptRef<MeshDeformLayer>& layer) {
    return MeshDeformSurfaceFollow::UsesLayer(followBuilder, followLayerIndex, layer);
}

ScriptRef<MeshDeformLayer> MeshDeformSurfacePieceLayer::CopyTo(const ScriptRef<OrvexEngine::GameObject>& target) {
    const ScriptRef<MeshDeformSurfacePieceLayer> copy = script_cast<MeshDeformSurfacePieceLayer>(AddCopyTo(target));
    // The copy starts with this layer's followBuilder; Retarget gets both objects to adjust that
    // reference for the new one.
    MeshDeformSurfaceFollow::Retarget(copy->followBuilder, get_gameObject(), target);
    return nullptr;
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformSurfacePieceLayer, MeshKit::kMeshKitImage, "", "MeshDeformSurfacePieceLayer") {
    // The loaded copies and the build's matrices are the layer's own: a copy makes its own.
    c.field(ORVEX_FIELD(Public, followBuilder)).field(ORVEX_FIELD(Public, acrossCurve)).field(ORVEX_FIELD(Public, followLayerIndex))
     .field(ORVEX_FIELD(Public, useAcrossCurve)).field(ORVEX_FIELD(Public, offset)).field(ORVEX_FIELD(Public, across))
     .field(ORVEX_FIELD(Public, alignToSurface)).field(ORVEX_FIELD(Public, sourceRotation)).nonSerialized(ORVEX_FIELD(Private, startVertices))
     .nonSerialized(ORVEX_FIELD(Private, middleVertices)).nonSerialized(ORVEX_FIELD(Private, endVertices))
     .nonSerialized(ORVEX_FIELD(Private, startUvs)).nonSerialized(ORVEX_FIELD(Private, middleUvs))
     .nonSerialized(ORVEX_FIELD(Private, endUvs)).nonSerialized(ORVEX_FIELD(Private, startBounds))
     .nonSerialized(ORVEX_FIELD(Private, middleBounds)).nonSerialized(ORVEX_FIELD(Private, endBounds))
     .nonSerialized(ORVEX_FIELD(Private, inverseLength)).nonSerialized(ORVEX_FIELD(Private, sourceRotationMatrix))
     .nonSerialized(ORVEX_FIELD(Private, spaceMatrix)).nonSerialized(ORVEX_FIELD(Private, rotationQuaternion))
     .nonSerialized(ORVEX_FIELD(Private, placeRotation)).nonSerialized(ORVEX_FIELD(Private, placeMatrix))
     .nonSerialized(ORVEX_FIELD(Private, lastDirection)).nonSerialized(ORVEX_FIELD(Private, followed)).nonSerialized(ORVEX_FIELD(Private, buildAcross))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, CanBuild)).method(ORVEX_METHOD(Public, Prepare), {"builder"})
     .method(ORVEX_METHOD(Public, Build), {"builder", "first"}).method(ORVEX_METHOD(Public, UsesBuilder), {"builder"})
     .method(ORVEX_METHOD(Public, UsesLayer), {"layer"}).method(ORVEX_METHOD(Public, CopyTo), {"target"})
     .method(ORVEX_METHOD(Public, PlaceVertex), {"v", "position", "s", "o", "u"});
}
