/*
 * Lays a regular polygon's corners around the origin of the XY plane into the first spline, each
 * knot passed through the axis matrix. A sharp or smooth corner takes one knot, a rounded one
 * takes two.
 */
#include "Managed/MeshKit/MeshDeformPolygonShape.h"

#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/LimitedSetting.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

using OrvexEngine::Mathf;

void MeshDeformPolygonShape::ctor() {
    MeshDeformShape::ctor();
    polygonRadius = 1;
    cornerRadius = 0;
    sides = 6;
}

ScriptRef<ScriptString> MeshDeformPolygonShape::GetHelpPage() { return "polygon.html"_s; }

void MeshDeformPolygonShape::BuildShape() {
    const Matrix4x4 m = GetAxisMatrix();
    const ScriptRef<MeshDeformSpline> s = BeginFirstSpline();
    // The limits are written back to the fields: 2 sides become 3.
    polygonRadius = OrvexEngine::LimitedSetting(polygonRadius, 0.0f, 3.40282347e38f);
    sides = Mathf::Clamp(sides, 3, 100);
    // With radiusToEdges the radius reaches the edge middles and the corners move out: a hexagon
    // of radius 1 gets corners at 1 / cos 30° = 1.155.
    const float r = radiusToEdges ? polygonRadius / Mathf::Cos(6.2831855f / float(sides * 2)) : polygonRadius;
    const float h = smooth ? GetArcHandleFactor(6.2831855f / float(sides)) * r : 0;
    for (int32_t i = 0; i < sides; ++i) {
        const float a = 6.2831855f * float(i) / float(sides);
        const Vector3 corner(r * Mathf::Cos(a), r * Mathf::Sin(a), 0);
        // smooth wins over cornerRadius; when both are off h is 0, so the handles sit on the
        // corner and the edges are straight.
        if (cornerRadius == 0 || smooth) {
            const Vector3 t(h * Mathf::Sin(a), -h * Mathf::Cos(a), 0);
            s->AddPointTransformed(corner, corner + t, corner - t, m);
            continue;
        }
        const float half = 3.1415927f * float(sides - 2) / float(sides) / 2;
        const float a1 = a + half, a2 = a - half;
        // half is half the interior angle, 60° for a hexagon, so d is 0.577 × cornerRadius there:
        // the way from the corner to where the rounding meets the edge. u1 points back along the
        // previous edge, u2 along the next.
        const float d = cornerRadius * Mathf::Tan(1.5707964f - half);
        const Vector3 u1 = Vector3(-Mathf::Cos(a1), -Mathf::Sin(a1), 0) * d;
        const Vector3 u2 = Vector3(-Mathf::Cos(a2), -Mathf::Sin(a2), 0) * d;
        const Vector3 p1 = corner + u1, p2 = corner + u2;
        const Vector3 k1 = u1 * 0.5517861843f, k2 = u2 * 0.5517861843f;
        s->AddPointTransformed(p1, p1 + k1, p1 - k1, m);
        s->AddPointTransformed(p2, p2 - k2, p2 + k2, m);
    }
    s->closed = true;
    GetTotalLength();
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformPolygonShape, MeshKit::kMeshKitImage, "", "MeshDeformPolygonShape") {
    c.field(ORVEX_FIELD(Public, polygonRadius)).field(ORVEX_FIELD(Public, cornerRadius)).field(ORVEX_FIELD(Public, sides)).field(ORVEX_FIELD(Public, smooth)).field(ORVEX_FIELD(Public, radiusToEdges))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, GetHelpPage)).method(ORVEX_METHOD(Public, BuildShape));
}
