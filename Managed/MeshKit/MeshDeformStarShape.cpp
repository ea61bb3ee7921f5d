/*
 * Builds a closed star outline by walking around the circle in half steps, with inner corners at
 * even steps and outer corners at odd ones. BuildShape first limits the settings and stores them
 * back in the fields, then adds one spline point for a sharp corner or two for a rounded one. The
 * corners are laid out flat at z 0, and the axis matrix is applied as each point is added.
 */
#include "Managed/MeshKit/MeshDeformStarShape.h"

#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/LimitedSetting.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

using OrvexEngine::Mathf;

void MeshDeformStarShape::ctor() {
    MeshDeformShape::ctor();
    outerRadius = 2;
    innerRadius = 1;
    pointCount = 6;
    twist = 0;
    outerRounding = 0;
    innerRounding = 0;
}

ScriptRef<ScriptString> MeshDeformStarShape::GetHelpPage() { return "star.html"_s; }

void MeshDeformStarShape::BuildShape() {
    const Matrix4x4 m = GetAxisMatrix();
    const ScriptRef<MeshDeformSpline> s = BeginFirstSpline();
    outerRadius = OrvexEngine::LimitedSetting(outerRadius, 0.0f, 3.4028235e38f);
    innerRadius = OrvexEngine::LimitedSetting(innerRadius, 0.0f, 3.4028235e38f);
    twist = OrvexEngine::LimitedSetting(twist, -180.0f, 180.0f);
    // The lower limit also keeps the division by n below away from zero.
    pointCount = Mathf::Clamp(pointCount, 3, 100);
    outerRounding = OrvexEngine::LimitedSetting(outerRounding, 0.0f, 3.4028235e38f);
    innerRounding = OrvexEngine::LimitedSetting(innerRounding, 0.0f, 3.4028235e38f);
    const int32_t n = pointCount;
    // D is the angle between neighbouring corners before twist: 5 points give 36 degrees. T is the
    // twist in radians.
    const float D = 3.1415927f / float(n), T = twist * 0.0174532f;
    const auto at = [](float angle, float r) { return Vector3(Mathf::Cos(angle) * r, Mathf::Sin(angle) * r, 0); };
    for (int32_t i = 0; i < 2 * n; ++i) {
        Vector3 p, n1, n2;
        float d;
        // Twist is added to the angle of the inner corners only, so the outer ones keep their
        // place. With 5 points and a twist of 10, the walk starts at 10 degrees on the inner
        // radius, then goes to 36 on the outer.
        if (i % 2 == 1) {
            const float theta = 3.1415927f * float(i) / float(n);
            p = at(theta, outerRadius);
            n1 = at(theta - D, innerRadius);
            n2 = at(theta + D, innerRadius);
            d = outerRounding;
        } else {
            const float phi = D * float(i) + T;
            p = at(phi, innerRadius);
            n1 = at(phi - D - T, outerRadius);
            n2 = at(phi + D + T, outerRadius);
            d = innerRounding;
        }
        // Without this case a sharp corner would become two points on the same spot.
        if (d == 0) {
            s->AddPointTransformed(p, p, p, m);
            continue;
        }
        const Vector3 d1 = Vector3::Normalize(n1 - p) * d, d2 = Vector3::Normalize(n2 - p) * d;
        const Vector3 k1 = d1 * 0.5517862f, k2 = d2 * 0.5517862f;
        // The two points replace the corner, each d away from it. The signs of k1 and k2 differ so
        // that in both calls the second argument faces back along the outline and the third faces
        // onward.
        s->AddPointTransformed(p + d1, p + d1 + k1, p + d1 - k1, m);
        s->AddPointTransformed(p + d2, p + d2 - k2, p + d2 + k2, m);
    }
    s->closed = true;
    GetTotalLength();
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformStarShape, MeshKit::kMeshKitImage, "", "MeshDeformStarShape") {
    c.field(ORVEX_FIELD(Public, outerRadius)).field(ORVEX_FIELD(Public, innerRadius)).field(ORVEX_FIELD(Public, pointCount)).field(ORVEX_FIELD(Public, twist)).field(ORVEX_FIELD(Public, outerRounding)).field(ORVEX_FIELD(Public, innerRounding))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, GetHelpPage)).method(ORVEX_METHOD(Public, BuildShape));
}
