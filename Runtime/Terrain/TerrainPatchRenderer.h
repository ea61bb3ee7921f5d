// One terrain's patches for one camera: a quad tree over the heightmap whose drawn patches are
// chosen by screen-space error, kept within one level of each other (also across neighbouring
// terrains), stitched with the matching index strip and handed to the camera as transient
// renderers, near ones with the splat passes and far ones with the base map.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Runtime/Camera/IntermediateRenderer.h"
#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Terrain/Heightmap.h"
#include "Runtime/Terrain/SplatMaterials.h"

class Camera;
class Material;
class TerrainData;
class TerrainPatchRenderer;
class VBO;

enum PatchState : int32_t { kPatchHidden = 0, kPatchSplit = 1, kPatchDrawn = 2 };
enum PatchFlags : uint8_t { kPatchNear = 1, kPatchRebuildVertices = 2, kPatchRebuildIndices = 4 };

struct PatchNode {
    VBO* buffer = nullptr;
    PatchDrawRecord draw;
    AABB bounds;
    int32_t stitchMask = -1;
    float error = 1.0f;
    int32_t state = kPatchHidden;
    int32_t previousState = kPatchHidden;
    int32_t x = 0, z = 0, level = 0;
    AABB lodBounds;
    uint8_t flags = 0;
};

// A drawn patch for one pass of one frame; draws nothing once its owner is gone.
class QuadTreeNodeRenderer final : public MeshIntermediateRenderer {
public:
    QuadTreeNodeRenderer(TerrainPatchRenderer* owner, PatchNode* node) : m_Owner(owner), m_Node(node) {}
    ~QuadTreeNodeRenderer() override;
    // Blocks of the renderers' pool.
    static void* operator new(size_t size);
    static void operator delete(void* block);

    void Render(int subsetIndex, const ChannelBindingSet& channels) override;
    void Orphan() { m_Owner = nullptr, m_Node = nullptr; }
    TerrainPatchRenderer* GetOwner() const { return m_Owner; }
    PatchNode* GetNode() const { return m_Node; }

    // The pool lives from the terrain module's start to its shutdown.
    static void InitializePool();
    static void CleanupPool();

private:
    TerrainPatchRenderer* m_Owner;
    PatchNode* m_Node;
};

class TerrainPatchRenderer {
public:
    enum Neighbour { kPlusZ = 0, kPlusX, kMinusZ, kMinusX };

    TerrainPatchRenderer(PPtr<TerrainData> terrain, const Vector3f& position, int lightmapIndex);
    ~TerrainPatchRenderer();
    TerrainPatchRenderer(const TerrainPatchRenderer&) = delete;
    TerrainPatchRenderer& operator=(const TerrainPatchRenderer&) = delete;

    void SelectLevels(const Camera& camera, int finestLevel, float pixelError, float basemapDistance);
    void RestrictLevelDifference();
    void CollectRenderers(Camera* camera, int layer, bool castShadows, PPtr<Material> materialTemplate);
    void SetNeighbours(TerrainPatchRenderer* plusZ, TerrainPatchRenderer* plusX, TerrainPatchRenderer* minusZ,
                       TerrainPatchRenderer* minusX);
    void ReloadErrors();
    void Rebuild();
    void ReleaseBuffers();
    void SetLightmapIndex(int index) { m_LightmapIndex = index; }

    PPtr<TerrainData> GetTerrain() const { return m_Terrain; }
    TerrainData* GetTerrainData() const;
    int GetLevels() const { return m_Levels; }
    const std::vector<PatchNode>& GetNodes() const { return m_Nodes; }
    TerrainPatchRenderer* GetNeighbour(int side) const { return m_Neighbours[side]; }
    // The node at (x, z) of `level`, found through the neighbours when it lies beyond this terrain.
    PatchNode* FindNode(int x, int z, int level) { return Find(x, z, level).node; }
    // The stitch mask the node's neighbours call for now.
    int ComputeStitchMask(const PatchNode& node);

    // The drawing of a node renderer: fills the node's buffer as its flags ask, then draws it.
    void DrawNode(PatchNode& node, const BaseRenderer& renderer, const ChannelBindingSet& channels);
    void Forget(QuadTreeNodeRenderer* renderer);

private:
    struct Found {
        TerrainPatchRenderer* renderer = nullptr;
        PatchNode* node = nullptr;
    };
    // Same-level neighbour directions: 0 -x, 1 +x, 2 +z, 3 -z.
    Found Find(int x, int z, int level);
    Found FindSameLevelNeighbour(const PatchNode& node, int direction);
    PatchNode& NodeAt(int x, int z, int level);
    PatchNode& Root() { return m_Nodes.back(); }
    void BuildNodes();
    void SelectNode(PatchNode& node);
    void SetDrawn(PatchNode& node);
    void SetSubtree(PatchNode& node, int32_t state);
    void StitchWalk(PatchNode& node);
    void StitchNeighbours(PatchNode& node);
    void ForceSplit(PatchNode& node);
    void CollectNode(PatchNode& node);
    void HideBelow(PatchNode& node);
    void ReleaseNodeBuffer(PatchNode& node);
    void Submit(PatchNode& node);
    void OrphanIssued();
    void Unlink();

    TerrainPatchRenderer* m_Neighbours[4] = {nullptr, nullptr, nullptr, nullptr};
    // The renderers whose neighbour links name this one; a terrain may name one that does not name it back.
    std::vector<TerrainPatchRenderer*> m_Linkers;
    // The heightmap's view of the same links, for normals across the seams.
    TerrainNeighbours m_NeighbourRecord;
    Vector3f m_Scale;
    std::vector<PatchNode> m_Nodes;
    int m_Levels = 0;
    std::unique_ptr<SplatMaterials> m_SplatMaterials;
    Vector3f m_Position;
    bool m_CastShadows = false;
    Vector3f m_CameraPosition;
    int m_FinestLevel = 0;
    float m_DistanceFactor = 0.0f;
    float m_BasemapDistanceSqr = 0.0f;
    int m_Layer = 0;
    Camera* m_Camera = nullptr;
    Material* m_BasemapMaterial = nullptr;
    int m_SplatPassCount = 0;
    Material** m_SplatPassMaterials = nullptr;
    PPtr<TerrainData> m_Terrain;
    int m_LightmapIndex = -1;
    std::vector<VBO*> m_FreeBuffers;
    // This frame's node renderers, told when this renderer goes.
    std::vector<QuadTreeNodeRenderer*> m_Issued;
};
