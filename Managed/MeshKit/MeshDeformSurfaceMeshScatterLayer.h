// Surface scatter of a mesh asset into the layer's single sub-mesh and material.
#pragma once
#include "Managed/MeshKit/MeshDeformSurfaceScatterLayer.h"

namespace OrvexEngine {
class Mesh;
}

namespace MeshKit {

class MeshDeformSurfaceMeshScatterLayer final : public MeshDeformSurfaceScatterLayer {
    ORVEX_SCRIPT_CLASS(MeshDeformSurfaceMeshScatterLayer);
public:
    ScriptRef<OrvexEngine::Mesh> mesh;
    Indices sourceTriangles;
    int32_t indexCursor;

    void ctor();

    void LoadMesh();
    void OpenHelp();

protected:
    bool HasSource() override;
    void LoadSource() override;
    void SizeIndices(int32_t copies) override;
    void BeginIndices() override;
    void WriteIndices(int32_t raise) override;
    bool ForwardForZeroDirection() override;
};

}  // namespace MeshKit
