// Bone weights, bind poses and blend shapes of a mesh: setting them, checking them, and the
// derived influence arrays and per-bone boxes.
#include "Runtime/Graphics/MeshSkinData.h"

#include <cstring>

#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Graphics/GeometryTransferTraits.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Serialize/TransferFunctions.h"

// The binary read and write transfers run through this same body, so the order of the TRANSFER
// lines is the order of the fields in the data. Reordering, adding or dropping one changes what
// existing data decodes to; the same goes for the three types below.
template <class TransferFunction>
void BlendShapeVertex::Transfer(TransferFunction& transfer) {
    TRANSFER(vertex);
    TRANSFER(normal);
    TRANSFER(tangent);
    TRANSFER(index);
}

template <class TransferFunction>
void MeshBlendShape::Transfer(TransferFunction& transfer) {
    TRANSFER(firstVertex);
    TRANSFER(vertexCount);
    TRANSFER(hasNormals);
    TRANSFER(hasTangents);
    // Pads after the two flags, so whatever is transferred next starts aligned.
    transfer.Align();
}

template <class TransferFunction>
void MeshBlendShapeChannel::Transfer(TransferFunction& transfer) {
    TRANSFER(name);
    TRANSFER(nameHash);
    TRANSFER(frameIndex);
    TRANSFER(frameCount);
}

template <class TransferFunction>
void BlendShapeData::Transfer(TransferFunction& transfer) {
    TRANSFER(vertices);
    TRANSFER(shapes);
    TRANSFER(channels);
    TRANSFER(fullWeights);
}

// The Transfer bodies live in this source file, so other sources can link only against the
// instantiations listed here. A further transfer type needs its own line.
#define ORVEX_INSTANTIATE_TRANSFERS(Type)                     \
    template void Type::Transfer(BinaryWriteTransfer&);       \
    template void Type::Transfer(BinaryReadTransfer&);        \
    template void Type::Transfer(ReferenceRemapTransfer&);    \
    template void Type::Transfer(TypeTreeTransfer&);
ORVEX_INSTANTIATE_TRANSFERS(BlendShapeVertex)
ORVEX_INSTANTIATE_TRANSFERS(MeshBlendShape)
ORVEX_INSTANTIATE_TRANSFERS(MeshBlendShapeChannel)
ORVEX_INSTANTIATE_TRANSFERS(BlendShapeData)
#undef ORVEX_INSTANTIATE_TRANSFERS

const char* BlendShapeData::Validate(uint32_t vertexCount) const {
    // Frames own their runs of vertices and channels their frames, so deforming costs no more
    // than the file holds.
    uint64_t frameVertices = 0;
    for (const MeshBlendShape& frame : shapes) {
        // Adding in 64 bits keeps a large firstVertex plus vertexCount from wrapping around to a
        // small, passing value.
        if (uint64_t(frame.firstVertex) + frame.vertexCount > vertices.size())
            return "a blend-shape frame reaches past the blend-shape vertices";
        frameVertices += frame.vertexCount;
    }
    // Bounding the sum limits the total work: two frames that each span all 10 vertices sum to 20
    // and are rejected, though each passes the range check alone.
    if (frameVertices > vertices.size()) return "blend-shape frames share their vertices";
    for (const BlendShapeVertex& vertex : vertices) {
        if (vertex.index >= vertexCount) return "a blend-shape vertex index is out of range";
    }
    // Together with the channel range check below, this keeps the fullWeights lookup in the last
    // loop within the array.
    if (fullWeights.size() != shapes.size()) return "the blend shapes do not hold one full weight per frame";
    uint64_t channelFrames = 0;
    for (const MeshBlendShapeChannel& channel : channels) {
        if (channel.frameIndex < 0 || channel.frameCount < 0 ||
            int64_t(channel.frameIndex) + channel.frameCount > int64_t(shapes.size()))
            return "a blend-shape channel's frames lie outside the frames";
        channelFrames += uint64_t(channel.frameCount);
    }
    if (channelFrames > shapes.size()) return "blend-shape channels share their frames";
    for (const MeshBlendShapeChannel& channel : channels) {
        // Frames are blended by the distance between their full weights, which must rise from above 0.
        float previous = 0.0f;
        for (int32_t f = 0; f < channel.frameCount; ++f) {
            const float weight = fullWeights[size_t(channel.frameIndex + f)];
            // The negated comparison also rejects NaN. Weights 50, 100 pass; 50, 50 or a first
            // weight of 0 fail.
            if (!(weight > previous)) return "a blend-shape channel's full weights do not rise strictly from above 0";
            previous = weight;
        }
    }
    return nullptr;
}

// The getters below judge a cache by its element count, or by -1 for the bone index, so replacing
// the skin with one of equal size would go unnoticed without this call.
void Mesh::DropSkinCaches() {
    m_CachedBonesAABB.clear();
    m_CachedSkin2.clear();
    m_CachedSkin1.clear();
    m_MaxBoneIndex = -1;
}

void Mesh::SetBindposes(const Matrix4x4f* matrices, size_t count) { m_BindPose.assign(matrices, matrices + count); }

bool Mesh::SetBoneWeights(const BoneInfluence* influences, size_t count) {
    ReleaseBatchHandle();
    DropSkinCaches();
    // A null array clears the skin whatever count says.
    if (influences == nullptr) count = 0;
    if (count != 0) {
        // A rejected array leaves m_Skin as it was; the caches dropped above are rebuilt on
        // demand.
        if (count != GetVertexCount()) {
            ErrorStringObject("Mesh.boneWeights is out of bounds. The supplied array needs to be the same size as the "
                              "Mesh.vertices array.",
                              GetInstanceID());
            return false;
        }
        m_Skin.assign(influences, influences + count);
        SendToUsers(kMsgOnDidModifyMesh);
    } else {
        // Swapping with an empty array hands the old storage to the temporary, which frees it at
        // the end of the block.
        dynamic_array<BoneInfluence> released(kMemVertexData);
        m_Skin.swap(released);
    }
    RelayoutForDevice();
    return true;
}

// Bone boxes include the blend-shape offsets, so the skin caches go too. The bounds are recomputed
// before users are told that they changed.
void Mesh::OnBlendShapesChanged() {
    ReleaseBatchHandle();
    DropSkinCaches();
    RelayoutForDevice();
    RecomputeBounds();
    NotifyBoundsChanged();
}

// Counts every influence slot, even those of zero weight. A mesh without skin yields 0, which is
// cached like any other result.
int32_t Mesh::GetMaxBoneIndex() {
    if (m_MaxBoneIndex >= 0) return m_MaxBoneIndex;
    int32_t largest = 0;
    for (const BoneInfluence& influence : m_Skin) {
        for (int32_t bone : influence.boneIndex) largest = std::max(largest, bone);
    }
    m_MaxBoneIndex = largest;
    return largest;
}

// The element type behind the pointer follows bonesPerVertex: BoneInfluence for 4, BoneInfluence2
// for 2, a bare bone index for 1. Other counts and an empty skin give null. The mesh owns the
// array, so the pointer must not be kept across a skin change.
const void* Mesh::GetSkinInfluence(int bonesPerVertex) {
    if (m_Skin.empty()) return nullptr;
    if (bonesPerVertex == 4) return m_Skin.data();
    if (bonesPerVertex == 2) {
        if (m_CachedSkin2.size() != m_Skin.size()) {
            m_CachedSkin2.resize(m_Skin.size());
            for (size_t v = 0; v < m_Skin.size(); ++v) {
                const BoneInfluence& in = m_Skin[v];
                // The first two weights are rescaled to sum to 1 once the others are dropped: 0.6
                // and 0.2 become 0.75 and 0.25.
                const float sum = in.weight[0] + in.weight[1];
                BoneInfluence2& out = m_CachedSkin2[v];
                // Two zero weights follow the first bone alone.
                out.weight[0] = sum > 0.0f ? in.weight[0] / sum : 1.0f;
                out.weight[1] = sum > 0.0f ? in.weight[1] / sum : 0.0f;
                out.boneIndex[0] = in.boneIndex[0];
                out.boneIndex[1] = in.boneIndex[1];
            }
        }
        return m_CachedSkin2.data();
    }
    if (bonesPerVertex == 1) {
        if (m_CachedSkin1.size() != m_Skin.size()) {
            m_CachedSkin1.resize(m_Skin.size());
            // Takes the first slot without looking for the heaviest weight.
            for (size_t v = 0; v < m_Skin.size(); ++v) m_CachedSkin1[v] = m_Skin[v].boneIndex[0];
        }
        return m_CachedSkin1.data();
    }
    return nullptr;
}

// Builds one box per bind pose, in that bone's space, and reuses them while the counts match. A
// bone that no vertex follows keeps the default MinMaxAABB.
const dynamic_array<MinMaxAABB>& Mesh::GetBoneBounds() {
    if (m_CachedBonesAABB.size() == m_BindPose.size()) return m_CachedBonesAABB;
    m_CachedBonesAABB.clear();
    m_CachedBonesAABB.resize(m_BindPose.size(), MinMaxAABB());
    const auto positions = m_VertexData.GetChannelStrideIterator<Vector3f>(kChannelPosition);
    // Without a position channel the count is 0, so both loops over vertices do nothing.
    const uint32_t count = positions.pointer != nullptr ? GetVertexCount() : 0;
    dynamic_array<Vector3f> lows(kMemTempAlloc);
    lows.resize(count);
    for (uint32_t v = 0; v < count; ++v) lows[v] = positions.Get(v);
    dynamic_array<Vector3f> highs(lows);
    for (const BlendShapeVertex& offset : m_Shapes.vertices) {
        if (offset.index >= count) continue;
        MinMaxAABB range(lows[offset.index], highs[offset.index]);
        // Each offset is added to the undeformed position, not to earlier offsets: x = 1 with
        // offsets +2 and -0.5 gives the range 0.5 to 3.
        range.Encapsulate(positions.Get(offset.index) + offset.vertex);
        lows[offset.index] = range.m_Min;
        highs[offset.index] = range.m_Max;
    }
    // The skin and the vertices may differ in number, so only indices valid in both are visited.
    const size_t skinned = std::min<size_t>(count, m_Skin.size());
    for (size_t v = 0; v < skinned; ++v) {
        for (int i = 0; i < 4; ++i) {
            const int32_t bone = m_Skin[v].boneIndex[i];
            // Influences naming no bind pose are skipped.
            if (m_Skin[v].weight[i] <= 0.0f || bone < 0 || size_t(bone) >= m_BindPose.size()) continue;
            m_CachedBonesAABB[size_t(bone)].Encapsulate(m_BindPose[size_t(bone)].MultiplyPoint3(lows[v]));
            m_CachedBonesAABB[size_t(bone)].Encapsulate(m_BindPose[size_t(bone)].MultiplyPoint3(highs[v]));
        }
    }
    return m_CachedBonesAABB;
}
