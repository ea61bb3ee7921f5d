// Surface pieces from three scene objects: each object's mesh and renderer materials, with one
// sub-mesh per piece sub-mesh.
#pragma once
#include "Managed/MeshKit/MeshDeformSurfacePieceLayer.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace MeshKit {

class MeshDeformSubmesh;

class MeshDeformSurfaceObjectLayer final : public MeshDeformSurfacePieceLayer {
    ORVEX_SCRIPT_CLASS(MeshDeformSurfaceObjectLayer);
public:
    using Object = ScriptRef<OrvexEngine::GameObject>;
    using Submeshes = ScriptRef<System::List<ScriptRef<MeshDeformSubmesh>>>;

    Object startObject;
    Object middleObject;
    Object endObject;
    // One flat list for all three pieces, emptied and refilled by LoadSources. Its length is the
    // layer's sub-mesh count.
    ScriptRef<System::List<ScriptRef<OrvexEngine::Material>>> materials;
    // One list per piece; the entries hold both the source indices and the array the build fills.
    Submeshes startSubmeshes;
    Submeshes middleSubmeshes;
    Submeshes endSubmeshes;
    // What LoadPiece returned for each piece at the last load.
    int32_t startIndexCount;
    int32_t middleIndexCount;
    int32_t endIndexCount;

    void ctor();

    int32_t GetSubmeshCount() override;
    ScriptRef<OrvexEngine::Material> GetMaterial(int32_t submesh) override;
    // Overridden because the indices lie in the sub-mesh entries, not in one array for the layer.
    Indices GetTriangles(int32_t submesh) override;
    void OpenHelp();

protected:
    bool PieceUsed(int32_t piece) override;
    bool HasSource() override;
    void LoadSources() override;
    void SizeIndices() override;
    void BeginIndices() override;
    void WriteIndices(int32_t piece, int32_t raise) override;
    bool LimitsAcross() override;

private:
    // Returns the field itself, not a copy of the reference; any number other than 0 and 1 gives
    // the end list.
    const Submeshes& PieceSubmeshes(int32_t piece) const;
};

}  // namespace MeshKit
