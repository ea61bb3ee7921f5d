// The serialized form of a mesh: raw, or with its geometry in the compressed form; reading
// refuses a mesh whose parts disagree.
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Graphics/CompressedMesh.h"
#include "Runtime/Graphics/GeometryTransferTraits.h"
#include "Runtime/Graphics/MeshSkinning.h"
#include "Runtime/Graphics/Mesh.h"

template <class TransferFunction>
void SubMesh::Transfer(TransferFunction& transfer) {
    transfer.SetVersion(2);
    TRANSFER(firstByte);
    TRANSFER(indexCount);
    TRANSFER(topology);
    TRANSFER(firstVertex);
    TRANSFER(vertexCount);
    TRANSFER(localAABB);
}

template void SubMesh::Transfer(BinaryWriteTransfer&);
template void SubMesh::Transfer(BinaryReadTransfer&);
template void SubMesh::Transfer(ReferenceRemapTransfer&);
template void SubMesh::Transfer(TypeTreeTransfer&);

namespace { namespace ORVEX_FILE_ID {

const char* CheckSubMeshes(const dynamic_array<SubMesh>& subMeshes, const dynamic_array<uint8_t>& indexBuffer,
                           uint32_t vertexCount) {
    if (indexBuffer.size() % 2 != 0) return "the index buffer holds half an index";
    uint64_t end = 0;
    for (const SubMesh& sub : subMeshes) {
        if (sub.topology < 0 || sub.topology >= kMeshTopologyCount) return "a sub-mesh has an unknown topology";
        if (sub.firstByte % 2 != 0 || uint64_t(sub.firstByte) + uint64_t(sub.indexCount) * 2 > indexBuffer.size())
            return "a sub-mesh's index range lies outside the index buffer";
        if (uint64_t(sub.firstVertex) + sub.vertexCount > vertexCount)
            return "a sub-mesh's vertex range lies outside the vertices";
        // Sub-meshes follow one another from the buffer's start, as setting indices keeps them:
        // editing one moves the ranges after it by that rule, and ranges that share indices
        // would let a small file ask for any amount of work.
        if (sub.firstByte != end) return "the sub-meshes' index ranges overlap or leave gaps";
        end += uint64_t(sub.indexCount) * 2;
    }
    // Bytes after the last range too: a sub-mesh added later, once another is edited, starts where
    // the ranges before it end and draws them. Setting vertices keeps every stored index in range.
    const uint16_t* indices = reinterpret_cast<const uint16_t*>(indexBuffer.data());
    for (size_t i = 0; i < indexBuffer.size() / 2; ++i) {
        if (indices[i] >= vertexCount) return "an index refers to a vertex the mesh does not have";
    }
    return nullptr;
}

// A copy takes the bone indices as the source holds them: a script may set weights before the
// bind poses they name, and the skinned renderer checks them against the bind poses it is given.
const char* CheckSkin(const dynamic_array<BoneInfluence>& skin, size_t bindPoseCount, uint32_t vertexCount,
                      bool copy) {
    if (skin.empty()) return nullptr;
    if (skin.size() != vertexCount) return "the bone weights do not hold one record per vertex";
    if (copy) return nullptr;
    for (const BoneInfluence& influence : skin) {
        for (int32_t bone : influence.boneIndex) {
            if (bone < 0 || size_t(bone) >= bindPoseCount) return "a bone index names no bind pose";
        }
    }
    return nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

void Mesh::ValidateLoaded(bool copy) {
    using namespace ORVEX_FILE_ID;
    const uint32_t count = GetVertexCount();
    const char* error = m_LoadError;
    if (error == nullptr) error = m_VertexData.GetReadError();
    if (error == nullptr && count > kMeshMaxVertexCount) error = "the mesh has more than 65535 vertices";
    if (error == nullptr) error = CheckSubMeshes(m_SubMeshes, m_IndexBuffer, count);
    if (error == nullptr) error = CheckSkin(m_Skin, m_BindPose.size(), count, copy);
    if (error == nullptr) error = m_Shapes.Validate(count);
    m_LoadError = error;
    DropSkinCaches();
    m_VerticesDirty = m_IndicesDirty = true;
    if (error == nullptr) return;
    ErrorStringObject(FormatString("Mesh '%s' cannot be loaded: %s.", GetName(), error), GetInstanceID());
    VertexData empty;
    m_VertexData.Swap(empty);
    m_IndexBuffer.clear();
    m_SubMeshes.clear();
    m_SubMeshes.push_back(SubMesh());
    ClearBlendShapeData(m_Shapes);
    m_Skin.clear();
    m_BindPose.clear();
    m_LocalAABB = AABB();
}

template <class TransferFunction>
void Mesh::Transfer(TransferFunction& transfer) {
    transfer.SetVersion(8);
    NamedObject::Transfer(transfer);
    TRANSFER(m_SubMeshes);
    TRANSFER(m_Shapes);
    TRANSFER(m_BindPose);
    TRANSFER(m_BoneNameHashes);
    TRANSFER(m_RootBoneNameHash);
    TRANSFER(m_MeshCompression);
    TRANSFER(m_StreamCompression);
    TRANSFER(m_IsReadable);
    TRANSFER(m_KeepVertices);
    TRANSFER(m_KeepIndices);
    transfer.Align();

    // An in-memory copy always carries the raw data.
    const bool raw = m_MeshCompression == 0 || transfer.HasFlag(TransferSkipOwnerReference);
    if constexpr (TransferFunction::IsReading()) m_LoadError = nullptr;
    // A copy of a mesh that gave its data to the GPU carries what it kept for a lost context.
    bool restored = false;
    if constexpr (TransferFunction::IsWriting())
        restored = transfer.HasFlag(TransferSkipOwnerReference) && RestoreReleasedData();
    if (raw || transfer.IsTypeTreeTransfer() || transfer.IsRemapPPtrTransfer()) {
        TRANSFER(m_IndexBuffer);
        transfer.Align();
        TRANSFER(m_Skin);
        TRANSFER(m_VertexData);
        CompressedMesh m_CompressedMesh;
        TRANSFER(m_CompressedMesh);
    } else {
        dynamic_array<uint8_t> m_IndexBuffer(kMemTempAlloc);
        dynamic_array<BoneInfluence> m_Skin(kMemTempAlloc);
        VertexData m_VertexData;
        TRANSFER(m_IndexBuffer);
        transfer.Align();
        TRANSFER(m_Skin);
        TRANSFER(m_VertexData);
        CompressedMesh m_CompressedMesh;
        if constexpr (TransferFunction::IsWriting()) m_CompressedMesh.Compress(*this, this->m_MeshCompression);
        TRANSFER(m_CompressedMesh);
        if constexpr (TransferFunction::IsReading()) this->m_LoadError = m_CompressedMesh.Decompress(*this);
    }
    if (restored) ReleaseUploadedData();
    TRANSFER(m_LocalAABB);
    TRANSFER(m_MeshUsageFlags);
    if constexpr (TransferFunction::IsReading()) ValidateLoaded(transfer.HasFlag(TransferSkipOwnerReference));
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(Mesh)
