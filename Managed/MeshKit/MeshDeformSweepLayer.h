// The kit's tube and extrusion layer: one spline of the section shape, sampled into a row of
// points, is placed at rows along one spline of the path shape, shaped by scale, twist, offset
// and height rules; optional flat caps close the two ends as extra sub-meshes. Its grid of rows
// by section points is a surface that other layers query by (u across, v along).
#pragma once
#include "Managed/MeshKit/MeshDeformLayer.h"
#include "Managed/MeshKit/MeshDeformSweepPlanarMode.h"
#include "Managed/MeshKit/MeshDeformSweepUvStart.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace OrvexEngine {
class AnimationCurve;
}

namespace MeshKit {

class MeshDeformSpline;

class MeshDeformSweepLayer : public MeshDeformLayer {
    ORVEX_SCRIPT_CLASS(MeshDeformSweepLayer);
public:
    using Matrix4x4 = OrvexEngine::Matrix4x4;
    using Curve = ScriptRef<OrvexEngine::AnimationCurve>;
    using Material = ScriptRef<OrvexEngine::Material>;

    Curve scaleCurveX;
    Curve scaleCurveY;
    Points sectionPoints;
    Uvs sectionUvs;
    Points sectionNormals;
    ScriptRef<System::List<Vector3>> sectionPointList;
    ScriptRef<System::List<Vector2>> sectionUvList;
    Material startCapMaterial;
    Material endCapMaterial;
    Points startCapVertices;
    Uvs startCapUvs;
    Indices startCapTriangles;
    Colors startCapColors;
    Points endCapVertices;
    Uvs endCapUvs;
    Indices endCapTriangles;
    Colors endCapColors;
    ScriptRef<System::List<int32_t>> capTriangleList;
    Curve offsetCurveX;
    Curve offsetCurveY;
    Curve offsetCurveZ;
    Curve twistCurve;
    Curve colorCurveR;
    Curve colorCurveG;
    Curve colorCurveB;
    Curve colorCurveA;
    int32_t firstSectionPoint;
    int32_t lastSectionPoint;
    float pathStart;
    float pathExtent;
    float pathStep;
    float sectionStart;
    float sectionExtent;
    float sectionStep;
    Vector3 sectionScale;
    Vector3 sectionOffset;
    bool useScaleCurveX;
    bool useScaleCurveY;
    Vector3 sectionRotation;
    Vector3 offset;
    Vector2 uvOffset;
    Vector2 uvRotation;
    Vector2 uvScale;
    bool includeKnots;
    bool swapUv;
    bool uvInLengthUnits;
    bool planarV;
    int32_t planarAxis;
    MeshDeformSweepPlanarMode planarMode;
    bool useCustomMatrix;
    Matrix4x4 customMatrix;
    bool planarU;
    int32_t planarUAxis;
    bool flipFaces;
    bool fitBottom;
    float bottomHeight;
    bool fitTop;
    float topHeight;
    bool clampBottom;
    float bottomClamp;
    bool clampTop;
    float topClamp;
    Vector3 sectionSize;
    Vector3 sectionMin;
    Vector3 sectionMax;
    int32_t bodyVertexCount;
    int32_t bodyTriangleIndexCount;
    int32_t rows;
    MeshDeformSweepUvStart uvStartMode;
    float scaleCurveXPhase;
    float scaleCurveYPhase;
    bool separateScaleY;
    int32_t pathSplineIndex;
    int32_t sectionSplineIndex;
    bool startCap;
    bool endCap;
    bool alignSection;
    Vector2 startCapUvScale;
    Vector2 startCapUvOffset;
    float startCapUvRotation;
    Vector2 endCapUvScale;
    Vector2 endCapUvOffset;
    float endCapUvRotation;
    bool useOffsetCurveX;
    bool useOffsetCurveY;
    bool useOffsetCurveZ;
    float pathLength;
    bool useTwist;
    float twistAngle;

    void ctor();

    ScriptRef<MeshDeformLayer> CopyTo(const ScriptRef<OrvexEngine::GameObject>& target) override;
    void CopyGeometryWithColors(Points& allVertices, Uvs& allUvs, Colors& allColors, int32_t first) override;
    void CopyGeometry(Points& allVertices, Uvs& allUvs, int32_t first) override;
    Indices GetTriangles(int32_t submesh) override;
    ScriptRef<OrvexEngine::Material> GetMaterial(int32_t submesh) override;
    int32_t GetSubmeshCount() override;
    int32_t GetVertexCount() override;
    bool CanBuild() override;
    int32_t Build(const Builder& builder, int32_t first) override;
    bool Prepare(const Builder& builder) override;
    Vector3 EvaluateSurface(const Builder& builder, float u, float v) override;
    virtual Vector3 EvaluateSurfaceFrame(const Builder& builder, float u, float v, float step, Vector3& stepPoint, Vector3& normal,
                                         Vector3& acrossTangent, Vector3& alongTangent);
    virtual Vector3 EvaluateSurfaceNormal(const Builder& builder, float u, float v, float step, Vector3& stepPoint, Vector3& normal);
    virtual Vector3 EvaluateSurfaceStep(const Builder& builder, float u, float v, float step, Vector3& stepPoint);

    void OpenHelp();
    // Rekeys the twist, offset and scale curves neutrally at the path spline's knots.
    void RebuildKnotCurves();
    // 1 without a path shape.
    float GetPathLength(const Builder& builder);
    Vector3 EvaluateSurfaceWithSectionNormal(const Builder& builder, float u, float v, float step, Vector3& stepPoint,
                                             Vector3& sectionNormal);
    float EaseCosine(float from, float to, float t);
    int32_t SplitFraction(float x, float& fraction);
    void AllocateArrays(const Builder& builder);
    void AllocateCapArrays();

protected:
    // Where the queries' end extrapolation begins, and the last u the clamping queries read.
    static constexpr float kEndThreshold = 0.9999f;
    static constexpr float kNearEndThreshold = 0.999f;
    static float ClampAcross(float u);

    // One grid lookup's answers; all zero where the grid cannot be read.
    struct SurfaceSample {
        Vector3 point, stepPoint, normal, across, along, sectionNormal;
    };
    // The point at (u, v), after the caller's rules, on a grid of `columns` by `gridRows`.
    SurfaceSample LookupSurface(const Builder& builder, float u, float v, float step, float threshold, int32_t columns, int32_t gridRows);
    // The sample's point, with the outputs a query asks for written (null ones are not asked).
    static Vector3 Answer(const SurfaceSample& s, Vector3* stepPoint, Vector3* normal = nullptr, Vector3* across = nullptr,
                          Vector3* along = nullptr);
    // The path spline at `pathSplineIndex`; null without a path shape or that spline.
    ScriptRef<MeshDeformSpline> GetPathSpline();
    // A cap's vertices from the body's rows from `bodyFirst`, its texture from the section points
    // turned in their plane, its triangles from the triples of `capList` (reversed when `reverse`).
    void WriteCap(const Points& capVertices, const Uvs& capUvs, const Indices& capTriangles, const ScriptRef<System::List<int32_t>>& capList,
                  const Points& capSection, int32_t bodyFirst, float uvRotation, Vector2 capUvScale, Vector2 capUvOffset, bool reverse,
                  int32_t capFirst);
    // A cap's vertex and texture arrays made anew together when the point count changes.
    static void SizeCapArrays(Points& capVertices, Uvs& capUvs, Indices& capTriangles, int32_t points, int32_t indexCount);
    // The body, then the enabled caps, each copied whole from `first` on.
    void CopyBodyAndCaps(Points& allVertices, Uvs& allUvs, Colors* allColors, int32_t first);
    // A build that writes nothing (frozen, or without its shapes): the geometry stays, its faces
    // move to where the builder now puts its first vertex, which the layers before it may have moved.
    int32_t KeepGeometry(int32_t first);
    // The first vertex index the faces were last written for.
    int32_t facesFirst;

private:
    void SampleSection(const ScriptRef<MeshDeformSpline>& spline);
    void WriteBodyTriangles(int32_t first, int32_t columns);
};

}  // namespace MeshKit
