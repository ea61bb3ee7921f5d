/*
 * Draws an InteractiveCloth from a dynamic vertex buffer and pauses it while it cannot be seen. A
 * kit step leaves a non-zero kit vertex count on the cloth; UpdateClothBounds takes that as its
 * signal, syncs torn vertices, recomputes the bounds, marks an upload as pending and sets the
 * count to 0. Render then refills the buffer if needed and issues one draw. The cloth is looked up
 * on the game object on each use, and the pause this renderer holds is remembered by instance ID.
 */
#include "Runtime/Physics/ClothRenderer.h"

#include <algorithm>
#include <cstring>

#include "Runtime/Core/Math/AABBUtility.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Physics/InteractiveCloth.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint8_t kRendererKindCloth = 3;
constexpr ColorRGBA32 kWhite(255, 255, 255, 255);

}}  // namespace ::ORVEX_FILE_ID

ClothRenderer::ClothRenderer(MemoryLabel label) : Renderer(ORVEX_FILE_ID::kRendererKindCloth, label) {}

ClothRenderer::~ClothRenderer() {
    // The cloth may outlive its renderer, and a pause not given back would keep its count above 0.
    ReleaseInvisibilityPause();
    if (m_VBO != nullptr) GetGfxDevice().DeleteVBO(m_VBO);
}

void ClothRenderer::Reset() {
    Renderer::Reset();
    m_PauseWhenNotVisible = true;
}

void ClothRenderer::FinishLoad(int awakeMode) {
    Renderer::FinishLoad(awakeMode);
    // The buffer is created once and kept across loads. Without a graphics device it stays null,
    // and drawing and uploading return early.
    if (m_VBO == nullptr && IsGfxDevice()) {
        m_VBO = GetGfxDevice().CreateVBO();
        m_VBO->SetStreamMode(0, kStreamModeDynamic);
        m_VBO->SetIndexDataDynamic(true);
    }
    // An empty mask makes the next Render find its channels missing and upload again.
    m_ChannelMask = 0;
}

InteractiveCloth* ClothRenderer::GetCloth() {
    GameObject* gameObject = GetGameObjectPtr();
    return gameObject != nullptr ? static_cast<InteractiveCloth*>(gameObject->QueryComponentDerived(kClassInteractiveCloth))
                                 : nullptr;
}

void ClothRenderer::RendererBecameInvisible() {
    // The scripts told may destroy this renderer.
    const ObjectDestroyWatch self(*this);
    Renderer::RendererBecameInvisible();
    if (self.Gone()) return;
    InteractiveCloth* cloth = GetCloth();
    // One renderer holds at most one pause, so a second notice for the same cloth changes nothing.
    if (!m_PauseWhenNotVisible || cloth == nullptr || m_InvisibilityPausedCloth == cloth->GetInstanceID()) return;
    // Gives back a pause held on a different cloth. It must come before the new ID is stored,
    // because it clears that field.
    ReleaseInvisibilityPause();
    m_InvisibilityPausedCloth = cloth->GetInstanceID();
    cloth->ChangePauseCount(true);
}

void ClothRenderer::RendererBecameVisible() {
    const ObjectDestroyWatch self(*this);
    Renderer::RendererBecameVisible();
    if (!self.Gone()) ReleaseInvisibilityPause();
}

void ClothRenderer::ReleaseInvisibilityPause() {
    const int paused = m_InvisibilityPausedCloth;
    // Clearing the field before the call makes a repeated release harmless; 0 stands for no pause
    // held.
    m_InvisibilityPausedCloth = 0;
    if (paused == 0) return;
    Object* object = Object::IDToPointer(paused);
    // The ID may no longer resolve to an object, and the class is checked before the cast.
    if (object != nullptr && object->IsDerivedFrom(kClassInteractiveCloth))
        static_cast<InteractiveCloth*>(object)->ChangePauseCount(false);
}

void ClothRenderer::ClothStepped() { SetDirty(); }

void ClothRenderer::UpdateClothBounds() {
    InteractiveCloth* cloth = GetCloth();
    m_VertexBounds = AABB();
    if (cloth != nullptr) {
        // The sync reads the kit's vertex count, so it has to run before the count is set to 0
        // below.
        cloth->SyncTornVertices();
        if (cloth->GetKitVertexCount() != 0) m_UploadPending = true;
        cloth->SetKitVertexCount(0);
        // Every vertex drawn: through a weld map the render buffers hold more than the simulated
        // count, the torn vertices last.
        const uint32_t count = cloth->GetRenderVertexCount();
        const Vector3f* positions = cloth->GetRenderPositions();
        if (count > 0) {
            // Starting from the first vertex rather than from zero keeps the origin out of the box
            // unless the cloth reaches it.
            Vector3f low = positions[0], high = positions[0];
            for (uint32_t i = 1; i < count; ++i) {
                low = Vector3f(std::min(low.x, positions[i].x), std::min(low.y, positions[i].y), std::min(low.z, positions[i].z));
                high = Vector3f(std::max(high.x, positions[i].x), std::max(high.y, positions[i].y), std::max(high.z, positions[i].z));
            }
            // The box is stored as centre and half size: x from 1 to 3 gives centre 2 and extent
            // 1.
            m_VertexBounds = AABB((low + high) * 0.5f, (high - low) * 0.5f);
        }
    }
    SetDirty();
    m_BoundsDirty = false;
}

void ClothRenderer::UpdateTransformInfo() {
    // The vertices are already in world space, so drawing them with the object's own matrix would
    // transform them twice.
    m_WorldMatrix.SetIdentity();
    m_InverseScale = 1.0f;
    m_TransformType = 0;
    InteractiveCloth* cloth = GetCloth();
    if (m_BoundsDirty || (cloth != nullptr && cloth->GetKitVertexCount() != 0)) UpdateClothBounds();
    m_WorldAABB = m_VertexBounds;
    // The bounds start out in world space, and the local box is derived by going back through the
    // transform.
    TransformAABB(m_VertexBounds, GetGameObject().GetTransformPtr()->GetWorldToLocalMatrixNoScale(), m_LocalAABB);
}

// Packs the requested channels into one interleaved stream and returns those requested channels
// that the cloth cannot supply.
uint32_t ClothRenderer::UploadClothMesh(uint32_t requested) {
    InteractiveCloth* cloth = GetCloth();
    if (cloth == nullptr || m_VBO == nullptr) return requested;
    const uint32_t vertexCount = cloth->GetRenderVertexCount();
    dynamic_array<ColorRGBA32>& colors = cloth->GetColors();
    // Missing colours are filled with white while existing ones are kept, so the colour channel
    // can be offered unconditionally.
    if (colors.size() < vertexCount) colors.resize(vertexCount, ORVEX_FILE_ID::kWhite);
    uint32_t available = (1u << kShaderChannelVertex) | (1u << kShaderChannelNormal) | (1u << kShaderChannelColor);
    // An optional channel counts only if it covers all drawn vertices; a shorter one would be read
    // past its end.
    if (cloth->GetUv(0).size() >= vertexCount) available |= 1u << kShaderChannelTexCoord0;
    if (cloth->GetUv(1).size() >= vertexCount) available |= 1u << kShaderChannelTexCoord1;
    if (cloth->GetTangents().size() >= vertexCount) available |= 1u << kShaderChannelTangent;
    const uint32_t used = available & requested;

    VertexSubmission layout;
    uint32_t stride = 0;
    for (int c = 0; c < kShaderChannelCount; ++c) {
        if ((used & (1u << c)) == 0) continue;
        // Channels are packed in index order without gaps: sizes of 12, 12 and 4 would give
        // offsets 0, 12 and 24 and a stride of 28. Offsets and stride are stored in 8 bits.
        layout.channels[c].offset = uint8_t(stride);
        layout.channels[c].format = uint8_t(GetChunkChannelFormat(c));
        layout.channels[c].dimension = uint8_t(GetChunkChannelDimension(c));
        stride += uint32_t(GetChunkChannelSize(c));
    }
    layout.streams[0].channelMask = used;
    layout.streams[0].stride = uint8_t(stride);
    layout.bufferSize = size_t(stride) * vertexCount;
    layout.vertexCount = vertexCount;
    m_VBO->SubmitVertices(layout);
    LockedStream stream;
    // On a failed lock the pending mark and channel mask stay as they were, so an upload that was
    // pending is tried again at the next Render.
    if (!m_VBO->LockStream(stream, 0)) return requested & ~available;
    uint8_t* out = static_cast<uint8_t*>(stream.data);
    const Vector3f* positions = cloth->GetRenderPositions();
    const Vector3f* normals = cloth->GetRenderNormals();
    for (uint32_t i = 0; i < vertexCount && i < stream.vertexCount; ++i) {
        uint8_t* vertex = out + size_t(i) * stream.stride;
        auto put = [&](int channel, const void* value) {
            if (used & (1u << channel)) std::memcpy(vertex + layout.channels[channel].offset, value, size_t(GetChunkChannelSize(channel)));
        };
        put(kShaderChannelVertex, &positions[i]);
        put(kShaderChannelNormal, &normals[i]);
        put(kShaderChannelColor, &colors[i]);
        // The test is repeated outside put because the argument is evaluated first, and indexing
        // an empty array would already be out of range.
        if (used & (1u << kShaderChannelTexCoord0)) put(kShaderChannelTexCoord0, &cloth->GetUv(0)[i]);
        if (used & (1u << kShaderChannelTexCoord1)) put(kShaderChannelTexCoord1, &cloth->GetUv(1)[i]);
        if (used & (1u << kShaderChannelTangent)) put(kShaderChannelTangent, &cloth->GetTangents()[i]);
    }
    m_VBO->UnlockStream(0);
    m_ChannelMask = used;
    m_UploadPending = false;
    IndexSubmission indices;
    indices.indices = cloth->GetRenderIndices();
    indices.count = cloth->GetRenderIndexCount();
    indices.topologyMask = 1u << kMeshTopologyTriangles;
    // Indices are sent along with each vertex upload because tearing redirects triangle corners.
    m_VBO->SubmitIndices(indices);
    return requested & ~available;
}

void ClothRenderer::Render(int /*subsetIndex*/, const ChannelBindingSet& channels) {
    InteractiveCloth* cloth = GetCloth();
    if (cloth == nullptr || m_VBO == nullptr) return;
    // Read before UpdateClothBounds, which sets the count to 0.
    const bool fresh = cloth->GetKitVertexCount() != 0;
    if (cloth->GetRenderVertexCount() == 0 && !fresh) return;
    // The buffer is reused unless a needed channel is absent, new simulation data is waiting or
    // the device has lost the contents.
    if ((channels.usedSources & ~m_ChannelMask) != 0 || fresh || m_UploadPending || m_VBO->IsVertexStorageLost()) {
        // The bounds update also syncs the render buffers, so it must precede the upload.
        if (fresh) UpdateClothBounds();
        UploadClothMesh(channels.usedSources);
    }
    ApplyRendererProperties(*this);
    m_VBO->DrawIndexed(channels, 0, cloth->GetRenderIndexCount(), kMeshTopologyTriangles, 0, cloth->GetRenderVertexCount());
}

void ClothRenderer::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassRenderer) == nullptr) Renderer::RegisterClass();
    Object::RegisterClass(kClassClothRenderer, kClassRenderer, "ClothRenderer", sizeof(ClothRenderer),
                          &ProduceObject<ClothRenderer>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(ClothRenderer, kClassClothRenderer, &ClothRenderer::RegisterClass, nullptr, nullptr,
                               nullptr)

template <class TransferFunction>
void ClothRenderer::Transfer(TransferFunction& transfer) {
    Renderer::Transfer(transfer);
    transfer.Transfer(m_PauseWhenNotVisible, "m_PauseWhenNotVisible");
    transfer.Align();
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(ClothRenderer)
