/*
 * Lays evenly spaced knots on a straight line from the shape's own origin to an end point, which
 * comes from a live target or else from a length and an angle. Each knot and its two handles go
 * through the axis matrix into the first spline, and GetTotalLength runs last, once every knot is
 * in place.
 */
#include "Managed/MeshKit/MeshDeformLineShape.h"

#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

using OrvexEngine::IsLiveReference;
using OrvexEngine::Mathf;

void MeshDeformLineShape::ctor() {
    MeshDeformShape::ctor();
    pointCount = 2;
    lineLength = 1;
    lineAngle = 0;
}

void MeshDeformLineShape::BuildShape() {
    // At least two points keep the divisor pointCount - 1 in the loop from being 0.
    if (pointCount < 2) pointCount = 2;
    if (RefusesPointCount(pointCount, "MeshDeformLineShape")) return;
    const Matrix4x4 m = GetAxisMatrix();
    const ScriptRef<MeshDeformSpline> s = BeginFirstSpline();
    Vector3 end(0, 0, 0);
    float length = lineLength;
    // A destroyed target counts as none, as the engine's null test has it.
    if (IsLiveReference(target)) {
        end = get_transform()->get_worldToLocalMatrix().MultiplyPoint(target->get_position());
        length = end.get_magnitude();
    } else {
        // Degrees to radians: 0 points along z and 90 along x.
        const float a = lineAngle * 0.0174532924f;
        end = Vector3(length * Mathf::Sin(a), 0, length * Mathf::Cos(a));
    }
    const Vector3 d = Vector3::Normalize(end);
    // Half of length / pointCount to each side: 2 points over length 1 give handles of 0.25, short
    // of the middle.
    const float hl = length / float(pointCount) / 2;
    for (int32_t i = 0; i < pointCount; ++i) {
        const Vector3 p = Vector3::Lerp(Vector3(0, 0, 0), end, float(i) / float(pointCount - 1));
        s->AddPointTransformed(p, p - d * hl, p + d * hl, m);
    }
    GetTotalLength();
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformLineShape, MeshKit::kMeshKitImage, "", "MeshDeformLineShape") {
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, pointCount)).field(ORVEX_FIELD(Public, lineLength)).field(ORVEX_FIELD(Public, lineAngle))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, BuildShape));
}
