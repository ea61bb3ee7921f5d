// Combines the geometry layers of its game object into one engine mesh: a sizing, a fill and a
// sub-mesh pass over the layers, the mesh handed to the object's filter and renderer, and a
// rebuild passed on, once, to the builders that depend on this one.
#pragma once
#include "Managed/MeshKit/MeshDeformBuilderBase.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine {
class Mesh;
class MeshCollider;
}

namespace MeshKit {

class MeshDeformSpline;

class MeshDeformBuilder final : public MeshDeformBuilderBase {
    ORVEX_SCRIPT_CLASS(MeshDeformBuilder);
public:
    using Vector2 = OrvexEngine::Vector2;
    using Vector3 = OrvexEngine::Vector3;
    using Matrix4x4 = OrvexEngine::Matrix4x4;

    // Vertex totals above this leave the mesh as it was.
    static constexpr int32_t kMaxVertices = 65535;
    // A part whose vertex count, taken wide so that huge settings neither wrap nor overflow, passes
    // the limit (or is no number) is reported under its name; the caller builds nothing of it.
    static bool RefusesVertexCount(double vertices, const char* part);

    ScriptRef<OrvexEngine::Mesh> mesh;
    ScriptRef<ScriptArrayOf<ScriptRef<MeshDeformLayer>>> layers;
    ScriptRef<ScriptArrayOf<Vector3>> vertices;
    ScriptRef<ScriptArrayOf<Vector2>> uvs;
    ScriptRef<OrvexEngine::MeshCollider> meshCollider;
    ScriptRef<ScriptArrayOf<OrvexEngine::Color>> colors;
    bool alwaysRebuild;
    bool dirty;
    bool calculateTangents;
    bool optimizeMesh;
    bool recalculateBounds;
    bool updateCollider;
    Vector3 up;
    float frameStep;
    Matrix4x4 frameMatrix;
    int32_t vertexCount;
    int32_t indexCount;
    bool useColors;

    // Set while a builder rebuilds the builders that depend on it, so they pass nothing on.
    static inline bool rebuildingOthers = false;

    void ctor();

    void OnLayerChanged(const ScriptRef<MeshDeformLayer>& layer) override;
    void OnShapeChanged(const ScriptRef<MeshDeformShape>& shape) override;
    virtual bool OnBuilderChanged(const ScriptRef<MeshDeformBuilder>& builder);

    void Rebuild();
    void ResolveAllShapes();
    // Placement at fraction alpha of the spline, turned only about the vertical.
    Matrix4x4 GetFrameMatrix(const ScriptRef<MeshDeformSpline>& spline, float alpha, bool byLength);
    void Duplicate();
    void CopySettingsTo(const ScriptRef<MeshDeformBuilder>& target);
    void OpenHelp();

private:
    void Update();
    // Each layer that can build, in list order.
    template <class F> void ForEachBuildingLayer(F&& f);
    // Sets `dirty` at the first layer the query answers true for.
    template <class Q> void MarkDirtyIfAnyLayer(Q&& query);
    void EnsureMesh();
    void WriteMesh(int32_t submeshCount);
    void RebuildDependents();
};

}  // namespace MeshKit
