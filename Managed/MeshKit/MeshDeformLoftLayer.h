// A surface through several cross-sections along one path: each row blends the two sections
// around its path fraction point by point through an easing function and is placed by the path's
// frame at that fraction. Keeps the sweep's sub-mesh layout, geometry copy and caps.
#pragma once
#include "Managed/MeshKit/MeshDeformSweepLayer.h"

namespace MeshKit {

class MeshDeformEase;
class MeshDeformLoftSection;

class MeshDeformLoftLayer final : public MeshDeformSweepLayer {
    ORVEX_SCRIPT_CLASS(MeshDeformLoftLayer);
public:
    ScriptRef<System::List<ScriptRef<MeshDeformLoftSection>>> sections;
    Curve loftScaleCurveX;
    Curve loftScaleCurveY;
    ScriptRef<MeshDeformEase> easing;
    ScriptRef<System::List<int32_t>> endCapTriangleList;
    Points endSectionPoints;
    bool useLoftScaleX;
    bool useLoftScaleY;
    bool rowsPerSection;
    int32_t sectionRowSteps;
    bool columnsFromSection;
    int32_t sectionDivisions;
    int32_t pathDivisions;
    bool usePathTransform;
    int32_t easingType;
    bool planarUv;
    int32_t loftColumns;
    int32_t loftRows;
    Matrix4x4 frameMatrix;
    Vector3 upDirection;
    float slope;

    void ctor();

    void CopyShapesFrom(const ScriptRef<MeshDeformLayer>& source) override;
    void ResolveShapes() override;
    bool CanBuild() override;
    // The path and section references, and every section's shape, which the loft reads too.
    bool UsesShape(const ScriptRef<MeshDeformShape>& shape) override;
    int32_t Build(const Builder& builder, int32_t first) override;
    bool Prepare(const Builder& builder) override;
    Vector3 EvaluateSurface(const Builder& builder, float u, float v) override;
    Vector3 EvaluateSurfaceFrame(const Builder& builder, float u, float v, float step, Vector3& stepPoint, Vector3& normal,
                                 Vector3& acrossTangent, Vector3& alongTangent) override;
    Vector3 EvaluateSurfaceNormal(const Builder& builder, float u, float v, float step, Vector3& stepPoint, Vector3& normal) override;
    Vector3 EvaluateSurfaceStep(const Builder& builder, float u, float v, float step, Vector3& stepPoint) override;

    void OpenHelp();
    void SampleSection(const ScriptRef<MeshDeformLoftSection>& section, int32_t divisions, Vector3 align, float referenceLength);
    // The section interval holding t, and t's fraction within it.
    int32_t FindSection(float t, float& fraction);
    // The eased blend of the two sections around t.
    void InterpolateSection(float t, Points& points);
    Matrix4x4 GetPathFrame(const ScriptRef<MeshDeformSpline>& spline, float t, bool byLength);
    void PrepareCaps();

private:
    // The spline a section samples; null where its shape has no such spline.
    static ScriptRef<MeshDeformSpline> SectionSpline(const ScriptRef<MeshDeformLoftSection>& section);
    // The section interval holding t, and the eased blend between its two sections.
    int32_t EasedSection(float t, float& blend);
    void WriteLoftTriangles(int32_t first);
};

}  // namespace MeshKit
