/*
 * Lays a sequence of source pieces along one spline and bends each vertex onto it. CanBuild vets
 * the settings, Prepare gives the sequence the length it has to fill, and Build sets up the shared
 * matrices before LaySequence calls back into BendVertex with a shift, scale and offset for the
 * vertex. BendVertex depends on rotationMatrix and spaceMatrix, so it gives no meaningful result
 * before Build has set them.
 */
#include "Managed/MeshKit/MeshDeformSplineSequenceLayer.h"

#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/MeshDeformHelp.h"
#include "Managed/MeshKit/MeshDeformMatrix.h"
#include "Managed/MeshKit/MeshDeformPathBend.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

using OrvexEngine::IsLiveReference;

void MeshDeformSplineSequenceLayer::ctor() { MeshDeformSequenceLayer::ctor(); }

bool MeshDeformSplineSequenceLayer::CanBuild() {
    // These cases are turned down without a message; only a problem with the path itself goes to
    // RefuseSetting with its text.
    if (!active || !IsLiveReference(pathShape) || !pathShape->splines || sources->get_Count() == 0) return false;
    if (const char* problem = MeshDeformPathBend::PathProblem(pathShape, pathSplineIndex, axis, alignToFirstSpline))
        return RefuseSetting(problem);
    return AcceptSettings();
}

bool MeshDeformSplineSequenceLayer::Prepare(const Builder&) {
    if (!IsLiveReference(pathShape) || sources->get_Count() == 0) return false;
    // The spline is fetched without a check of the list, so this relies on CanBuild having
    // accepted the path. A spline of length 20 with a fillFraction of 0.5 asks for 10 units of
    // pieces.
    PrepareSequence(pathShape->splines->get_Item(pathSplineIndex)->length * fillFraction);
    return true;
}

int32_t MeshDeformSplineSequenceLayer::Build(const Builder&, int32_t first) {
    // Written back to the field because BendVertex reads tangentStep from there.
    if (tangentStep < 0.1f) tangentStep = 0.1f;
    spaceMatrix = MeshDeformPathBend::SpaceMatrix(get_transform(), pathShape);
    rotationMatrix = Matrix4x4::get_identity();
    // Degrees to radians, as 90 becomes about 1.5708.
    const Vector3 angles = rotation * 0.017453292f;
    MeshDeformMatrix::Rotate(rotationMatrix, angles.x, angles.y, angles.z);
    const Vector3 rel = MeshDeformPathBend::AlignShift(pathShape, pathSplineIndex, alignToFirstSpline);
    const ScriptRef<MeshDeformShape> shape = pathShape;
    LaySequence(first, [&](const Source&, Vector3 p, float shift, Vector3 s, Vector3 o) {
        return BendVertex(p, shape, startAlpha, shift, s, slopeFactor, o, rel);
    });
    return first;
}

OrvexEngine::Vector3 MeshDeformSplineSequenceLayer::BendVertex(Vector3 p, const ScriptRef<MeshDeformShape>& shape, float a0, float shift,
                                                               Vector3 s, float k, Vector3 o, Vector3 rel) {
    Vector3 q = rotationMatrix.MultiplyPoint3x4(p);
    // The shift is added before scaling, so the scale stretches it too: z 2 with shift 10 and
    // scale 1.5 gives 18 before the offset. The rotation comes first and so never turns the shift.
    q.z += shift;
    q = Vector3::Scale(q, s) + o;
    // The null stands where a matrix for the path's points could go; this layer has no such
    // transform.
    const MeshDeformPathBend::Path path{&shape, pathSplineIndex, a0, rel, nullptr, tangentStep, k, &spaceMatrix};
    // The twist always applies here, whatever `useTwist` says.
    const MeshDeformPathBend::Turn turn{Quaternion::get_identity(), Quaternion::get_identity(), true, twist, &twistCurve};
    placeMatrix = MeshDeformPathBend::Place(path, turn, q.z, twistRotation);
    return placeMatrix.MultiplyPoint3x4(Vector3(q.x, q.y, 0));
}

ScriptRef<MeshDeformLayer> MeshDeformSplineSequenceLayer::CopyTo(const ScriptRef<OrvexEngine::GameObject>& target) {
    AddCopyTo(target);
    return nullptr;
}

void MeshDeformSplineSequenceLayer::OpenHelp() { MeshDeformHelp::Open("spline-sequence-layer.html"_s); }

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformSplineSequenceLayer, MeshKit::kMeshKitImage, "", "MeshDeformSplineSequenceLayer") {
    c.field(ORVEX_FIELD(Public, pathSplineIndex)).field(ORVEX_FIELD(Public, alignToFirstSpline))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, CanBuild)).method(ORVEX_METHOD(Public, Prepare), {"builder"})
     .method(ORVEX_METHOD(Public, Build), {"builder", "first"}).method(ORVEX_METHOD(Public, CopyTo), {"target"})
     .method(ORVEX_METHOD(Public, BendVertex), {"p", "shape", "a0", "shift", "s", "k", "o", "rel"}).method(ORVEX_METHOD(Public, OpenHelp));
}
