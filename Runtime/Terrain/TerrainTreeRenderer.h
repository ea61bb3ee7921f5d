// Draws one terrain's trees for one camera: near trees as their prefab meshes (through persistent
// mesh renderers that culling takes as ordinary renderers), bent by the wind and cross-faded into
// billboards; farther trees as camera-facing billboards from the imposter texture, batched per cell
// of a spatial tree; nothing beyond the tree distance. Also sets the four tree lights.
#pragma once
#include <memory>
#include <vector>

#include "Runtime/Camera/IntermediateRenderer.h"
#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/Plane.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Shaders/MaterialPropertyBlock.h"

class Camera;
class Light;
class Material;
class Mesh;
class TreeCatalog;
class TreeImposters;
struct TreeInstance;

// One node of the spatial tree; only leaves keep instance indices.
struct TreeCell {
    TreeCell() = default;
    TreeCell(const TreeCell&) = delete;
    TreeCell& operator=(const TreeCell&) = delete;
    ~TreeCell();

    std::vector<int> instances;
    AABB bounds;
    PPtr<Mesh> batch;  // owned billboard batch
    int sortedSector = -1;
    int sector = -1;
    int used = -1;  // 1 drawn as a batch this frame, -1 stale
    Plane split;
    std::vector<int> prototypes;
    std::unique_ptr<TreeCell> children[2];
};

// A persistent renderer of one tree's sub-mesh; its bounds are the scaled tree's, as the shader
// scales the mesh.
class TreeMeshIntermediateRenderer : public MeshIntermediateRenderer {
public:
    void Initialize(const Matrix4x4f& matrix, Mesh* mesh, const AABB& localBounds, PPtr<Material> material, int subMesh);
    // This frame's layer, shadows, lightmap and properties.
    void Update(int layer, bool castShadows, int lightmapIndex, const MaterialPropertyBlock& properties);

private:
    Matrix4x4f m_Matrix;
    AABB m_LocalBounds;
    PPtr<Material> m_TreeMaterial;  // by ID: a refreshed catalog destroys the copy
};

class TerrainTreeRenderer {
public:
    // At most this many trees in a leaf of the spatial tree.
    static constexpr int kTreesPerCell = 500;

    TerrainTreeRenderer(TreeCatalog& catalog, const Vector3f& position, int lightmapIndex);
    ~TerrainTreeRenderer();
    TerrainTreeRenderer(const TerrainTreeRenderer&) = delete;
    TerrainTreeRenderer& operator=(const TerrainTreeRenderer&) = delete;

    // The spatial tree and mesh renderers again, after the trees or the terrain changed.
    void RebuildTrees();
    void Render(Camera& camera, const std::vector<Light*>& lights, float billboardDistance, float treeDistance,
                float crossFadeLength, int layer);
    // The mesh renderers of this frame's near trees, for the camera's culling.
    void CollectTreeRenderers(std::vector<RendererSceneNode>& nodes, std::vector<AABB>& bounds) const;
    void SetLightmapIndex(int index) { m_LightmapIndex = index; }

    const TreeCell* GetRoot() const { return m_Root.get(); }
    const std::vector<int>& GetNearTrees() const { return m_NearTrees; }
    TreeImposters* GetImposters() const { return m_Imposters.get(); }
    Material* GetBillboardMaterial() const;
    int GetMeshRendererCount() const { return int(m_MeshRenderers.size()); }

private:
    struct RendererRange {
        int first = -1;
        int count = 0;
    };

    Vector3f TreePosition(const TreeInstance& tree) const;
    AABB TreeBounds(const TreeInstance& tree) const;
    void BuildCell(TreeCell& cell, std::vector<int> instances);
    void CreateMeshRenderers();
    void ReleaseMeshRenderers();
    void BuildImposters();
    void Visit(TreeCell& cell, const Vector3f& camera, const Plane* planes, std::vector<int>& farTrees);
    void DrawAsBatch(TreeCell& cell, const Vector3f& camera);
    void FillBillboards(Mesh& mesh, const std::vector<int>& trees) const;
    void SetTreeLights(const std::vector<Light*>& lights) const;
    void UpdateMeshTrees(const Camera& camera, int layer, float meshDistance, float squashFactor);

    TreeCatalog* m_Catalog = nullptr;  // null when no prototype has a material: nothing is drawn
    // Owned objects are held by ID, so whatever destroys objects first cannot leave them dangling.
    PPtr<Material> m_BillboardMaterial;
    MaterialPropertyBlock m_BillboardProperties;
    Vector3f m_TerrainSize;
    Vector3f m_Position;
    std::unique_ptr<TreeCell> m_Root;
    float m_MaxDistanceSqr = 0.0f;
    float m_CrossFade = 0.0f;
    float m_FadeEndSqr = 0.0f;
    int m_LightmapIndex;
    PPtr<Mesh> m_FarBillboards;
    std::vector<int> m_NearTrees;
    std::vector<TreeCell*> m_BillboardCells;
    std::unique_ptr<TreeImposters> m_Imposters;
    std::vector<std::unique_ptr<TreeMeshIntermediateRenderer>> m_MeshRenderers;
    std::vector<RendererSceneNode> m_MeshNodes;
    std::vector<RendererRange> m_Ranges;
};
