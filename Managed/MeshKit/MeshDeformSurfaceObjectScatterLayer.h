// Surface scatter of a scene object's mesh with its renderer's materials, one sub-mesh per source
// sub-mesh.
#pragma once
#include "Managed/MeshKit/MeshDeformSurfaceScatterLayer.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace MeshKit {

class MeshDeformSubmesh;

class MeshDeformSurfaceObjectScatterLayer final : public MeshDeformSurfaceScatterLayer {
    ORVEX_SCRIPT_CLASS(MeshDeformSurfaceObjectScatterLayer);
public:
    ScriptRef<OrvexEngine::GameObject> sourceObject;
    // Emptied at the start of each LoadSource; its length is the sub-mesh count the layer reports.
    ScriptRef<System::List<ScriptRef<OrvexEngine::Material>>> materials;
    // Entries are in the order GetTriangles numbers them, which must match the order of materials.
    ScriptRef<System::List<ScriptRef<MeshDeformSubmesh>>> submeshes;
    // Returned by Placed; set to true by the constructor.
    bool visible;
    // Index count that Load returned for the mesh, or zero when the object has none.
    int32_t sourceIndexCount;

    void ctor();

    Indices GetTriangles(int32_t submesh) override;
    ScriptRef<OrvexEngine::Material> GetMaterial(int32_t submesh) override;
    int32_t GetSubmeshCount() override;
    bool UsesLayer(const ScriptRef<MeshDeformLayer>& layer) override;

    void OpenHelp();

protected:
    bool HasSource() override;
    void LoadSource() override;
    bool Placed() override;
    void SizeIndices(int32_t copies) override;
    void BeginIndices() override;
    void WriteIndices(int32_t raise) override;
};

}  // namespace MeshKit
