// The mesh's GPU copy: lazy upload of vertices and indices, the release of system memory after
// upload, and the per-owner copies.
#include <cstring>

#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Serialize/TransferUtility.h"

// Changes the mesh itself, not just the upload: the vertices are laid out again with a color
// channel, and only that channel is filled with defaults. Without vertices in system memory there
// is nothing to extend, so the call does nothing.
void Mesh::AddWhiteColorsIfMissing() {
    if (IsAvailable(kChannelColor) || m_VertexData.GetDataPtr() == nullptr) return;
    ResizeVertices(GetVertexCount(), GetAvailableChannels() | kChannelMaskColor);
    InitChannelsToDefault(0, GetVertexCount(), kChannelMaskColor);
}

// Colors come first, because adding them changes the channels and streams that are copied next.
// `out` borrows the vertex pointer, so it must be submitted before the vertices are resized or
// freed.
void Mesh::FillVertexBufferDescription(uint32_t requiredChannels, VertexSubmission& out) {
    if ((requiredChannels & kChannelMaskColor) != 0) AddWhiteColorsIfMissing();
    for (int c = 0; c < kVertexChannelCount; ++c) out.channels[c] = m_VertexData.GetChannel(c);
    for (int s = 0; s < kMaxVertexStreams; ++s) out.streams[s] = m_VertexData.GetStream(s);
    // A shader asking for uv2 reads uv when the mesh has only that.
    if (!IsAvailable(kChannelTexCoord1) && IsAvailable(kChannelTexCoord0)) {
        // Both channels now describe the same bytes. Only the submission is changed; the mesh's
        // own layout still has no second uv set.
        out.channels[kChannelTexCoord1] = out.channels[kChannelTexCoord0];
        out.streams[out.channels[kChannelTexCoord0].stream].channelMask |= kChannelMaskTexCoord1;
    }
    out.buffer = m_VertexData.GetDataPtr();
    out.bufferSize = out.buffer != nullptr ? m_VertexData.GetDataSize() : 0;
    out.vertexCount = GetVertexCount();
}

void Mesh::FillIndexBufferDescription(IndexSubmission& out) const {
    out.indices = m_IndexBuffer.empty() ? nullptr : reinterpret_cast<const uint16_t*>(m_IndexBuffer.data());
    out.count = GetTotalIndexCount();
    out.topologyMask = 0;
    for (const SubMesh& sub : m_SubMeshes) {
        // One bit per topology in use: sub-meshes of topologies 0 and 2 give 1 | 4 = 5. The range
        // test also keeps the shift valid.
        if (sub.topology >= 0 && sub.topology < kMeshTopologyCount) out.topologyMask |= 1u << sub.topology;
    }
}

void Mesh::UpdateVertexBuffer(uint32_t requiredChannels) {
    // Without a device the dirty flags stay set, so the upload happens on a later call.
    if (!IsGfxDevice()) return;
    GfxDevice& device = GetGfxDevice();
    // Vertices and indices given up to the GPU live in the buffer alone (and in the copy kept for
    // a lost context): it keeps them, for the sub-meshes left, the indices set next and copies.
    const bool verticesInBufferOnly = m_VBO != nullptr && m_VertexData.GetDataPtr() == nullptr && GetVertexCount() != 0;
    const bool indicesInBufferOnly = m_VBO != nullptr && m_IndexBuffer.empty() && !HoldsIndices();
    // With no indices anywhere there is nothing to draw and the buffer is dropped, together with
    // the kept copies. If the buffer holds the only vertices it must survive.
    if (m_IndexBuffer.empty() && !indicesInBufferOnly) {
        if (verticesInBufferOnly) return;
        if (m_VBO != nullptr) device.DeleteVBO(m_VBO);
        m_VBO = nullptr;
        m_ChannelsInVBO = 0;
        m_ReleasedVertices.clear();
        m_ReleasedIndices.clear();
        return;
    }
    if (m_VBO == nullptr) {
        m_VBO = device.CreateVBO();
        // A new buffer is empty, so both parts are sent whatever the flags said before.
        m_VerticesDirty = m_IndicesDirty = true;
    }
    // Clean vertices are sent again too when a caller needs a channel that no earlier upload was
    // asked for.
    if (!verticesInBufferOnly && (m_VerticesDirty || (requiredChannels & ~m_ChannelsInVBO) != 0)) {
        if (m_Dynamic) m_VBO->SetStreamMode(0, kStreamModeDynamic);
        VertexSubmission vertices;
        FillVertexBufferDescription(requiredChannels, vertices);
        m_VBO->SubmitVertices(vertices);
    }
    if (m_IndicesDirty && !indicesInBufferOnly) {
        if (m_Dynamic) m_VBO->SetIndexDataDynamic(true);
        IndexSubmission indices;
        FillIndexBufferDescription(indices);
        m_VBO->SubmitIndices(indices);
    }
    m_VerticesDirty = m_IndicesDirty = false;
    // Records the channels that were asked for, even those the mesh lacks. Otherwise a shader that
    // wants a missing channel would cause a new upload on every call.
    if (!verticesInBufferOnly) m_ChannelsInVBO |= requiredChannels;
}

VBO* Mesh::GetSharedVBO(uint32_t requiredChannels) {
    // A request for no channels still counts as one for positions.
    if (requiredChannels == 0) requiredChannels = kChannelMaskPosition;
    // Storage lost with the GL context is sent again from what the mesh still holds, or from the
    // copy it kept when it gave its data up.
    const bool lost = m_VBO != nullptr && (m_VBO->IsVertexStorageLost() || m_VBO->IsIndexStorageLost());
    // Must run before the two tests below: they mark a part dirty only if its data is in system
    // memory, which this call may just have brought back.
    const bool restored = lost && RestoreReleasedData();
    if (m_VBO != nullptr && m_VBO->IsVertexStorageLost() && m_VertexData.GetDataPtr() != nullptr) m_VerticesDirty = true;
    if (m_VBO != nullptr && m_VBO->IsIndexStorageLost() && !m_IndexBuffer.empty()) m_IndicesDirty = true;
    // Such a mesh gets its buffer as it stands, even if some requested channels are not in it.
    if (!m_IsReadable && !m_KeepVertices && m_VBO != nullptr && !m_VerticesDirty && !m_IndicesDirty) return m_VBO;
    if ((requiredChannels & ~m_ChannelsInVBO) != 0 || m_VerticesDirty || m_IndicesDirty)
        UpdateVertexBuffer(requiredChannels);
    // The data came back only for this upload, so it is given up again.
    if (restored) ReleaseUploadedData();
    return m_VBO;
}

// Never uploads. It answers null while anything is waiting to be sent or storage is lost; the
// channel mask is filled in either way.
VBO* Mesh::GetCurrentVBO(uint32_t& channelsInVBO) const {
    channelsInVBO = m_ChannelsInVBO;
    if (m_VBO == nullptr || m_VerticesDirty || m_IndicesDirty || m_VBO->IsVertexStorageLost() || m_VBO->IsIndexStorageLost())
        return nullptr;
    return m_VBO;
}

// Fills a buffer of the caller's. The mesh's own buffer and dirty flags are left alone, though
// asking for colors can still add them to the mesh. With no indices `vbo` is not touched.
bool Mesh::UploadToVBO(uint32_t channels, VBO& vbo) {
    if (m_IndexBuffer.empty()) return false;
    VertexSubmission vertices;
    FillVertexBufferDescription(channels, vertices);
    vbo.SubmitVertices(vertices);
    IndexSubmission indices;
    FillIndexBufferDescription(indices);
    vbo.SubmitIndices(indices);
    return true;
}

void Mesh::UploadMeshData(bool markNoLongerReadable) {
    // Works one way: passing false does not make a mesh readable again.
    if (markNoLongerReadable) m_IsReadable = false;
    DropSkinCaches();
    RelayoutForDevice();
    if (m_IsReadable) {
        if (!IsSkinned()) UpdateVertexBuffer(GetAvailableChannels());
        return;
    }
    // Skinning and blend shapes deform the vertices on the CPU, so they keep them.
    if (IsSkinned() || HasBlendShapes()) return;
    // When the vertices are about to go, colors are requested now, since AddWhiteColorsIfMissing
    // can do nothing once the system copy is gone.
    UpdateVertexBuffer(GetAvailableChannels() | (m_KeepVertices ? 0u : kChannelMaskColor));
    ReleaseUploadedData();
}

void Mesh::ReleaseUploadedData() {
    // With no buffer the data was never uploaded, so vertices and indices stay and only the old
    // copies go.
    if (m_VBO == nullptr) {
        m_ReleasedVertices.clear();
        m_ReleasedIndices.clear();
        return;
    }
    // A copy costs memory and is needed only if the buffer cannot refill itself after a lost
    // context.
    const bool keepCopy = !m_VBO->RestoresStorageAfterContextLoss();
    // Data given up by an earlier upload (a mesh taken over in place uploads again) keeps the
    // copy taken then: it is all that is left of them.
    if (m_KeepVertices || m_VBO->ReadsOwnerVertices()) {
        m_ReleasedVertices.clear();
    } else if (m_VertexData.GetDataPtr() != nullptr) {
        m_ReleasedVertices.clear();
        if (keepCopy) {
            // The bytes must be saved before Deallocate frees the block.
            m_ReleasedVertices.resize_uninitialized(m_VertexData.GetDataSize());
            std::memcpy(m_ReleasedVertices.data(), m_VertexData.GetDataPtr(), m_VertexData.GetDataSize());
        }
        m_VertexData.Deallocate();
        m_VBO->ReleaseSystemCopy();
    }
    if (m_KeepIndices || m_VBO->ReadsOwnerIndices()) {
        m_ReleasedIndices.clear();
    } else if (!m_IndexBuffer.empty()) {
        dynamic_array<uint8_t> released(kMemGeometry);
        // Swapping moves the indices out without copying. If no copy is wanted, `released` frees
        // them at the end of this scope.
        m_IndexBuffer.swap(released);
        m_ReleasedIndices.clear();
        if (keepCopy) m_ReleasedIndices.swap(released);
    }
}

// True when vertices or indices came back. Callers then finish with ReleaseUploadedData, which
// returns the mesh to its released state.
bool Mesh::RestoreReleasedData() {
    bool restored = false;
    // The layout stayed when the block went: the same layout takes back the bytes the mesh kept,
    // or those the vertex buffer keeps of each stream.
    if (m_VertexData.GetDataPtr() == nullptr && GetVertexCount() != 0 && (!m_ReleasedVertices.empty() || m_VBO)) {
        StreamAssignment streams;
        ChannelFormatDim formats[kVertexChannelCount];
        m_VertexData.GetStreamMasks(streams);
        m_VertexData.GetChannelFormats(formats);
        if (m_VertexData.Resize(GetVertexCount(), GetAvailableChannels(), streams, formats))
            restored = m_ReleasedVertices.empty() ? CopyStreamsFromVBO() : CopyReleasedVertices();
        // Drops a block that was allocated but not properly filled, so its contents are never
        // taken for vertices.
        if (!restored) m_VertexData.Deallocate();
    }
    if (!m_ReleasedIndices.empty() && m_IndexBuffer.empty()) {
        // The kept indices are moved, not copied; the next release moves them back.
        m_IndexBuffer.swap(m_ReleasedIndices);
        restored = true;
    }
    return restored;
}

bool Mesh::CopyReleasedVertices() {
    // A different size means the bytes belong to another layout.
    if (m_VertexData.GetDataSize() != m_ReleasedVertices.size()) return false;
    std::memcpy(m_VertexData.GetDataPtr(), m_ReleasedVertices.data(), m_ReleasedVertices.size());
    return true;
}

bool Mesh::CopyStreamsFromVBO() {
    bool copied = false;
    for (int s = 0; s < kMaxVertexStreams; ++s) {
        const StreamInfo& stream = m_VertexData.GetStream(s);
        if (stream.channelMask == 0) continue;
        const size_t bytes = size_t(stream.stride) * GetVertexCount();
        size_t kept = 0;
        const uint8_t* source = m_VBO->GetStreamCopy(s, kept);
        // Each used stream must match exactly: a stride of 24 and 100 vertices need 2400 kept
        // bytes. Failing here can leave earlier streams filled, and the caller then discards the
        // whole block.
        if (source == nullptr || kept != bytes || stream.offset + bytes > m_VertexData.GetDataSize()) return false;
        std::memcpy(m_VertexData.GetDataPtr() + stream.offset, source, bytes);
        copied = true;
    }
    return copied;
}

// A mesh that already belongs to the owner is returned as it is, so repeated calls make no further
// copies. One with vertices in system memory is copied. Otherwise the given mesh itself, or a new
// one if null, is reset and becomes the owner's empty mesh.
Mesh* Mesh::InstantiateForOwner(Mesh* mesh, Object& owner) {
    if (mesh != nullptr && mesh->m_Owner == owner.GetInstanceID()) return mesh;
    if (mesh != nullptr && mesh->m_VertexData.GetDataPtr() != nullptr) {
        Mesh* copy = static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemDefault, kCreateDefault));
        copy->Reset();
        CopySerializedState(*mesh, *copy);
        // Name and owner are set after the state is copied, so the copy cannot overwrite them.
        copy->SetName(FormatString("%s Instance", mesh->GetName()).c_str());
        copy->m_Owner = owner.GetInstanceID();
        return copy;
    }
    Mesh* target = mesh != nullptr ? mesh : static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemDefault, kCreateDefault));
    target->Reset();
    target->SetName(owner.GetName());
    target->m_Owner = owner.GetInstanceID();
    target->FinishLoad(kAwakeFromInstantiate);
    return target;
}
