// A long mesh made of copies of up to three scene objects' meshes, a start piece, a middle piece
// laid a number of times and an end piece, bent along one spline of the path shape. The pieces
// keep their sub-meshes and their renderers' materials.
#pragma once
#include "Managed/MeshKit/MeshDeformSplinePieceLayer.h"
#include "Managed/OrvexEngine/Bounds.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace MeshKit {

class MeshDeformSubmesh;

class MeshDeformSplineObjectLayer final : public MeshDeformSplinePieceLayer {
    ORVEX_SCRIPT_CLASS(MeshDeformSplineObjectLayer);
public:
    using Bounds = OrvexEngine::Bounds;
    using Object = ScriptRef<OrvexEngine::GameObject>;
    using Submeshes = ScriptRef<System::List<ScriptRef<MeshDeformSubmesh>>>;
    using MaterialArray = ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::Material>>>;

    Object startObject;
    Object middleObject;
    Object endObject;
    ScriptRef<System::List<ScriptRef<OrvexEngine::Material>>> materials;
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
    int32_t startIndexCount;
    int32_t middleIndexCount;
    int32_t endIndexCount;
    Vector3 offset;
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
    void OpenHelp();

protected:
    void WriteIndices(int32_t piece, int32_t raise) override;

private:
    // A piece takes part when its object is there, its flag is set and its mesh was read.
    bool Uses(const Object& object, bool flag, const Points& pieceVertices) const;
    // The count of middle copies that fill the fraction of the path; -1 when it cannot be had.
    int32_t FillCount(const ScriptRef<MeshDeformSpline>& spline, Bounds bounds) const;
    const Submeshes& PieceSubmeshes(int32_t piece) const;
};

}  // namespace MeshKit
