/*
 * Draws a mesh for a game object, singly, from a stored draw record or in batches. The reference
 * is resolved into m_CachedMesh, and messages from that mesh and from the transform set the flags
 * m_RescalePending and m_MeshChanged. GetMeshToDraw consumes those flags: under a non-uniform
 * scale it builds or refreshes a private, already scaled copy, otherwise it returns the shared
 * mesh. Changes to the mesh, scale or subsets must invalidate the draw records, since these hold
 * raw buffer pointers and ranges. RenderMultiple cuts its instances into runs, batches each run
 * where it can and draws the rest one by one.
 */
#include "Runtime/Graphics/MeshRenderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/DrawRecord.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Graphics/BatchRenderer.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Serialize/BuildSettings.h"
#include "Runtime/Shaders/MaterialPropertyBlock.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kHideAndDontSave = 13;
constexpr int kTransformScaleChanged = 8;
constexpr float kScaleMatrixTolerance = 1e-5f;
constexpr uint32_t kDynamicBatchVertexLimit = 65536;
constexpr uint32_t kDynamicBatchIndexLimit = 32000;
constexpr uint32_t kDynamicBatchSubmeshVertices = 300;
constexpr uint32_t kDynamicBatchSubmeshElements = 900;

MeshRenderer& Receiver(void* receiver) { return *static_cast<MeshRenderer*>(receiver); }
void HandleTransformChanged(void* r, int, MessageData& data) { Receiver(r).OnTransformChanged(int(data.data)); }
// The renderer also hears of its private copy, whose changes are its own: only the copy's deletion
// matters.
void HandleMeshBounds(void* r, int, MessageData& data) {
    // Reacting to the private copy here would drop draw records because of the renderer's own
    // work.
    if (!Receiver(r).IsPrivateCopy(data.GetObject())) Receiver(r).OnMeshBoundsChanged();
}
// Passes the mesh on, because OnMeshDeleted treats the copy and the shared mesh differently.
void HandleMeshDelete(void* r, int, MessageData& data) { Receiver(r).OnMeshDeleted(data.GetObject()); }
// Without the test, refreshing the copy could set the rescale flags again and make the next draw
// refresh it once more.
void HandleMeshChanged(void* r, int, MessageData& data) {
    if (!Receiver(r).IsPrivateCopy(data.GetObject())) Receiver(r).OnMeshChanged();
}

// Absolute tolerance per entry, so rounding noise in the split matrix does not rebuild the copy.
bool SameScale(const Matrix4x4f& a, const Matrix4x4f& b) {
    for (int i = 0; i < 16; ++i)
        if (std::fabs(a[i] - b[i]) >= kScaleMatrixTolerance) return false;
    return true;
}

// The budget after adding a submesh to a batch that holds `budget` indices.
uint32_t AddToBudget(uint32_t budget, const SubMesh& subMesh) {
    // The increase depends on what the batch already holds, so members must be added in order with
    // the running budget.
    return budget + GfxDevice::GetBatchedIndexCount(budget, subMesh.indexCount, subMesh.topology);
}

// A member whose vertices need no move: drawn where they are, in the chunk's own layout.
bool IsIdentityInChunkLayout(const Matrix4x4f& matrix, const Mesh& mesh, uint32_t channelMask) {
    // Compares exactly: a matrix off by any rounding takes the ordinary transforming path.
    const Matrix4x4f identity;
    for (int i = 0; i < 16; ++i)
        if (matrix[i] != identity[i]) return false;
    return IsStreamZeroInChunkLayout(mesh.GetVertexData(), channelMask);
}

// What RenderMultiple notes of one instance.
struct RunMember {
    Mesh* mesh = nullptr;
    VBO* vbo = nullptr;
    const SubMesh* subMesh = nullptr;
    int staticKey = 0;
    uint32_t channels = 0;
    bool ok = false;
};

// Leaves ok false when the mesh, its buffer or its sub-mesh is missing. It is more than a query,
// since GetMeshToDraw may refresh the scaled copy. The cast requires that the instance's renderer
// is a MeshRenderer.
RunMember Inspect(const BatchInstance& instance, uint32_t passMask) {
    RunMember member;
    MeshRenderer& renderer = static_cast<MeshRenderer&>(*instance.renderer);
    member.mesh = renderer.GetMeshToDraw();
    if (member.mesh == nullptr) return member;
    member.vbo = member.mesh->GetSharedVBO(passMask);
    member.subMesh = GetSubMeshForSubset(*member.mesh, instance.subsetIndex);
    // Zero means the renderer is not part of a static batch.
    member.staticKey = renderer.GetStaticBatchKey();
    member.channels = member.mesh->GetAvailableChannels() & passMask;
    member.ok = member.vbo != nullptr && member.subMesh != nullptr;
    return member;
}

// Draws the run with the first member's properties and sets inverse scale and world matrix anew
// for each draw. Members without a mesh or buffer are skipped.
void DrawOneByOne(const BatchInstance* instances, size_t count, const ChannelBindingSet& channels, float inverseScale) {
    GfxDevice& device = GetGfxDevice();
    for (size_t i = 0; i < count; ++i) {
        const BatchInstance& instance = instances[i];
        MeshRenderer& renderer = static_cast<MeshRenderer&>(*instance.renderer);
        Mesh* mesh = renderer.GetMeshToDraw();
        VBO* vbo = mesh != nullptr ? mesh->GetSharedVBO(channels.usedSources) : nullptr;
        if (vbo == nullptr) continue;
        ApplyRendererProperties(*instances[0].renderer);
        device.SetInverseScale(inverseScale);
        device.SetWorldMatrixAndTransformType(instance.worldMatrix.m_Data, instance.transformType);
        DrawMeshSubset(*vbo, *mesh, instance.subsetIndex, channels);
    }
}

}}  // namespace ::ORVEX_FILE_ID

// Helpers

const SubMesh* GetSubMeshForSubset(const Mesh& mesh, int subsetIndex) {
    const size_t count = mesh.GetSubMeshCount();
    if (count == 0) return nullptr;
    // Clamps to the last sub-mesh. With three sub-meshes, 5 gives sub-mesh 2, and so does -1,
    // because the unsigned cast turns it into a huge number first.
    return &mesh.GetSubMesh(std::min(static_cast<size_t>(static_cast<unsigned>(subsetIndex)), count - 1));
}

void DrawMeshSubset(VBO& vbo, const Mesh& mesh, int subsetIndex, const ChannelBindingSet& channels) {
    const SubMesh* subMesh = GetSubMeshForSubset(mesh, subsetIndex);
    if (subMesh == nullptr) return;
    vbo.DrawIndexed(channels, subMesh->firstByte, subMesh->indexCount, subMesh->topology, subMesh->firstVertex,
                    subMesh->vertexCount);
}

// The record is a short cut past GetMeshToDraw and the buffer lookup. A missing or outdated one
// takes the full Render and is then forgotten, so stale pointers are not used.
void RenderSubset(BaseRenderer& renderer, const DrawRecord* record, int subsetIndex, const ChannelBindingSet& channels) {
    if (record == nullptr || !IsDrawRecordCurrent(*record, subsetIndex, channels.usedSources)) {
        renderer.Render(subsetIndex, channels);
        renderer.ForgetDrawRecord();
        return;
    }
    if (record->properties != nullptr) ApplyPropertyBlock(*record->properties);
    record->vbo->DrawIndexed(channels, record->firstByte, record->indexCount, record->topology, record->firstVertex,
                             record->vertexCount);
}

void ApplyRendererProperties(const BaseRenderer& renderer) {
    if (const MaterialPropertyBlock* block = renderer.GetCustomProperties()) ApplyPropertyBlock(*block);
}

void ApplyPropertyBlock(const MaterialPropertyBlock& block) {
    dynamic_array<PerObjectProperty> properties(kMemTempAlloc);
    for (const MaterialPropertyBlock::Property& property : block.GetProperties())
        properties.push_back(PerObjectProperty{property.name, property.rows, 0, property.textureDimension, 0, 0,
                                               int32_t(property.offset)});
    const dynamic_array<float>& values = block.GetValues();
    // The floats are handed over bit for bit as 32-bit words. The property offsets are passed on
    // unchanged, so the value array has to go along whole and in its own order.
    GetGfxDevice().SetPerObjectProperties(properties.data(), properties.size(),
                                          reinterpret_cast<const uint32_t*>(values.data()), values.size());
}

bool CanDynamicBatchMesh(const Mesh& mesh, uint32_t passChannelMask, uint32_t vertexCount) {
    using namespace ORVEX_FILE_ID;
    // The batch reads both vertices and indices in memory; an unreadable mesh may have let its
    // vertices go to the GPU.
    if (mesh.GetStreamCompression() != 0 || mesh.GetIndexBuffer().empty() || mesh.GetVertexData().GetDataPtr() == nullptr ||
        vertexCount > kDynamicBatchSubmeshVertices)
        return false;
    // Weighs vertices by the channels the pass reads: 300 vertices with 3 channels give 900 and
    // pass, while with 4 channels the most is 225 vertices.
    return vertexCount * uint32_t(std::popcount(passChannelMask)) <= kDynamicBatchSubmeshElements;
}

// The component

MeshRenderer::MeshRenderer(MemoryLabel label)
    : Renderer(kRendererKindMesh, label), m_MeshNode(this), m_ScaledMeshNode(this) {}

MeshRenderer::~MeshRenderer() {
    FreeScaledMesh();
    m_MeshNode.Clear();
}

void MeshRenderer::FinishLoad(int awakeMode) {
    Renderer::FinishLoad(awakeMode);
    UpdateCachedMesh();
}

void MeshRenderer::Deactivate(int operation) {
    Renderer::Deactivate(operation);
    // The copy is a full mesh of its own and is not kept while the renderer is inactive.
    FreeScaledMesh();
}

void MeshRenderer::SetSubsetIndex(int index, int subset) {
    Renderer::SetSubsetIndex(index, subset);
    // GetMeshToDraw does not rescale once subset indices exist but would still return an existing
    // copy, so a copy made earlier has to go.
    FreeScaledMesh();
}

void MeshRenderer::SetSharedMesh(PPtr<Mesh> mesh) {
    m_MeshReference = mesh;
    UpdateCachedMesh();
}

// Brings the cached pointer, the message link and the flags in line with the reference. Does
// nothing when the reference resolves to the mesh already cached.
void MeshRenderer::UpdateCachedMesh() {
    Mesh* mesh = m_MeshReference.Get();
    if (mesh == m_CachedMesh) return;
    InvalidateDrawRecords();
    // Subset indices refer to the previous mesh's sub-meshes. On a first assignment there is no
    // previous mesh, and indices that were loaded with the renderer survive.
    if (m_CachedMesh != nullptr) ClearSubsetIndices();
    m_RescalePending = true;
    // Forces a private copy to be refilled from the new mesh even when the scale is the same.
    m_MeshChanged = true;
    m_CachedMesh = mesh;
    TransformChanged();
    // Leaves the old mesh's list of users before joining the new one, so change messages come from
    // the current mesh.
    m_MeshNode.Clear();
    if (mesh != nullptr) m_MeshNode.SetTarget(&mesh->GetObjectUsers());
}

bool MeshRenderer::IsPrivateCopy(const Object* mesh) const {
    return m_ScaledMesh != nullptr && mesh == m_ScaledMesh->mesh;
}

// Destroys the private copy and its record, if there are any. It also clears m_RescalePending, so
// code that wants another copy must set the flag after this call.
void MeshRenderer::FreeScaledMesh() {
    InvalidateDrawRecords();
    if (m_ScaledMesh != nullptr) {
        // Unlinked before the copy is destroyed; otherwise its deletion message would reach
        // OnMeshDeleted, which deletes the same record.
        m_ScaledMeshNode.Clear();
        // Looked up by ID rather than through the stored pointer, so a copy that no longer exists
        // is not destroyed twice.
        if (Object* copy = Object::IDToPointer(m_ScaledMesh->meshID)) Object::DestroySingleObject(copy);
        delete m_ScaledMesh;
        m_ScaledMesh = nullptr;
    }
    m_RescalePending = false;
}

// Returns null without a cached mesh, otherwise the shared mesh or the private scaled copy. The
// splitting of the matrix runs just when a rescale is pending and there are no subset indices;
// other calls repeat the last answer.
Mesh* MeshRenderer::GetMeshToDraw() {
    using namespace ORVEX_FILE_ID;
    if (m_CachedMesh == nullptr) return nullptr;
    if (!m_RescalePending || !GetSubsetIndices().empty())
        return m_ScaledMesh != nullptr ? m_ScaledMesh->mesh : m_CachedMesh;
    m_RescalePending = false;
    Matrix4x4f world, scale;
    float uniformScale = 1.0f;
    // The low two bits hold the kind of scale. Scale (2, 2, 2) keeps the shared mesh, whereas (1,
    // 2, 1) leads to a copy with y doubled.
    const int kind = GetTransformForBounds().SplitWorldMatrix(world, scale, uniformScale) & 3;
    // A copy also needs the vertices in memory; without them the shared mesh is drawn.
    if (kind != kScaleNonUniform || m_CachedMesh->GetVertexData().GetDataPtr() == nullptr) {
        FreeScaledMesh();
        m_MeshChanged = false;
        return m_CachedMesh;
    }
    // A scale message may arrive although the scale ends up the same. The existing copy is then
    // reused unless the source mesh has changed too.
    if (m_ScaledMesh != nullptr && SameScale(m_ScaledMesh->scale, scale) && !m_MeshChanged) return m_ScaledMesh->mesh;
    if (m_ScaledMesh == nullptr) {
        Mesh* copy = static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemGeometry, kCreateDefault));
        copy->Reset();
        copy->FinishLoad(kAwakeFromInstantiate);
        copy->SetHideFlags(kHideAndDontSave);
        // The ID is stored beside the pointer for the lookup in FreeScaledMesh.
        m_ScaledMesh = new ScaledMeshRecord{scale, copy, copy->GetInstanceID()};
        // Linked so that the renderer learns when something else destroys the copy.
        m_ScaledMeshNode.SetTarget(&copy->GetObjectUsers());
    }
    m_MeshChanged = false;
    m_ScaledMesh->scale = scale;
    // Refills the copy in place, so an existing one is reused for a new scale instead of being
    // destroyed and made again.
    Mesh::CopyTransformed(*m_ScaledMesh->mesh, *m_CachedMesh, scale);
    return m_ScaledMesh->mesh;
}

// Without subset indices the bounds are those of the whole mesh. With them, they enclose the
// sub-meshes the materials select, since the mesh may hold other renderers' geometry as well. The
// shared mesh is used here, never the scaled copy.
void MeshRenderer::UpdateLocalAABB() {
    if (m_CachedMesh == nullptr) {
        m_LocalAABB = AABB(Vector3f(0, 0, 0), Vector3f(0, 0, 0));
        return;
    }
    if (GetSubsetIndices().empty()) {
        m_LocalAABB = m_CachedMesh->GetBounds();
        return;
    }
    // Starting from inverted infinities lets the first box replace both corners, and leaves
    // minimum above maximum when no box was added.
    const float inf = std::numeric_limits<float>::infinity();
    Vector3f minimum(inf, inf, inf), maximum(-inf, -inf, -inf);
    for (int material = 0; material < GetMaterialCount(); ++material) {
        const SubMesh* subMesh = GetSubMeshForSubset(*m_CachedMesh, GetSubsetIndex(material));
        if (subMesh == nullptr) continue;
        const AABB& bounds = subMesh->localAABB;
        minimum = Vector3f(std::min(minimum.x, bounds.m_Center.x - bounds.m_Extent.x),
                           std::min(minimum.y, bounds.m_Center.y - bounds.m_Extent.y),
                           std::min(minimum.z, bounds.m_Center.z - bounds.m_Extent.z));
        maximum = Vector3f(std::max(maximum.x, bounds.m_Center.x + bounds.m_Extent.x),
                           std::max(maximum.y, bounds.m_Center.y + bounds.m_Extent.y),
                           std::max(maximum.z, bounds.m_Center.z + bounds.m_Extent.z));
    }
    // Without materials nothing is drawn and the bounds are empty.
    if (minimum.x > maximum.x) {
        m_LocalAABB = AABB(Vector3f(0, 0, 0), Vector3f(0, 0, 0));
        return;
    }
    // Corners (-1, 0, 0) and (3, 2, 2) give centre (1, 1, 1) and half size (2, 1, 1).
    m_LocalAABB = AABB((minimum + maximum) * 0.5f, (maximum - minimum) * 0.5f);
}

// Renderers with subset indices on one mesh get the same key, which lets RenderMultiple join them.
// Zero stands for no mesh or no subset indices.
int MeshRenderer::GetStaticBatchKey() const {
    return m_CachedMesh != nullptr && !GetSubsetIndices().empty() ? m_CachedMesh->GetInstanceID() : 0;
}

int MeshRenderer::GetMeshNumber() const { return m_CachedMesh != nullptr ? m_CachedMesh->GetMeshNumber() : 0; }

void MeshRenderer::OnTransformChanged(int mask) {
    // Moving or rotating leaves the scaled copy and the draw records valid; the mask is tested by
    // bit because it can combine several changes.
    if ((mask & ORVEX_FILE_ID::kTransformScaleChanged) != 0) {
        m_RescalePending = true;
        InvalidateDrawRecords();
    }
    TransformChanged();
}

void MeshRenderer::OnMeshBoundsChanged() {
    InvalidateDrawRecords();
    TransformChanged();
}

// The object is already being destroyed, so for the private copy just the record is freed. For the
// shared mesh the cached pointer is dropped, while m_MeshReference stays as it was.
void MeshRenderer::OnMeshDeleted(const Object* mesh) {
    InvalidateDrawRecords();
    if (IsPrivateCopy(mesh)) {
        // A script that lists every mesh, hidden ones too, destroyed the copy: the next draw makes
        // another.
        m_ScaledMeshNode.Clear();
        delete m_ScaledMesh;
        m_ScaledMesh = nullptr;
        m_RescalePending = true;
        return;
    }
    m_CachedMesh = nullptr;
}

void MeshRenderer::OnMeshChanged() {
    InvalidateDrawRecords();
    // Makes GetMeshToDraw refill the copy even at an unchanged scale, which a change of bounds
    // alone does not ask for.
    m_MeshChanged = true;
    m_RescalePending = true;
    TransformChanged();
}

// Draws nothing when there is no mesh or no buffer for the channels. The world matrix is expected
// to be set already.
void MeshRenderer::Render(int subsetIndex, const ChannelBindingSet& channels) {
    Mesh* mesh = GetMeshToDraw();
    if (mesh == nullptr) return;
    ApplyRendererProperties(*this);
    if (VBO* vbo = mesh->GetSharedVBO(channels.usedSources)) DrawMeshSubset(*vbo, *mesh, subsetIndex, channels);
}

void MeshRenderer::FillDrawRecord(DrawRecord& record) const {
    // Being const, this cannot refresh the scaled copy. While a rescale is pending the record
    // stays unfilled, and a full Render through GetMeshToDraw settles the copy first.
    if (m_CachedMesh == nullptr || (m_RescalePending && GetSubsetIndices().empty())) return;
    const Mesh& mesh = m_ScaledMesh != nullptr ? *m_ScaledMesh->mesh : *m_CachedMesh;
    const int subsetIndex = GetSubsetIndex(0);
    const SubMesh* subMesh = GetSubMeshForSubset(mesh, subsetIndex);
    VBO* vbo = mesh.GetCurrentVBO(record.channelsInVBO);
    if (subMesh == nullptr || vbo == nullptr) return;
    // Written after the checks have passed, so a failed attempt leaves the record's fields alone.
    record.vbo = vbo;
    record.properties = GetCustomProperties();
    record.subsetIndex = subsetIndex;
    record.firstByte = subMesh->firstByte;
    record.indexCount = subMesh->indexCount;
    record.topology = subMesh->topology;
    record.firstVertex = subMesh->firstVertex;
    record.vertexCount = subMesh->vertexCount;
    record.materialCount = GetMaterialCount();
    record.firstMaterial = record.materialCount > 0 ? GetMaterial(0).GetInstanceID() : 0;
    record.staticBatchIndex = GetStaticBatchKey();
}

// Needs at least one instance, as the first is read before the loop, and applies that one's
// properties to the whole call. Runs grow greedily from head to end: members with a static key go
// to a shared buffer batch, the others to a chunk batch if they are small enough.
void MeshRenderer::RenderMultiple(const BatchInstance* instances, size_t count, const ChannelBindingSet& channels) {
    using namespace ORVEX_FILE_ID;
    GfxDevice& device = GetGfxDevice();
    ApplyRendererProperties(*instances[0].renderer);
    // Read before any batch, because finishing a chunk batch sets the inverse scale to 1 and later
    // single draws need the original value.
    const float inverseScale = device.GetBuiltinParamValues().GetInstanceVectorParam(kShaderInstanceVecScale).w;
    const uint32_t passMask = channels.usedSources;
    const BuildSettings* build = GetBuildSettingsIfLoaded();
    // Without loaded build settings dynamic batching counts as allowed.
    const bool dynamicAllowed = build == nullptr || build->enableDynamicBatching;

    size_t head = 0;
    while (head < count) {
        const RunMember first = Inspect(instances[head], passMask);
        if (!first.ok) {
            ++head;
            continue;
        }
        const int topology = first.subMesh->topology;
        const int transformType = instances[head].transformType;
        size_t end = head + 1;
        if (first.staticKey != 0) {
            // Runs that would pass the device's staged index limit are split here.
            const uint32_t limit = uint32_t(GfxDevice::GetSharedBufferBatchIndexLimit());
            uint32_t budget = AddToBudget(0, *first.subMesh);
            while (end < count && instances[end].transformType == transformType) {
                const RunMember next = Inspect(instances[end], passMask);
                // An equal static key means the same mesh, and an equal buffer and channels let
                // one binding serve the whole run.
                if (!next.ok || next.staticKey != first.staticKey || next.subMesh->topology != topology ||
                    next.vbo != first.vbo || next.channels != first.channels || AddToBudget(budget, *next.subMesh) > limit)
                    break;
                budget = AddToBudget(budget, *next.subMesh);
                ++end;
            }
            if (end - head >= 2 && !first.mesh->GetIndexBuffer().empty() && budget <= limit &&
                device.BeginSharedBufferBatch(channels, topology)) {
                // One index array serves every member, since they share the mesh; they differ just
                // in the range drawn.
                const uint16_t* indices = reinterpret_cast<const uint16_t*>(first.mesh->GetIndexBuffer().data());
                for (size_t i = head; i < end; ++i) {
                    const SubMesh& sub = *GetSubMeshForSubset(*first.mesh, instances[i].subsetIndex);
                    device.AddSharedBufferBatchMesh(sub.firstVertex, sub.vertexCount, indices, sub.firstByte,
                                                    sub.indexCount);
                }
                // The run is drawn with the head's world matrix alone.
                device.EndSharedBufferBatch(*first.vbo, instances[head].worldMatrix.m_Data, transformType, passMask);
            } else if (!GfxDevice::IsBatchOpen()) {
                // Reached by a run of one, a mesh without indices in memory or a batch the device
                // declined. Nothing is drawn singly while a batch is open.
                DrawOneByOne(instances + head, end - head, channels, inverseScale);
            }
            head = end;
            continue;
        }
        uint32_t budget = AddToBudget(0, *first.subMesh);
        const bool tryDynamic = dynamicAllowed && topology != kMeshTopologyLineStrip &&
                                CanDynamicBatchMesh(*first.mesh, passMask, first.subMesh->vertexCount) &&
                                budget < kDynamicBatchIndexLimit;
        uint32_t vertices = first.subMesh->vertexCount;
        if (tryDynamic) {
            while (end < count && instances[end].transformType == transformType) {
                const RunMember next = Inspect(instances[end], passMask);
                // Keeps the sum of vertices below 65,536, the reach of a 16-bit index. Meshes of
                // 300 vertices stop at 218 members (65,400), since one more would make 65,700.
                if (!next.ok || next.staticKey != 0 || next.subMesh->topology != topology ||
                    !CanDynamicBatchMesh(*next.mesh, passMask, next.subMesh->vertexCount) ||
                    vertices + next.subMesh->vertexCount >= kDynamicBatchVertexLimit ||
                    AddToBudget(budget, *next.subMesh) > kDynamicBatchIndexLimit || next.channels != first.channels)
                    break;
                vertices += next.subMesh->vertexCount;
                budget = AddToBudget(budget, *next.subMesh);
                ++end;
            }
        }
        // Passes with tangents stay out of dynamic batches on no device of this system.
        // The chunk takes the members' own index count: quads become triangles in it.
        const uint32_t maxIndices = topology == kMeshTopologyQuads ? budget / 6 * 4 : budget;
        if (end - head >= 2 && vertices > 0 && budget > 0 &&
            device.BeginChunkBatch(channels, first.channels, vertices, maxIndices, topology)) {
            for (size_t i = head; i < end; ++i) {
                // The run loop kept counts and no members, so each is looked up again here.
                const RunMember member = Inspect(instances[i], passMask);
                const SubMesh& sub = *member.subMesh;
                const uint16_t* indices = reinterpret_cast<const uint16_t*>(member.mesh->GetIndexBuffer().data());
                // Vertices that need no move are passed as raw bytes, starting at firstVertex
                // times the stride. Here the index pointer is advanced by the caller, and
                // firstByte is halved because an index takes two bytes: 600 becomes element 300.
                // The other path passes the array's start and the byte offset instead.
                if (IsIdentityInChunkLayout(instances[i].worldMatrix, *member.mesh, first.channels))
                    device.AddChunkBatchPrepared(member.mesh->GetVertexData().GetDataPtr() +
                                                     size_t(sub.firstVertex) * GetChunkStride(first.channels),
                                                 sub.vertexCount, indices + sub.firstByte / 2, sub.indexCount);
                else
                    device.AddChunkBatchMesh(instances[i].worldMatrix, member.mesh->GetVertexData(), sub.firstVertex,
                                             sub.vertexCount, indices, sub.firstByte, sub.indexCount);
            }
            // Each member's matrix has gone into the batch with its vertices, so no scale is left
            // to undo.
            device.SetInverseScale(1.0f);
            int lastType = instances[end - 1].transformType;
            // Replaces a uniform kind of scale by the non-uniform one and keeps the higher bits.
            if ((lastType & 3) == kScaleUniform) lastType = (lastType & ~3) | kScaleNonUniform;
            device.EndChunkBatch(lastType);
        } else if (!(end - head >= 2 && (vertices == 0 || budget == 0)) && !GfxDevice::IsBatchOpen()) {
            // A run of two or more without vertices or indices is dropped, as there is nothing to
            // draw.
            DrawOneByOne(instances + head, end - head, channels, inverseScale);
        }
        // The end is always past the head, so the loop advances even when nothing could be drawn.
        head = end;
    }
}

// Class

void MeshRenderer::RegisterClass() {
    // Registers the parent first when start-up has not reached it yet.
    if (Object::ClassIDToRTTI(kClassRenderer) == nullptr) Renderer::RegisterClass();
    Object::RegisterClass(kClassMeshRenderer, kClassRenderer, "MeshRenderer", sizeof(MeshRenderer),
                          &ProduceObject<MeshRenderer>, false);
}

void MeshRenderer::InitializeClass() {
    using namespace ORVEX_FILE_ID;
    // The mesh messages arrive through the two links, m_MeshNode for the shared mesh and
    // m_ScaledMeshNode for the copy, so one set of handlers serves both.
    RegisterMessageHandler(kClassMeshRenderer, kMsgOnTransformChanged, &HandleTransformChanged,
                           kMsgOnTransformChanged.parameterKind);
    RegisterMessageHandler(kClassMeshRenderer, kMsgOnDidModifyMeshBounds, &HandleMeshBounds,
                           kMsgOnDidModifyMeshBounds.parameterKind);
    RegisterMessageHandler(kClassMeshRenderer, kMsgOnDidModifyMeshDelete, &HandleMeshDelete,
                           kMsgOnDidModifyMeshDelete.parameterKind);
    RegisterMessageHandler(kClassMeshRenderer, kMsgOnDidModifyMesh, &HandleMeshChanged, kMsgOnDidModifyMesh.parameterKind);
}

ORVEX_REGISTER_CLASS_CALLBACKS(MeshRenderer, kClassMeshRenderer, &MeshRenderer::RegisterClass,
                               &MeshRenderer::InitializeClass, nullptr, nullptr)

template <class TransferFunction>
void MeshRenderer::Transfer(TransferFunction& transfer) {
    // The mesh reference is not serialized here; the mesh filter stores it and hands it over on
    // load.
    Renderer::Transfer(transfer);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(MeshRenderer)
