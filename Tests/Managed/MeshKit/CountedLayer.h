// A layer for the builder's tests: a given number of vertices and sub-meshes, each sub-mesh one
// triangle over its first three vertices, a record of the first index each build received, and
// a dependency on one builder.
#pragma once
#include "Managed/MeshKit/MeshDeformLayer.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace MeshKitTests {

class CountedLayer final : public MeshKit::MeshDeformLayer {
    ORVEX_SCRIPT_CLASS(CountedLayer);
public:
    int32_t vertexTotal;
    int32_t submeshes;
    ScriptRef<MeshKit::MeshDeformBuilder> followed;
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::Material>>> materials;
    // The first index of every build, in order.
    ScriptRef<System::List<int32_t>> firsts;

    void ctor();
    bool CanBuild() override;
    bool Prepare(const Builder& builder) override;
    int32_t Build(const Builder& builder, int32_t first) override;
    int32_t GetSubmeshCount() override;
    Indices GetTriangles(int32_t submesh) override;
    ScriptRef<OrvexEngine::Material> GetMaterial(int32_t submesh) override;
    bool UsesBuilder(const Builder& builder) override;
    ScriptRef<MeshDeformLayer> CopyTo(const ScriptRef<OrvexEngine::GameObject>& target) override;
};

}  // namespace MeshKitTests
