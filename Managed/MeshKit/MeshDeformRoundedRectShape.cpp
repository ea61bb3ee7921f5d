/*
 * Builds a closed rectangle outline centred on the origin as one spline, with four sharp points or
 * eight curved knots, turned by the shape's axis matrix.
 */
#include "Managed/MeshKit/MeshDeformRoundedRectShape.h"

#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/LimitedSetting.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

void MeshDeformRoundedRectShape::ctor() {
    MeshDeformShape::ctor();
    height = 1;
    width = 1;
    cornerRadius = 0;
}

ScriptRef<ScriptString> MeshDeformRoundedRectShape::GetHelpPage() { return "roundedrect.html"_s; }

void MeshDeformRoundedRectShape::BuildShape() {
    const Matrix4x4 m = GetAxisMatrix();
    const ScriptRef<MeshDeformSpline> s = BeginFirstSpline();
    // The limited values are written back to the fields, so they hold what was built.
    height = OrvexEngine::LimitedSetting(height, 0.0f, 3.4028235e38f);
    width = OrvexEngine::LimitedSetting(width, 0.0f, 3.4028235e38f);
    cornerRadius = OrvexEngine::LimitedSetting(cornerRadius, 0.0f, 3.4028235e38f);
    const float a = height / 2, b = width / 2, r = cornerRadius;
    // Without a radius the eight knots would fall together in pairs, so four points are used,
    // their handles on the point itself to keep the sides straight.
    if (r == 0) {
        for (const Vector3 p : {Vector3(b, a, 0), Vector3(-b, a, 0), Vector3(-b, -a, 0), Vector3(b, -a, 0)}) s->AddPointTransformed(p, p, p, m);
    } else {
        const float h = 0.5517862f * r;
        // Each row is a point, its incoming handle and its outgoing handle, running from the right
        // side over the top. With width 2, height 1 and radius 0.25, the first point is (1, 0.25)
        // and its handles are about 0.138 below and above it.
        const Vector3 knots[8][3] = {
            {{b, a - r}, {b, a - r - h}, {b, a - r + h}},         {{b - r, a}, {b - r + h, a}, {b - r - h, a}},
            {{-b + r, a}, {-b + r + h, a}, {-b + r - h, a}},      {{-b, a - r}, {-b, a - r + h}, {-b, a - r - h}},
            {{-b, -a + r}, {-b, -a + r + h}, {-b, -a + r - h}},   {{-b + r, -a}, {-b + r - h, -a}, {-b + r + h, -a}},
            {{b - r, -a}, {b - r - h, -a}, {b - r + h, -a}},      {{b, -a + r}, {b, -a + r - h}, {b, -a + r + h}},
        };
        for (const auto& knot : knots) s->AddPointTransformed(knot[0], knot[1], knot[2], m);
    }
    // Set before the length call, so that it runs on the closed outline.
    s->closed = true;
    GetTotalLength();
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformRoundedRectShape, MeshKit::kMeshKitImage, "", "MeshDeformRoundedRectShape") {
    c.field(ORVEX_FIELD(Public, height)).field(ORVEX_FIELD(Public, width)).field(ORVEX_FIELD(Public, cornerRadius))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, GetHelpPage)).method(ORVEX_METHOD(Public, BuildShape));
}
