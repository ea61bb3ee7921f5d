/*
 * Places four knots at equal angles along an arc, with handles along the tangents, and can add the
 * origin as a fifth knot to close the outline. Angles are set in degrees, and the radius scales
 * knots and handles alike. The length is taken last, once the knots are in.
 */
#include "Managed/MeshKit/MeshDeformArcShape.h"

#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

using OrvexEngine::Mathf;

void MeshDeformArcShape::ctor() {
    MeshDeformShape::ctor();
    startAngle = 0;
    endAngle = 270;
    arcRadius = 1;
}

void MeshDeformArcShape::BuildShape() {
    const Matrix4x4 m = GetAxisMatrix();
    const ScriptRef<MeshDeformSpline> s = BeginFirstSpline();
    float a0 = startAngle * 0.0174532924f, a1 = endAngle * 0.0174532924f;
    // An end below the start gains one full turn: 270 to 90 becomes 270 to 450, a sweep of 180 in
    // steps of 60.
    if (a1 < a0) a1 += 6.2831855f;
    const float step = (a1 - a0) / 3;
    const float k = GetArcHandleFactor((a1 - a0) / 3) * arcRadius;
    for (int32_t i = 0; i < 4; ++i) {
        const float a = a0 + float(i) * step;
        const Vector3 p(arcRadius * Mathf::Cos(a), arcRadius * Mathf::Sin(a), 0);
        // For a positive k, t points back towards smaller angles, so p + t lies before the knot
        // and p - t after it.
        const Vector3 t(k * Mathf::Sin(a), -k * Mathf::Cos(a), 0);
        s->AddPointTransformed(p, i == 0 ? p : p + t, i == 3 ? p : p - t, m);
    }
    if (closeToCenter) {
        s->AddPoint(Vector3(0, 0, 0), Vector3(0, 0, 0), Vector3(0, 0, 0));
        s->closed = true;
    }
    GetTotalLength();
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformArcShape, MeshKit::kMeshKitImage, "", "MeshDeformArcShape") {
    c.field(ORVEX_FIELD(Public, startAngle)).field(ORVEX_FIELD(Public, endAngle)).field(ORVEX_FIELD(Public, arcRadius)).field(ORVEX_FIELD(Public, closeToCenter))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, BuildShape));
}
