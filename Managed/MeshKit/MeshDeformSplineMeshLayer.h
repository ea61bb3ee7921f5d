// The lighter sibling of the spline object layer: start, middle and end pieces from mesh assets,
// bent along one spline of the path shape into the layer's single sub-mesh and material.
#pragma once
#include "Managed/MeshKit/MeshDeformSplinePieceLayer.h"

namespace OrvexEngine {
class Mesh;
}

namespace MeshKit {

class MeshDeformSplineMeshLayer final : public MeshDeformSplinePieceLayer {
    ORVEX_SCRIPT_CLASS(MeshDeformSplineMeshLayer);
public:
    using Mesh = ScriptRef<OrvexEngine::Mesh>;

    Mesh startMesh;
    Mesh middleMesh;
    Mesh endMesh;
    Points startVertices;
    Uvs startUv;
    Indices startTriangles;
    Points middleVertices;
    Uvs middleUv;
    Indices middleTriangles;
    Points endVertices;
    Uvs endUv;
    Indices endTriangles;
    int32_t indexCursor;

    void ctor();

    bool CanBuild() override;
    bool Prepare(const Builder& builder) override;
    int32_t Build(const Builder& builder, int32_t first) override;
    ScriptRef<MeshDeformLayer> CopyTo(const ScriptRef<OrvexEngine::GameObject>& target) override;

    void LoadMeshes();
    void OpenHelp();

protected:
    bool TwistFirst() override;
    void WriteIndices(int32_t piece, int32_t raise) override;

private:
    // The count of middle copies that fill the fraction of the path; -1 when it cannot be had.
    int32_t FillCount(const ScriptRef<MeshDeformSpline>& spline) const;
    bool Used(int32_t piece) const;
};

}  // namespace MeshKit
