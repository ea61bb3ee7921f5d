// Surface pieces from three mesh assets, all in the layer's single sub-mesh and material.
#pragma once
#include "Managed/MeshKit/MeshDeformSurfacePieceLayer.h"

namespace OrvexEngine {
class Mesh;
}

namespace MeshKit {

class MeshDeformSurfaceMeshLayer final : public MeshDeformSurfacePieceLayer {
    ORVEX_SCRIPT_CLASS(MeshDeformSurfaceMeshLayer);
public:
    using Mesh = ScriptRef<OrvexEngine::Mesh>;

    Mesh startMesh;
    Mesh middleMesh;
    Mesh endMesh;
    // Index arrays as read by LoadMeshes, still counting from each piece's own first vertex;
    // WriteIndices shifts them while copying and leaves these unchanged.
    Indices startTriangles;
    Indices middleTriangles;
    Indices endTriangles;
    // Next free slot in triangles. BeginIndices must reset it before each build, or writing would
    // go on past the last build's end.
    int32_t indexCursor;

    void ctor();

    void LoadMeshes();
    void OpenHelp();

protected:
    bool PieceUsed(int32_t piece) override;
    bool HasSource() override;
    void LoadSources() override;
    void SizeIndices() override;
    void BeginIndices() override;
    void WriteIndices(int32_t piece, int32_t raise) override;
};

}  // namespace MeshKit
