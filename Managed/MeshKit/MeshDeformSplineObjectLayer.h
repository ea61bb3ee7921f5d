// A long mesh made of copies of up to three scene objects' meshes, a start piece, a middle piece
// laid a number of times and an end piece, bent along one spline of the path shape. The pieces
// keep their sub-meshes and their renderers' materials.
#pragma once
#include "Managed/MeshKit/MeshDeformLayer.h"
#include "Managed/OrvexEngine/Bounds.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace OrvexEngine {
class AnimationCurve;
}

namespace MeshKit {

class MeshDeformSubmesh;

class MeshDeformSplineObjectLayer final : public MeshDeformLayer {
    ORVEX_SCRIPT_CLASS(MeshDeformSplineObjectLayer);
public:
    using Matrix4x4 = OrvexEngine::Matrix4x4;
    using Quaternion = OrvexEngine::Quaternion;
    using Bounds = OrvexEngine::Bounds;
    using Object = ScriptRef<OrvexEngine::GameObject>;
    using Submeshes = ScriptRef<System::List<ScriptRef<MeshDeformSubmesh>>>;
    using MaterialArray = ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::Material>>>;

    Object startObject;
    Object middleObject;
    Object endObject;
    ScriptRef<System::List<ScriptRef<OrvexEngine::Material>>> materials;
    ScriptRef<OrvexEngine::AnimationCurve> twistCurve;
    Points startVertices;
    Uvs startUv;
    Points middleVertices;
    Uvs middleUv;
    Points endVertices;
    Uvs endUv;
    Submeshes startSubmeshes;
    Submeshes middleSubmeshes;
    Submeshes endSubmeshes;
    MaterialArray startMaterials;
    MaterialArray middleMaterials;
    MaterialArray endMaterials;
    bool useStart;
    bool useMiddle;
    bool useEnd;
    Vector3 startScale;
    Vector3 middleScale;
    Vector3 endScale;
    float startAlpha;
    float scaleFactor;
    float startGap;
    float endGap;
    float middleGap;
    float slopeFactor;
    int32_t middleCount;
    float fillFraction;
    float tangentStep;
    int32_t axis;
    Vector3 rotation;
    float twist;
    int32_t startIndexCount;
    int32_t middleIndexCount;
    int32_t endIndexCount;
    bool useTwist;
    Vector3 startOffset;
    Vector3 middleOffset;
    Vector3 endOffset;
    Vector3 offset;
    int32_t pathSplineIndex;
    bool alignToFirstSpline;
    Vector3 pathRotation;
    Vector3 pathPosition;
    Vector3 pathScale;
    Matrix4x4 pathMatrix;
    Matrix4x4 axisMatrix;
    Matrix4x4 spaceMatrix;
    Quaternion pieceRotation;
    Quaternion twistRotation;
    Matrix4x4 placeMatrix;
    Bounds startBounds;
    Bounds middleBounds;
    Bounds endBounds;

    void ctor();

    bool CanBuild() override;
    bool Prepare(const Builder& builder) override;
    int32_t Build(const Builder& builder, int32_t first) override;
    int32_t GetSubmeshCount() override;
    ScriptRef<OrvexEngine::Material> GetMaterial(int32_t submesh) override;
    Indices GetTriangles(int32_t submesh) override;
    ScriptRef<MeshDeformLayer> CopyTo(const ScriptRef<OrvexEngine::GameObject>& target) override;

    void LoadPieces();
    Vector3 BendVertex(Vector3 p, const ScriptRef<MeshDeformShape>& shape, float a0, float shift, Vector3 s, float k, Vector3 o, Vector3 rel);
    void OpenHelp();

private:
    // A piece takes part when its object is there, its flag is set and its mesh was read.
    bool Uses(const Object& object, bool flag, const Points& pieceVertices) const;
    // The count of middle copies that fill the fraction of the path; -1 when it cannot be had.
    int32_t FillCount(const ScriptRef<MeshDeformSpline>& spline, Bounds bounds) const;
};

}  // namespace MeshKit
