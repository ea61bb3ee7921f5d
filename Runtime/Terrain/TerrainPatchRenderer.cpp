/*
 * Draws one terrain's heightmap for one camera as a quadtree of patches, level 0 being the finest
 * and the root the coarsest. Each cull runs in a fixed order: SelectLevels marks nodes as split,
 * drawn or hidden, SetNeighbours links adjoining terrains, RestrictLevelDifference splits patches
 * that are too coarse beside fine ones, and CollectRenderers compares the states with the last
 * cull and submits a renderer per material. DrawNode runs later, when such a renderer is drawn,
 * and fills the patch's buffers only then. Submitted renderers point back here and are orphaned
 * before the nodes go.
 */
#include "Runtime/Terrain/TerrainPatchRenderer.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Core/Math/AABBUtility.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Memory/MemoryPool.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Terrain/TerrainData.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kPoolBubbleBytes = 65536;
// Neighbour links never lead round in more hops than this.
constexpr int kMaxNeighbourHops = 8;

// One pool shared by the node renderers of all terrains and cameras.
MemoryPool* s_NodeRendererPool = nullptr;

}}  // namespace ::ORVEX_FILE_ID

// Called by the manager at start and again by each allocation; once the pool exists it does
// nothing.
void QuadTreeNodeRenderer::InitializePool() {
    using namespace ORVEX_FILE_ID;
    if (s_NodeRendererPool == nullptr)
        s_NodeRendererPool = new MemoryPool(false, "QuadTreeNodeRenderer", int(sizeof(QuadTreeNodeRenderer)),
                                            kPoolBubbleBytes, kMemTerrain);
}

void QuadTreeNodeRenderer::CleanupPool() {
    using namespace ORVEX_FILE_ID;
    delete s_NodeRendererPool;
    s_NodeRendererPool = nullptr;
}

void* QuadTreeNodeRenderer::operator new(size_t size) {
    using namespace ORVEX_FILE_ID;
    InitializePool();
    void* block = s_NodeRendererPool->Allocate(size);
    // A throwing operator new must not return null, or the constructor would run on it.
    if (block == nullptr) throw std::bad_alloc();
    return block;
}

// Uses the pool unchecked, so no node renderer may be left when CleanupPool runs.
void QuadTreeNodeRenderer::operator delete(void* block) { ORVEX_FILE_ID::s_NodeRendererPool->Deallocate(block); }

QuadTreeNodeRenderer::~QuadTreeNodeRenderer() {
    // Takes itself off the owner's list, which would otherwise keep a dead pointer for
    // OrphanIssued to call.
    if (m_Owner != nullptr) m_Owner->Forget(this);
}

void QuadTreeNodeRenderer::Render(int, const ChannelBindingSet& channels) {
    if (m_Owner == nullptr || m_Node == nullptr) return;
    m_Owner->DrawNode(*m_Node, *this, channels);
}

// Nodes and materials are made at once, with the position added into the nodes' level bounds. A
// terrain that moves therefore needs a new renderer.
TerrainPatchRenderer::TerrainPatchRenderer(PPtr<TerrainData> terrain, const Vector3f& position, int lightmapIndex)
    : m_Position(position), m_Terrain(terrain), m_LightmapIndex(lightmapIndex) {
    m_SplatMaterials = std::make_unique<SplatMaterials>(terrain);
    BuildNodes();
}

TerrainPatchRenderer::~TerrainPatchRenderer() {
    Unlink();
    // Renderers linked to this one forget it, whether or not it links back to them.
    for (TerrainPatchRenderer* linker : m_Linkers)
        for (int side = 0; side < 4; ++side)
            if (linker->m_Neighbours[side] == this) {
                linker->m_Neighbours[side] = nullptr;
                // The record is what the heightmap gets when it builds edge vertices, so its link
                // is cleared along with the pointer.
                linker->m_NeighbourRecord.links[side] = nullptr;
            }
    // Renderers already queued may be drawn after this object is gone; orphaned first, they do not
    // come back to it.
    OrphanIssued();
    m_SplatMaterials.reset();
    ReleaseBuffers();
}

TerrainData* TerrainPatchRenderer::GetTerrainData() const { return m_Terrain.Get(); }

void TerrainPatchRenderer::BuildNodes() {
    m_Nodes.clear();
    TerrainData* terrain = GetTerrainData();
    const Heightmap* heightmap = terrain != nullptr ? &terrain->GetHeightmap() : nullptr;
    m_NeighbourRecord.heightmap = heightmap;
    // An asset without samples has no patches to draw.
    if (heightmap == nullptr || heightmap->GetHeights().empty()) {
        m_Levels = 0;
        return;
    }
    m_Scale = heightmap->GetScale();
    m_Levels = heightmap->GetLevels();
    // The root is the last node, so its index plus one is the count. With 2 levels that is 16 + 4
    // + 1 = 21 nodes and the root at 20.
    m_Nodes.assign(size_t(heightmap->GetPatchArrayIndex(0, 0, m_Levels)) + 1, PatchNode());
    for (int level = 0; level <= m_Levels; ++level) {
        // Patches along one side: with 2 levels, 4 at level 0, 2 at level 1 and 1 at the root.
        const int side = 1 << (m_Levels - level);
        for (int z = 0; z < side; ++z)
            for (int x = 0; x < side; ++x) {
                PatchNode& node = NodeAt(x, z, level);
                node.x = x, node.z = z, node.level = level;
                node.error = heightmap->GetPatchError(x, z, level);
                node.lodBounds = heightmap->GetPatchBounds(x, z, level);
                // Level bounds are moved into world space to be measured against the camera. The
                // `bounds` used for drawing stay local, as the renderer's matrix moves those.
                node.lodBounds.m_Center += m_Position;
            }
    }
}

// Levels lie one after another from the finest, each row by row. With 2 levels, node (1, 1) of
// level 1 is 16 + 1 + 1 * 2 = 19. The coordinates are not checked.
PatchNode& TerrainPatchRenderer::NodeAt(int x, int z, int level) {
    int index = 0;
    for (int i = 0; i < level; ++i) index += 1 << (2 * (m_Levels - i));
    return m_Nodes[size_t(index + x + z * (1 << (m_Levels - level)))];
}

// Finds a patch by coordinates that may lie one step outside this terrain, following the link on
// that side. On a level with 4 patches a side, x = -1 becomes x = 3 of the -x neighbour. The
// result names the owning renderer too, since the node's coordinates count within that one.
TerrainPatchRenderer::Found TerrainPatchRenderer::Find(int x, int z, int level) {
    using namespace ORVEX_FILE_ID;
    if (level < 0) return {};
    TerrainPatchRenderer* renderer = this;
    for (int hop = 0; renderer != nullptr && hop < kMaxNeighbourHops; ++hop) {
        // A terrain with fewer levels has no patch of this size.
        if (renderer->m_Nodes.empty() || renderer->m_Levels < level) return {};
        const int n = 1 << (renderer->m_Levels - level);
        if (x >= 0 && x < n && z >= 0 && z < n) return {renderer, &renderer->NodeAt(x, z, level)};
        if (x == -1) {
            renderer = renderer->m_Neighbours[kMinusX], x = n - 1;
        } else if (x == n) {
            renderer = renderer->m_Neighbours[kPlusX], x = 0;
        } else if (z == n) {
            renderer = renderer->m_Neighbours[kPlusZ], z = 0;
        } else if (z == -1) {
            renderer = renderer->m_Neighbours[kMinusZ], z = n - 1;
        } else {
            return {};
        }
    }
    return {};
}

TerrainPatchRenderer::Found TerrainPatchRenderer::FindSameLevelNeighbour(const PatchNode& node, int direction) {
    // The order also numbers the bits of the stitch mask: -x, +x, +z, -z. SetNeighbours keeps its
    // links in a different order, so the two indices must not be mixed.
    static constexpr int kStep[4][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    return Find(node.x + kStep[direction][0], node.z + kStep[direction][1], node.level);
}

// Sets a node and all below it. The children of (3, 1) are (6, 2), (7, 2), (6, 3) and (7, 3) one
// level down.
void TerrainPatchRenderer::SetSubtree(PatchNode& node, int32_t state) {
    node.state = state;
    if (node.level == 0) return;
    for (int i = 0; i < 4; ++i) SetSubtree(NodeAt(2 * node.x + (i & 1), 2 * node.z + (i >> 1), node.level - 1), state);
}

void TerrainPatchRenderer::SetDrawn(PatchNode& node) {
    const float distanceSqr = SqrDistancePointAABB(m_CameraPosition, node.lodBounds);
    node.flags = uint8_t((node.flags & ~kPatchNear) | (distanceSqr < m_BasemapDistanceSqr ? kPatchNear : 0));
    // Hides the node along with everything below it, so its own state has to be set afterwards.
    SetSubtree(node, kPatchHidden);
    node.state = kPatchDrawn;
}

void TerrainPatchRenderer::SelectLevels(const Camera& camera, int finestLevel, float pixelError, float basemapDistance) {
    // Kept within the tree, so SelectNode stops at level 0 at the latest and does not ask for
    // children there.
    m_FinestLevel = std::clamp(finestLevel, 0, m_Levels);
    const float nearClip = camera.GetNear();
    const float halfFov = camera.GetFov() * float(M_PI / 180.0) * 0.5f;
    const float height = camera.GetScreenViewportRect(false).height;
    // The near distance cancels out, leaving height / (2 * pixelError * tan(halfFov)). With a 90
    // degree view, 1000 pixels and an error of 5 the factor is 100, so a patch with error 2 splits
    // when nearer than 200 units.
    m_DistanceFactor = nearClip / std::fabs(nearClip * std::tan(halfFov)) / (2.0f * pixelError / height);
    m_BasemapDistanceSqr = basemapDistance * basemapDistance;
    m_CameraPosition = camera.GetPosition();
    if (!m_Nodes.empty()) SelectNode(Root());
}

void TerrainPatchRenderer::SelectNode(PatchNode& node) {
    const float distanceSqr = SqrDistancePointAABB(m_CameraPosition, node.lodBounds);
    const float limit = node.error * m_DistanceFactor;
    // Compared as squares to save the root. An infinite error gives an infinite limit, so such a
    // patch splits down to the finest level allowed.
    if (distanceSqr > limit * limit || node.level == m_FinestLevel) {
        SetDrawn(node);
        return;
    }
    node.state = kPatchSplit;
    for (int i = 0; i < 4; ++i) SelectNode(NodeAt(2 * node.x + (i & 1), 2 * node.z + (i >> 1), node.level - 1));
}

// Needs the levels and links of the adjoining terrains in place, since it reads and splits their
// patches too.
void TerrainPatchRenderer::RestrictLevelDifference() {
    if (!m_Nodes.empty()) StitchWalk(Root());
}

void TerrainPatchRenderer::StitchWalk(PatchNode& node) {
    if (node.state == kPatchHidden) return;
    if (node.state == kPatchDrawn) {
        StitchNeighbours(node);
        return;
    }
    for (int i = 0; i < 4; ++i) StitchWalk(NodeAt(2 * node.x + (i & 1), 2 * node.z + (i >> 1), node.level - 1));
}

// Keeps adjoining drawn patches within one level. A hidden neighbour lies under a coarser drawn
// patch. If its parent is drawn, the difference is one and is left to the index stitching; if the
// parent is hidden too, the difference is larger and the parent is forced into view.
void TerrainPatchRenderer::StitchNeighbours(PatchNode& node) {
    for (int direction = 0; direction < 4; ++direction) {
        const Found neighbour = FindSameLevelNeighbour(node, direction);
        if (neighbour.node == nullptr || neighbour.node->state != kPatchHidden || neighbour.node == &neighbour.renderer->Root())
            continue;
        TerrainPatchRenderer& owner = *neighbour.renderer;
        // Asked of the owner, because the neighbour may lie in another terrain. The root was ruled
        // out above, as it has no parent.
        PatchNode* parent = owner.Find(neighbour.node->x / 2, neighbour.node->z / 2, neighbour.node->level + 1).node;
        if (parent != nullptr && parent->state == kPatchHidden) owner.ForceSplit(*parent);
    }
}

// Brings `node` into view by splitting its parent. For a level 1 node under a drawn level 2 patch,
// that patch is replaced by its four level 1 children.
void TerrainPatchRenderer::ForceSplit(PatchNode& node) {
    PatchNode* parent = node.level < m_Levels ? &NodeAt(node.x / 2, node.z / 2, node.level + 1) : nullptr;
    if (parent == nullptr) return;
    // The drawn patch may be further up, so the split begins there and works down one level at a
    // time.
    if (parent->state == kPatchHidden) ForceSplit(*parent);
    if (parent->state != kPatchDrawn) return;
    PatchNode* children[4];
    for (int i = 0; i < 4; ++i) {
        children[i] = &NodeAt(2 * parent->x + (i & 1), 2 * parent->z + (i >> 1), parent->level - 1);
        SetDrawn(*children[i]);
    }
    // The new, finer patches may now be more than one level away from their own neighbours, so the
    // splitting spreads outward as far as needed.
    for (PatchNode* child : children) StitchNeighbours(*child);
    parent->state = kPatchSplit;
}

// A set bit means no coarser patch on that side: the neighbour is as fine, finer or absent. If
// only the +x side is coarser, the mask is 1 + 4 + 8 = 13.
int TerrainPatchRenderer::ComputeStitchMask(const PatchNode& node) {
    int mask = 0;
    for (int direction = 0; direction < 4; ++direction) {
        const Found neighbour = FindSameLevelNeighbour(node, direction);
        if (neighbour.node == nullptr || neighbour.node->state != kPatchHidden) mask |= 1 << direction;
    }
    return mask;
}

void TerrainPatchRenderer::SetNeighbours(TerrainPatchRenderer* plusZ, TerrainPatchRenderer* plusX,
                                         TerrainPatchRenderer* minusZ, TerrainPatchRenderer* minusX) {
    TerrainPatchRenderer* links[4] = {plusZ, plusX, minusZ, minusX};
    TerrainData* terrain = GetTerrainData();
    m_NeighbourRecord.heightmap = terrain != nullptr ? &terrain->GetHeightmap() : nullptr;
    // Must run while m_Neighbours still holds the old links, as it uses them to leave their lists.
    Unlink();
    for (int side = 0; side < 4; ++side) {
        TerrainPatchRenderer* neighbour = links[side];
        m_Neighbours[side] = neighbour;
        m_NeighbourRecord.links[side] = neighbour != nullptr ? &neighbour->m_NeighbourRecord : nullptr;
        // A neighbour linked on two sides is told once. The list lets its destructor clear the
        // links here.
        if (neighbour != nullptr && std::find(neighbour->m_Linkers.begin(), neighbour->m_Linkers.end(), this) == neighbour->m_Linkers.end())
            neighbour->m_Linkers.push_back(this);
    }
}

// Leaves the linker lists of the renderers this one names.
void TerrainPatchRenderer::Unlink() {
    for (TerrainPatchRenderer* neighbour : m_Neighbours)
        if (neighbour != nullptr) std::erase(neighbour->m_Linkers, this);
}

void TerrainPatchRenderer::CollectRenderers(Camera* camera, int layer, bool castShadows, PPtr<Material> materialTemplate) {
    m_Camera = camera;
    m_Layer = layer;
    m_CastShadows = castShadows;
    // The materials are fetched before the walk, since Submit uses them for each drawn patch.
    m_SplatPassMaterials = m_SplatMaterials->GetSplatMaterials(materialTemplate, m_SplatPassCount);
    m_BasemapMaterial = m_SplatMaterials->GetBasemapMaterial(materialTemplate);
    if (!m_Nodes.empty()) CollectNode(Root());
}

// Compares each node's state with that of the last collect to decide which buffers to release,
// keep or rebuild.
void TerrainPatchRenderer::CollectNode(PatchNode& node) {
    switch (node.state) {
        case kPatchDrawn: {
            const int mask = ComputeStitchMask(node);
            if (node.previousState != kPatchDrawn) {
                ReleaseNodeBuffer(node);
                if (TerrainData* terrain = GetTerrainData()) node.bounds = terrain->GetHeightmap().GetPatchBounds(node.x, node.z, node.level);
                // Set after ReleaseNodeBuffer, which clears both flags when it gives a buffer
                // back.
                node.flags |= kPatchRebuildVertices | kPatchRebuildIndices;
                node.stitchMask = mask;
            } else if (std::isinf(node.error) && node.error > 0) {
                // A patch with infinite error gets its vertices rebuilt on every collect, even
                // when its neighbours stay the same.
                node.flags |= kPatchRebuildVertices;
                if (mask != node.stitchMask) {
                    node.flags |= kPatchRebuildVertices | kPatchRebuildIndices;
                    node.stitchMask = mask;
                }
            } else if (mask != node.stitchMask) {
                // Normally the mask affects only the triangles along the edges, so the vertices
                // are kept.
                node.flags |= kPatchRebuildIndices;
                node.stitchMask = mask;
            }
            Submit(node);
            // The walk stops at a drawn patch, so buffers held further down from the last collect
            // must be released here.
            if (node.previousState == kPatchSplit) HideBelow(node);
            break;
        }
        case kPatchSplit:
            if (node.previousState == kPatchDrawn) ReleaseNodeBuffer(node);
            for (int i = 0; i < 4; ++i) CollectNode(NodeAt(2 * node.x + (i & 1), 2 * node.z + (i >> 1), node.level - 1));
            break;
        default:
            if (node.previousState == kPatchDrawn) ReleaseNodeBuffer(node);
            if (node.previousState == kPatchSplit) HideBelow(node);
            break;
    }
    // Recorded last, once the comparisons above are done.
    node.previousState = node.state;
}

// Releases the buffers of patches that were drawn below `node` and marks them hidden. It follows
// the previous states, because the current ones have already been overwritten.
void TerrainPatchRenderer::HideBelow(PatchNode& node) {
    if (node.level == 0) return;
    for (int i = 0; i < 4; ++i) {
        PatchNode& child = NodeAt(2 * node.x + (i & 1), 2 * node.z + (i >> 1), node.level - 1);
        if (child.previousState == kPatchDrawn) ReleaseNodeBuffer(child);
        if (child.previousState == kPatchSplit) HideBelow(child);
        child.previousState = kPatchHidden;
    }
}

void TerrainPatchRenderer::ReleaseNodeBuffer(PatchNode& node) {
    if (node.buffer == nullptr) return;
    // Kept for the next patch that needs a buffer instead of being deleted, since patches come and
    // go as the camera moves.
    m_FreeBuffers.push_back(node.buffer);
    node.buffer = nullptr;
    node.flags &= uint8_t(~(kPatchRebuildVertices | kPatchRebuildIndices));
}

// A near patch gets one renderer for each splat pass, so 3 passes give 3 draws of the same
// geometry; a far one gets a single renderer with the base map.
void TerrainPatchRenderer::Submit(PatchNode& node) {
    Matrix4x4f matrix;
    matrix.SetTranslate(m_Position);
    auto add = [&](Material* material) {
        if (material == nullptr) return;
        std::unique_ptr<QuadTreeNodeRenderer> renderer(new QuadTreeNodeRenderer(this, &node));
        renderer->IntermediateRenderer::Initialize(matrix, node.bounds, material, m_Layer, m_CastShadows, true);
        renderer->SetLightmapIndexChecked(m_LightmapIndex);
        // Noted before the move below, which hands ownership to the queue and empties the local
        // pointer.
        m_Issued.push_back(renderer.get());
        (m_Camera != nullptr ? GetCameraIntermediateRenderers(*m_Camera) : GetSceneIntermediateRenderers()).Add(std::move(renderer));
    };
    if ((node.flags & kPatchNear) != 0) {
        for (int pass = 0; pass < m_SplatPassCount; ++pass) add(m_SplatPassMaterials[pass]);
    } else {
        add(m_BasemapMaterial);
    }
}

// Buffers are filled at the first draw of the patch. The other passes of the same patch find the
// flags cleared and reuse the data.
void TerrainPatchRenderer::DrawNode(PatchNode& node, const BaseRenderer& renderer, const ChannelBindingSet& channels) {
    TerrainData* terrain = GetTerrainData();
    if (terrain == nullptr || !IsGfxDevice()) return;
    if (node.buffer == nullptr) {
        if (!m_FreeBuffers.empty()) {
            // A reused buffer still holds another patch's data; the rebuild flags set when this
            // patch came into view have it overwritten.
            node.buffer = m_FreeBuffers.back();
            m_FreeBuffers.pop_back();
        } else {
            node.buffer = GetGfxDevice().CreateVBO();
        }
    }
    // A lost GL context took the buffer's storage with it: the patch sends its data again.
    if (node.buffer->IsVertexStorageLost()) node.flags |= kPatchRebuildVertices;
    if (node.buffer->IsIndexStorageLost()) node.flags |= kPatchRebuildIndices;
    if ((node.flags & kPatchRebuildVertices) != 0) {
        terrain->GetHeightmap().BuildPatchVertexBuffer(*node.buffer, node.draw, node.bounds, node.x, node.z, node.level,
                                                       m_NeighbourRecord);
        node.flags &= uint8_t(~kPatchRebuildVertices);
    }
    if ((node.flags & kPatchRebuildIndices) != 0) {
        Heightmap::BuildPatchIndexBuffer(*node.buffer, node.draw, node.stitchMask);
        node.flags &= uint8_t(~kPatchRebuildIndices);
    }
    ApplyRendererProperties(renderer);
    // The index offset is given in bytes: a first index of 96 with 16-bit indices starts at byte
    // 192.
    node.buffer->DrawIndexed(channels, size_t(node.draw.firstIndex) * sizeof(uint16_t), uint32_t(node.draw.indexCount),
                             node.draw.topology, uint32_t(node.draw.firstVertex), uint32_t(node.draw.vertexCount));
}

void TerrainPatchRenderer::Forget(QuadTreeNodeRenderer* renderer) {
    auto it = std::find(m_Issued.begin(), m_Issued.end(), renderer);
    if (it != m_Issued.end()) m_Issued.erase(it);
}

// Only cuts the ties; the renderers belong to the queues they were added to and are deleted there.
void TerrainPatchRenderer::OrphanIssued() {
    for (QuadTreeNodeRenderer* renderer : m_Issued) renderer->Orphan();
    m_Issued.clear();
}

void TerrainPatchRenderer::ReloadErrors() {
    TerrainData* terrain = GetTerrainData();
    // A heightmap whose pyramid changed shape needs its nodes made again, not new errors.
    if (terrain == nullptr || terrain->GetHeightmap().GetHeights().empty() || terrain->GetHeightmap().GetLevels() != m_Levels ||
        m_Nodes.empty()) {
        Rebuild();
        return;
    }
    // The new errors take effect at the next SelectLevels; states and buffers are kept.
    for (PatchNode& node : m_Nodes) node.error = terrain->GetHeightmap().GetPatchError(node.x, node.z, node.level);
}

// Buffers are released and queued renderers orphaned first, as both still refer to the nodes that
// BuildNodes throws away. The links to neighbours stay.
void TerrainPatchRenderer::Rebuild() {
    ReleaseBuffers();
    OrphanIssued();
    m_SplatMaterials = std::make_unique<SplatMaterials>(m_Terrain);
    BuildNodes();
}

void TerrainPatchRenderer::ReleaseBuffers() {
    for (PatchNode& node : m_Nodes) {
        ReleaseNodeBuffer(node);
        // ReleaseNodeBuffer clears these flags, so they are set again for a patch that stays drawn
        // to refill its next buffer.
        node.flags |= kPatchRebuildVertices | kPatchRebuildIndices;
    }
    if (IsGfxDevice())
        for (VBO* buffer : m_FreeBuffers) GetGfxDevice().DeleteVBO(buffer);
    // Without a graphics device the pointers are merely dropped.
    m_FreeBuffers.clear();
}
