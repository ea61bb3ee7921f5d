/*
 * Queues renderers for a single frame and draws their meshes. AddMeshIntermediateRenderer builds
 * one and hands it to a camera's list or the scene's, which owns it from then on. A list with
 * content stands in s_Holding, and through that ClearAllIntermediateRendererLists empties the
 * lists at the end of the frame. Renderers that no list owns leave their address in s_FreedHeld
 * when they die, so a cull can tell by its mark which ones went.
 */
#include "Runtime/Camera/IntermediateRenderer.h"

#include <algorithm>
#include <vector>

#include "Runtime/Camera/Camera.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Core/Math/AABBUtility.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshRenderer.h"

namespace { namespace ORVEX_FILE_ID {

// The lists that hold renderers now: each camera's and the scene's. A camera that does not render
// in a frame (disabled, or of no view) would otherwise keep what was queued for it.
std::vector<IntermediateRendererList*> s_Holding;
// The held renderers gone since the frame began, in order.
std::vector<const BaseRenderer*> s_FreedHeld;

}}  // namespace ::ORVEX_FILE_ID

IntermediateRenderer::~IntermediateRenderer() {
    if (!m_ListOwned) ORVEX_FILE_ID::s_FreedHeld.push_back(this);
}

void IntermediateRenderer::Initialize(const Matrix4x4f& matrix, const AABB& localBounds, PPtr<Material> material,
                                      int layer, bool castShadows, bool receiveShadows) {
    m_Material = material;
    // A layer outside 0 to 31 becomes 0, so 32 turns into 0. Light selection shifts 1u by the
    // layer, which is undefined from 32 on.
    m_Layer = layer >= 0 && layer < 32 ? layer : 0;
    m_CastShadows = castShadows;
    m_ReceiveShadows = receiveShadows;
    m_WorldMatrix = matrix;
    float scale = 1.0f;
    m_TransformType = ClassifyTransformScale(matrix, scale, 0.00001f);
    m_InverseScale = scale != 0.0f ? 1.0f / scale : 1.0f;
    m_LocalAABB = localBounds;
    TransformAABB(localBounds, matrix, m_WorldAABB);
    RendererBecameVisible();
    m_TransformDirty = m_BoundsDirty = false;
}

void IntermediateRenderer::SetCustomProperties(const MaterialPropertyBlock& properties) {
    m_OwnedProperties = std::make_unique<MaterialPropertyBlock>(properties);
    // The assignment above freed any earlier copy, so this pointer has to follow to the new one.
    m_CustomProperties = m_OwnedProperties.get();
    ComputeCustomPropertiesHash();
}

void MeshIntermediateRenderer::Initialize(const Matrix4x4f& matrix, Mesh* mesh, PPtr<Material> material, int layer,
                                          bool castShadows, bool receiveShadows, int subMeshIndex) {
    m_Mesh = mesh;
    const int subMeshes = mesh != nullptr ? int(mesh->GetSubMeshCount()) : 0;
    // With three submeshes, 2 stays 2 but 3 falls back to 0. A null mesh counts as having none.
    m_SubMeshIndex = subMeshIndex >= 0 && subMeshIndex < subMeshes ? subMeshIndex : 0;
    const AABB bounds = mesh != nullptr ? mesh->GetBounds() : AABB();
    IntermediateRenderer::Initialize(matrix, bounds, material, layer, castShadows, receiveShadows);
}

void MeshIntermediateRenderer::Render(int, const ChannelBindingSet& channels) {
    Mesh* mesh = m_Mesh.Get();
    if (mesh == nullptr) return;
    VBO* vbo = mesh->GetSharedVBO(channels.usedSources);
    if (vbo == nullptr) return;
    ApplyRendererProperties(*this);
    DrawMeshSubset(*vbo, *mesh, m_SubMeshIndex, channels);
}

void IntermediateRendererList::Add(std::unique_ptr<IntermediateRenderer> renderer) {
    RendererSceneNode node;
    node.layer = uint32_t(renderer->GetLayer());
    // Tells the destructor to leave s_FreedHeld alone when the list deletes the renderer.
    renderer->m_ListOwned = true;
    node.renderer = renderer.release();
    // Only the step from empty to filled enters the list, so it stands in s_Holding once however
    // many renderers follow.
    if (m_Nodes.empty()) ORVEX_FILE_ID::s_Holding.push_back(this);
    m_Nodes.push_back(node);
    // Kept parallel to m_Nodes by index. Layer and bounds are copies, so initialising the renderer
    // again later does not change what culling sees.
    m_Bounds.push_back(node.renderer->GetWorldAABB());
}

void IntermediateRendererList::Clear() {
    // An empty list is not in s_Holding, and erasing the end iterator below would be undefined.
    if (m_Nodes.empty()) return;
    for (RendererSceneNode& node : m_Nodes) delete node.renderer;
    m_Nodes.clear();
    m_Bounds.clear();
    std::vector<IntermediateRendererList*>& holding = ORVEX_FILE_ID::s_Holding;
    holding.erase(std::find(holding.begin(), holding.end(), this));
}

void ClearAllIntermediateRendererLists() {
    // Clear takes its list out of this vector, which would invalidate an iterator; going by back()
    // ends when no list is left.
    std::vector<IntermediateRendererList*>& holding = ORVEX_FILE_ID::s_Holding;
    while (!holding.empty()) holding.back()->Clear();
    // Between frames no cull holds a mark.
    ORVEX_FILE_ID::s_FreedHeld.clear();
}

size_t GetHeldIntermediateRenderersFreedMark() { return ORVEX_FILE_ID::s_FreedHeld.size(); }

bool IsHeldIntermediateRendererFreedSince(size_t mark, const BaseRenderer* renderer) {
    const std::vector<const BaseRenderer*>& freed = ORVEX_FILE_ID::s_FreedHeld;
    // A mark is an earlier length of a vector that only grows until the frame ends. With mark 2
    // and five entries, entries 2 to 4 are searched, by address alone.
    return mark < freed.size() &&
           std::find(freed.begin() + std::ptrdiff_t(mark), freed.end(), renderer) != freed.end();
}

MeshIntermediateRenderer* AddMeshIntermediateRenderer(const Matrix4x4f& matrix, Mesh* mesh, PPtr<Material> material,
                                                      int layer, bool castShadows, bool receiveShadows,
                                                      int subMeshIndex, Camera* camera) {
    auto renderer = std::make_unique<MeshIntermediateRenderer>();
    renderer->Initialize(matrix, mesh, material, layer, castShadows, receiveShadows, subMeshIndex);
    // Taken before the move empties the unique_ptr. The pointer is good until the list is cleared,
    // which deletes the renderer.
    MeshIntermediateRenderer* added = renderer.get();
    (camera != nullptr ? GetCameraIntermediateRenderers(*camera) : GetSceneIntermediateRenderers()).Add(std::move(renderer));
    return added;
}

IntermediateRendererList& GetSceneIntermediateRenderers() {
    static IntermediateRendererList list;
    return list;
}

IntermediateRendererList& GetCameraIntermediateRenderers(Camera& camera) { return camera.GetIntermediateRenderers(); }
