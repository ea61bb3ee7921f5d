/*
 * Lays a spiral as Bezier knots on the shape's first spline. BuildShape limits the settings, works
 * out one handle length for the equal angle between knots, then places the knots through the axis
 * matrix and remeasures the shape. The defaults from ctor give one flat, clockwise turn.
 */
#include "Managed/MeshKit/MeshDeformSpiralShape.h"

#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace MeshKit {

using OrvexEngine::Mathf;

void MeshDeformSpiralShape::ctor() {
    MeshDeformShape::ctor();
    startRadius = 1;
    endRadius = 0.75f;
    rise = 0;
    turns = 1;
    riseBias = 0;
    clockwise = true;
    pointsPerTurn = 8;
}

void MeshDeformSpiralShape::BuildShape() {
    pointsPerTurn = Mathf::Clamp(pointsPerTurn, 3, 100);
    // Turns past the limit saturated the count, and the point loop never ended.
    if (RefusesPointCount(double(turns) * pointsPerTurn + 1, "MeshDeformSpiralShape")) return;
    const Matrix4x4 m = GetAxisMatrix();
    const ScriptRef<MeshDeformSpline> s = BeginFirstSpline();
    float sweepEnd = turns * 3.1415927f * 2;
    if (sweepEnd < 0) sweepEnd += 6.2831855f;
    float sweep = 6.2831855f * turns;
    if (clockwise) sweep = -sweep;
    // The count is cut to a whole number and the knots share the full sweep: 1.3 turns at 8 per
    // turn is 10.4, so 10 segments of 46.8 degrees. The minimum of 1 avoids a division by zero.
    int32_t n = ScriptFloatToInt32(turns * float(pointsPerTurn));
    if (n == 0) n = 1;
    const float k = GetArcHandleFactor(sweepEnd / float(n));
    float e = 1;
    // The exponent grows from 1 to 10 as the bias goes from 0 to 1 either way. Half way along, a
    // bias of 0.5 has made about 98% of the rise, -0.5 about 2%.
    if (riseBias > 0) e = riseBias * 9 + 1;
    else if (riseBias < 0) e = -riseBias * 9 + 1;
    for (int32_t i = 0; i <= n; ++i) {
        const float f = float(i) / float(n);
        const float r = startRadius + (endRadius - startRadius) * f;
        const float q = riseBias > 0 ? 1 - Mathf::Pow(1 - f, e) : riseBias < 0 ? Mathf::Pow(f, e) : f;
        const float a = sweep * f;
        const Vector3 p(r * Mathf::Cos(a), r * Mathf::Sin(a), rise * q);
        // tv is the tangent towards falling angles, the travel direction when clockwise; the other
        // direction swaps the handles.
        const Vector3 tv(k * r * Mathf::Sin(a), -k * r * Mathf::Cos(a), 0);
        if (clockwise) s->AddPointTransformed(p, p - tv, p + tv, m);
        else s->AddPointTransformed(p, p + tv, p - tv, m);
    }
    // The returned sum is dropped: the call is for the stored lengths, which BeginSweep reads.
    GetTotalLength();
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformSpiralShape, MeshKit::kMeshKitImage, "", "MeshDeformSpiralShape") {
    c.field(ORVEX_FIELD(Public, startRadius)).field(ORVEX_FIELD(Public, endRadius)).field(ORVEX_FIELD(Public, rise)).field(ORVEX_FIELD(Public, turns)).field(ORVEX_FIELD(Public, riseBias)).field(ORVEX_FIELD(Public, clockwise)).field(ORVEX_FIELD(Public, pointsPerTurn))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, BuildShape));
}
