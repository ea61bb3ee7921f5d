/*
 * Builds its outline by passing the first spline, the axis matrix and the radius to the inherited
 * four-point circle routine. BeginFirstSpline must come first because it supplies the spline to
 * fill, and the length is taken after the points are in.
 */
#include "Managed/MeshKit/MeshDeformCircleShape.h"

#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

using OrvexEngine::Mathf;

void MeshDeformCircleShape::ctor() {
    MeshDeformShape::ctor();
    circleRadius = 1;
}

void MeshDeformCircleShape::BuildShape() {
    const Matrix4x4 m = GetAxisMatrix();
    const ScriptRef<MeshDeformSpline> s = BeginFirstSpline();
    AddFourPointCircle(s, m, circleRadius, 1, 1);
    GetTotalLength();
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformCircleShape, MeshKit::kMeshKitImage, "", "MeshDeformCircleShape") {
    c.field(ORVEX_FIELD(Public, circleRadius))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, BuildShape));
}
