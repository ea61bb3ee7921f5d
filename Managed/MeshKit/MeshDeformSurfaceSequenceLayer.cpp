/*
 * Bends a sequence of source meshes along another builder's sweep surface, one vertex at a time.
 * Prepare gives the base sequence the length to fill, and Build then stores the followed sweep,
 * the inverse path length and the matrices before LaySequence calls back into PlaceVertex.
 * PlaceVertex reads those fields, so it gives meaningful results only after Build has set them. It
 * also overwrites twistRotation and placeMatrix on each call, which makes them scratch values of
 * the latest vertex.
 */
#include "Managed/MeshKit/MeshDeformSurfaceSequenceLayer.h"

#include "Managed/MeshKit/FlatCurve.h"
#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/MeshDeformHelp.h"
#include "Managed/MeshKit/MeshDeformMatrix.h"
#include "Managed/MeshKit/MeshDeformSurfaceFollow.h"
#include "Managed/MeshKit/MeshDeformSweepLayer.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace MeshKit {

using OrvexEngine::IsLiveReference;
using OrvexEngine::Mathf;

// The flat curve at 0 means that switching useAcrossCurve on moves nothing until the curve is
// edited, and a normalBlend of 1 follows the surface normal fully.
void MeshDeformSurfaceSequenceLayer::ctor() {
    MeshDeformSequenceLayer::ctor();
    acrossCurve = FlatCurve(0);
    followLayerIndex = -1;
    alignToSurface = true;
    normalBlend = 1;
    normalMatrix = Matrix4x4::get_identity();
}

bool MeshDeformSurfaceSequenceLayer::CanBuild() {
    if (!active || !IsLiveReference(followBuilder) || followLayerIndex < 0 || sources->get_Count() == 0) return false;
    if (const char* problem = MeshDeformSurfaceFollow::FollowProblem(followBuilder, followLayerIndex)) return RefuseSetting(problem);
    if (const char* problem = AxisProblem()) return RefuseSetting(problem);
    return AcceptSettings();
}

// The setup checks are made again here, before the index is used to look up the sweep. A path of
// 40 with a fillFraction of 0.5 gives the sequence a length of 20 to fill.
bool MeshDeformSurfaceSequenceLayer::Prepare(const Builder&) {
    if (followLayerIndex < 0 || !IsLiveReference(followBuilder) || sources->get_Count() == 0) return false;
    followed = MeshDeformSurfaceFollow::FollowedSweep(followBuilder, followLayerIndex);
    PrepareSequence(followed->pathLength * fillFraction);
    return true;
}

int32_t MeshDeformSurfaceSequenceLayer::Build(const Builder&, int32_t first) {
    followed = MeshDeformSurfaceFollow::FollowedSweep(followBuilder, followLayerIndex);
    inverseLength = 1 / followed->GetPathLength(followBuilder);
    if (tangentStep < 0.1f) tangentStep = 0.1f;
    spaceMatrix = MeshDeformSurfaceFollow::SpaceMatrix(followBuilder, get_transform());
    normalMatrix = spaceMatrix;
    rotationMatrix = Matrix4x4::get_identity();
    // The factor turns degrees into radians: 90 becomes about 1.5708.
    const Vector3 angles = rotation * 0.017453292f;
    MeshDeformMatrix::Rotate(rotationMatrix, angles.x, angles.y, angles.z);
    // This reset matters when neither alignToSurface nor useTwist is on: PlaceVertex then leaves
    // twistRotation alone, and a turn from an earlier build would otherwise remain in it.
    twistRotation = Quaternion::get_identity();
    const float u = across > 0.99999f ? 0.99999f : across;
    LaySequence(first, [&](const Source&, Vector3 v, float shift, Vector3 s, Vector3 o) { return PlaceVertex(v, shift, s, o, u); });
    return first;
}

OrvexEngine::Vector3 MeshDeformSurfaceSequenceLayer::PlaceVertex(Vector3 v, float position, Vector3 s, Vector3 o, float u) {
    Vector3 p = rotationMatrix.MultiplyPoint3x4(v);
    // The shift is added before scaling, so it is scaled too: z 1, position 4, scale 2 and offset
    // 0.5 give (1 + 4) * 2 + 0.5 = 10.5. On a path of 50 with startAlpha 0.1, that makes a = 10.5
    // * 0.02 + 0.1 = 0.31.
    p.z += position;
    p = Vector3::Scale(p, s) + o;
    const float a = p.z * inverseLength + startAlpha;
    if (useAcrossCurve) u = Mathf::Clamp(u + acrossCurve->Evaluate(a), 0.0f, 0.999f);
    const float step = 0.1f;
    // Only the twist curve is read at the wrapped place, where 1.25 becomes 0.25; the across curve
    // and the surface get a itself.
    const float wrapped = Mathf::Repeat(a, 1);
    const Quaternion twisted = Quaternion::AngleAxis(twist * twistCurve->Evaluate(wrapped), Vector3(0, 0, 1));
    Vector3 q, stepPoint;
    if (alignToSurface) {
        Vector3 normal;
        q = followed->EvaluateSurfaceNormal(followBuilder, u, a, step, stepPoint, normal);
        normal = normalMatrix.MultiplyVector(normal);
        // A lower blend pulls the normal towards straight up: (1, 0, 0) at 0.5 becomes (0.5, 0.5,
        // 0), a tilt of 45 degrees, and at 0 there is no tilt.
        if (normalBlend < 0.999f) normal = Vector3::Lerp(Vector3(0, 1, 0), normal, normalBlend);
        const Quaternion r = Quaternion::FromToRotation(Vector3(0, 1, 0), normal);
        twistRotation = useTwist ? r * twisted : r;
    } else {
        q = followed->EvaluateSurfaceStep(followBuilder, u, a, step, stepPoint);
        if (useTwist) twistRotation = twisted;
    }
    Vector3 d = stepPoint - q;
    d.y *= slopeFactor;
    placeMatrix = spaceMatrix * MeshDeformMatrix::SetTR(q, twistRotation * Quaternion::LookRotation(d));
    // z is dropped because it has already been spent on choosing the place q; keeping it would
    // move the vertex along the path twice.
    return placeMatrix.MultiplyPoint3x4(Vector3(p.x, p.y, 0));
}

bool MeshDeformSurfaceSequenceLayer::UsesBuilder(const Builder& builder) { return MeshDeformSurfaceFollow::UsesBuilder(followBuilder, builder); }

bool MeshDeformSurfaceSequenceLayer::UsesLayer(const ScriptRef<MeshDeformLayer>& layer) {
    return MeshDeformSurfaceFollow::UsesLayer(followBuilder, followLayerIndex, layer);
}

// The followed sweep needs no retargeting, since Prepare and Build look it up again from
// followBuilder.
ScriptRef<MeshDeformLayer> MeshDeformSurfaceSequenceLayer::CopyTo(const ScriptRef<OrvexEngine::GameObject>& target) {
    const ScriptRef<MeshDeformSurfaceSequenceLayer> copy = script_cast<MeshDeformSurfaceSequenceLayer>(AddCopyTo(target));
    MeshDeformSurfaceFollow::Retarget(copy->followBuilder, get_gameObject(), target);
    return nullptr;
}

void MeshDeformSurfaceSequenceLayer::OpenHelp() { MeshDeformHelp::Open("surface-sequence-layer.html"_s); }

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformSurfaceSequenceLayer, MeshKit::kMeshKitImage, "", "MeshDeformSurfaceSequenceLayer") {
    c.field(ORVEX_FIELD(Public, followBuilder)).field(ORVEX_FIELD(Public, acrossCurve)).field(ORVEX_FIELD(Public, followLayerIndex))
     .field(ORVEX_FIELD(Public, useAcrossCurve)).field(ORVEX_FIELD(Public, across)).field(ORVEX_FIELD(Public, alignToSurface))
     .field(ORVEX_FIELD(Public, normalBlend)).nonSerialized(ORVEX_FIELD(Private, normalMatrix)).nonSerialized(ORVEX_FIELD(Private, followed))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, CanBuild)).method(ORVEX_METHOD(Public, Prepare), {"builder"})
     .method(ORVEX_METHOD(Public, Build), {"builder", "first"}).method(ORVEX_METHOD(Public, UsesBuilder), {"builder"})
     .method(ORVEX_METHOD(Public, UsesLayer), {"layer"}).method(ORVEX_METHOD(Public, CopyTo), {"target"})
     .method(ORVEX_METHOD(Public, PlaceVertex), {"v", "position", "s", "o", "u"}).method(ORVEX_METHOD(Public, OpenHelp));
}
