/*
 * Makes the ellipse as one circle squeezed along its shorter side. BuildShape settles the size and
 * the two factors, BuildScaledCircle lays the points into the first spline, and the length is
 * measured after them.
 */
#include "Managed/MeshKit/MeshDeformEllipseShape.h"

#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

using OrvexEngine::Mathf;

void MeshDeformEllipseShape::ctor() {
    MeshDeformShape::ctor();
    height = 1;
    width = 1;
}

ScriptRef<ScriptString> MeshDeformEllipseShape::GetHelpPage() { return "ellipse.html"_s; }

void MeshDeformEllipseShape::BuildShape() {
    height = Mathf::Clamp(height, 0.0f, 3.40282347e38f);
    width = Mathf::Clamp(width, 0.0f, 3.40282347e38f);
    float r = height, scaleX = 1, scaleY = 1;
    // The longer side sets the radius, so neither factor exceeds 1: height 2 and width 4 give r =
    // 4, a circle of radius 2 and scaleY 0.5. Equal sides, two zeros included, reach neither
    // division.
    if (height < width) r = width, scaleY = height / width;
    else if (width < height) scaleX = width / height;
    BuildScaledCircle(r / 2, scaleX, scaleY);
    GetTotalLength();
}

void MeshDeformEllipseShape::BuildScaledCircle(float circleRadius, float scaleX, float scaleY) {
    AddFourPointCircle(BeginFirstSpline(), GetAxisMatrix(), circleRadius, scaleX, scaleY);
    GetTotalLength();
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformEllipseShape, MeshKit::kMeshKitImage, "", "MeshDeformEllipseShape") {
    c.field(ORVEX_FIELD(Public, height)).field(ORVEX_FIELD(Public, width))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, GetHelpPage)).method(ORVEX_METHOD(Public, BuildShape)).method(ORVEX_METHOD(Public, BuildScaledCircle), {"radius", "scaleX", "scaleY"});
}
