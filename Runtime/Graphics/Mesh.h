// The geometry asset: vertex channels, a 16-bit index buffer cut into sub-meshes, local bounds,
// bone weights, bind poses and blend shapes. The mesh keeps a vertex buffer up to date for
// drawing and tells its users when its data, its bounds or its existence change.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/MeshCollisionCache.h"
#include "Runtime/Core/Math/MinMaxAABB.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Math/Vector4.h"
#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Core/Objects/UserList.h"
#include "Runtime/Core/Platform/ListElement.h"
#include "Runtime/Graphics/MeshSkinData.h"
#include "Runtime/GfxDevice/VertexData.h"

class VBO;

enum MeshTopology {
    kMeshTopologyTriangles = 0,
    kMeshTopologyTriangleStrip = 1,
    kMeshTopologyQuads = 2,
    kMeshTopologyLines = 3,
    kMeshTopologyLineStrip = 4,
    kMeshTopologyPoints = 5,
    kMeshTopologyCount = 6
};

// A mesh holds at most this many vertices: indices are 16 bits wide.
inline constexpr uint32_t kMeshMaxVertexCount = 65535;

struct SubMesh {
    uint32_t firstByte = 0;
    uint32_t indexCount = 0;
    int32_t topology = kMeshTopologyTriangles;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    AABB localAABB;

    static const char* GetTypeString() { return "SubMesh"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);
};

// A transient draw item of immediate mesh drawing: told when the mesh goes or its bounds change.
class MeshIntermediateUser : public ListElement {
public:
    virtual void OnMeshDeleted() = 0;
    virtual void OnMeshBoundsChanged() = 0;

protected:
    ~MeshIntermediateUser() = default;
};

class Mesh : public NamedObject {
public:
    // Options of SetIndices.
    enum IndexOptions : uint32_t {
        kIndices16Bit = 1,       // else 32-bit input, stored truncated
        kIndicesFromScript = 2,  // also marks the physics shapes stale
        kIndicesSizeOnly = 4,    // reserve the range, write and check nothing
        kIndicesWholeMeshBounds = 8
    };

    explicit Mesh(MemoryLabel label);
    ~Mesh() override;

    int GetClassID() const override { return kClassMesh; }
    bool ReleaseMainThreadResources() override;
    void FinishLoad(int mode) override;
    void FinishLoadOnLoadingThread() override;
    bool HasClassFlag() const override { return true; }

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(Mesh)

    // Vertex channels. Setters refuse with a logged error and change nothing; they do nothing at
    // all on a mesh with compressed streams.
    bool SetVertices(const Vector3f* positions, size_t count);
    bool SetNormals(const Vector3f* normals, size_t count);
    bool SetTangents(const Vector4f* tangents, size_t count);
    bool SetUv(int set, const Vector2f* uvs, size_t count);
    bool SetColors32(const ColorRGBA32* colors, size_t count);
    // Float colours r, g, b, a in x, y, z, w.
    bool SetColors(const Vector4f* colors, size_t count);
    void GetVertices(Vector3f* out) const;
    void GetNormals(Vector3f* out) const;
    void GetTangents(Vector4f* out) const;
    void GetUv(int set, Vector2f* out) const;
    void GetColors32(ColorRGBA32* out) const;
    void GetColors(Vector4f* out) const;
    uint32_t GetVertexCount() const { return m_VertexData.GetVertexCount(); }
    uint32_t GetAvailableChannels() const { return m_VertexData.GetChannelMask(); }
    bool IsAvailable(int channel) const { return m_VertexData.HasChannel(channel); }

    // Sub-meshes and indices.
    size_t GetSubMeshCount() const { return m_SubMeshes.size(); }
    void SetSubMeshCount(size_t count);
    const SubMesh& GetSubMesh(size_t index) const { return m_SubMeshes[index]; }
    bool GetTriangles(std::vector<uint32_t>& out) const;
    bool GetTrianglesOfSubmesh(std::vector<uint32_t>& out, size_t subMesh) const;
    bool GetIndices(std::vector<uint32_t>& out, size_t subMesh) const;
    bool SetIndices(const void* indices, size_t count, size_t subMesh, int topology, uint32_t options);
    const uint16_t* GetSubMeshIndexPointer(size_t subMesh) const;
    uint32_t GetTotalIndexCount() const { return static_cast<uint32_t>(m_IndexBuffer.size() / 2); }
    uint32_t GetPrimitiveCount() const;
    const dynamic_array<uint8_t>& GetIndexBuffer() const { return m_IndexBuffer; }
    // False once an upload as no longer readable gave the indices to the GPU.
    bool HoldsIndices() const;

    // Bounds and normals.
    void RecalculateBounds();
    void SetBounds(const AABB& bounds);
    const AABB& GetBounds() const { return m_LocalAABB; }
    void RecalculateNormals();

    void Clear(bool keepVertexLayout);
    void MarkDynamic() { m_Dynamic = true; }
    bool IsDynamic() const { return m_Dynamic; }
    void UploadMeshData(bool markNoLongerReadable);
    bool CanAccess() const { return m_IsReadable; }
    void SetIsReadable(bool readable) { m_IsReadable = readable; }
    void SetKeepVertices(bool keep) { m_KeepVertices = keep; }
    void SetKeepIndices(bool keep) { m_KeepIndices = keep; }

    // Compression of the stored form (0 off, 1-3) and of the vertex streams (0 full, 1 compact,
    // 2 compact with byte normals and tangents).
    uint8_t GetMeshCompression() const { return m_MeshCompression; }
    void SetMeshCompression(uint8_t level) { m_MeshCompression = level; }
    uint8_t GetStreamCompression() const { return m_StreamCompression; }
    void SetStreamCompression(uint8_t level) { m_StreamCompression = level; }
    int32_t GetMeshUsageFlags() const { return m_MeshUsageFlags; }
    void SetMeshUsageFlags(int32_t flags) { m_MeshUsageFlags = flags; }
    int32_t GetMeshNumber() const { return m_MeshNumber; }

    // Layout upkeep.
    const StreamAssignment& GetStreamAssignment() const;
    const ChannelFormatDim* GetVertexFormatTable() const;
    // Returns the channels that were added.
    uint32_t ResizeVertices(uint32_t count, uint32_t channels);
    uint32_t ResizeVertices(uint32_t count, uint32_t channels, const StreamAssignment& streams,
                            const ChannelFormatDim formats[kVertexChannelCount]);
    void RelayoutForDevice();
    void InitChannelsToDefault(uint32_t begin, uint32_t count, uint32_t channels);
    void SetChannelsDirty(uint32_t channels, bool indicesChanged);
    VertexData& GetVertexData() { return m_VertexData; }
    const VertexData& GetVertexData() const { return m_VertexData; }

    // The GPU copy: updated when the dirty flags or the required channels ask for it; null for a
    // mesh without indices (or without a device).
    VBO* GetSharedVBO(uint32_t requiredChannels);
    // The buffer as a draw finds it when nothing needs sending, with the channels it holds; null when
    // GetSharedVBO would have to update it first.
    VBO* GetCurrentVBO(uint32_t& channelsInVBO) const;
    bool UploadToVBO(uint32_t channels, VBO& vbo);
    void FillVertexBufferDescription(uint32_t requiredChannels, VertexSubmission& out);
    void FillIndexBufferDescription(IndexSubmission& out) const;

    static void CopyTransformed(Mesh& destination, const Mesh& source, const Matrix4x4f& matrix);
    static Mesh* InstantiateForOwner(Mesh* mesh, Object& owner);
    int32_t GetOwner() const { return m_Owner; }

    void* GetTriangleMeshShape() { return m_CollisionCache.GetTriangleMesh(*this); }
    void* GetConvexMeshShape() { return m_CollisionCache.GetConvexMesh(*this); }
    MeshCollisionCache& GetCollisionCache() { return m_CollisionCache; }

    // Skin and blend shapes.
    void SetBindposes(const Matrix4x4f* matrices, size_t count);
    const dynamic_array<Matrix4x4f>& GetBindposes() const { return m_BindPose; }
    bool SetBoneWeights(const BoneInfluence* influences, size_t count);
    const dynamic_array<BoneInfluence>& GetBoneWeights() const { return m_Skin; }
    bool IsSkinned() const { return !m_Skin.empty(); }
    const dynamic_array<MinMaxAABB>& GetBoneBounds();
    int32_t GetMaxBoneIndex();
    // 4: the influences themselves, 2: two per vertex, 1: one bone index per vertex; else null.
    const void* GetSkinInfluence(int bonesPerVertex);
    BlendShapeData& GetBlendShapeData() { return m_Shapes; }
    const BlendShapeData& GetBlendShapeData() const { return m_Shapes; }
    bool HasBlendShapes() const { return !m_Shapes.channels.empty(); }
    int GetBlendShapeCount() const { return static_cast<int>(m_Shapes.channels.size()); }
    dynamic_array<uint32_t>& GetBoneNameHashes() { return m_BoneNameHashes; }
    const dynamic_array<uint32_t>& GetBoneNameHashes() const { return m_BoneNameHashes; }
    uint32_t GetRootBoneNameHash() const { return m_RootBoneNameHash; }
    void SetRootBoneNameHash(uint32_t hash) { m_RootBoneNameHash = hash; }
    void DropSkinCaches();
    // After the blend-shape arrays were edited: bounds and layout follow them.
    void OnBlendShapesChanged();

    // Users: components get the mesh messages, intermediate users deletion and bounds calls.
    UserList& GetObjectUsers() { return m_ObjectUsers; }
    void AddIntermediateUser(MeshIntermediateUser& user) { m_IntermediateUsers.PushFront(user); }

    // Device batch handle stored by the mesh renderer; given back on every data change.
    void SetBatchHandle(int handle) {
        m_BatchHandle = handle;
        m_HasBatchHandle = true;
    }
    void ReleaseBatchHandle() { m_HasBatchHandle = false; }

    // Why the last read refused the stored mesh (null when it was accepted).
    const char* GetLoadError() const { return m_LoadError; }

private:
    friend class CompressedMesh;
    bool NotForCompressedStreams() const { return m_StreamCompression != 0; }
    bool CheckChannelCount(size_t count, const char* name) const;
    template <class T>
    bool SetChannel(int channel, const T* data, size_t count, const char* name);
    template <class T>
    void GetChannel(int channel, T* out) const;
    void RecomputeBounds();
    void RecalculateSubmeshVertexRange(SubMesh& subMesh);
    void RecalculateSubmeshBounds(SubMesh& subMesh);
    void ReplaceSubmeshIndices(size_t subMesh, size_t count);
    void NotifyBoundsChanged();
    void SendToUsers(const MessageIdentifier& message);
    void UpdateVertexBuffer(uint32_t requiredChannels);
    // An unreadable mesh gives its uploaded data up, keeping a copy while its buffer cannot
    // restore what a context loss takes; the copy comes back to be sent again.
    void ReleaseUploadedData();
    bool RestoreReleasedData();
    // Fill the reallocated vertex block from the mesh's kept bytes, or from the buffer's streams.
    bool CopyReleasedVertices();
    bool CopyStreamsFromVBO();
    void AddWhiteColorsIfMissing();
    // Reading: refuses a mesh whose parts disagree, leaving it empty.
    void ValidateLoaded(bool copy);

    VertexData m_VertexData;
    uint8_t m_MeshCompression = 0;
    uint8_t m_StreamCompression = 0;
    bool m_IsReadable = true;
    bool m_KeepVertices = false;
    bool m_KeepIndices = false;
    // What each draw reads sits together, beside the sub-meshes it draws from.
    bool m_VerticesDirty = true;
    bool m_IndicesDirty = true;
    uint32_t m_ChannelsInVBO = 0;
    VBO* m_VBO = nullptr;
    dynamic_array<SubMesh> m_SubMeshes{kMemGeometry};
    dynamic_array<uint8_t> m_IndexBuffer{kMemGeometry};
    int32_t m_MeshNumber = 0;
    int32_t m_MeshUsageFlags = 0;

    dynamic_array<Matrix4x4f> m_BindPose{kMemGeometry};
    BlendShapeData m_Shapes;
    dynamic_array<uint32_t> m_BoneNameHashes{kMemGeometry};
    uint32_t m_RootBoneNameHash = 0;
    dynamic_array<BoneInfluence> m_Skin{kMemVertexData};
    dynamic_array<MinMaxAABB> m_CachedBonesAABB{kMemGeometry};
    dynamic_array<BoneInfluence2> m_CachedSkin2{kMemVertexData};
    dynamic_array<int32_t> m_CachedSkin1{kMemVertexData};
    int32_t m_MaxBoneIndex = -1;

    AABB m_LocalAABB;
    MeshCollisionCache m_CollisionCache;
    UserList m_ObjectUsers;
    ListHead m_IntermediateUsers;
    int m_BatchHandle = 0;
    bool m_HasBatchHandle = false;
    int32_t m_Owner = 0;
    bool m_Dynamic = false;
    bool m_ColorsSwapped = false;
    const char* m_LoadError = nullptr;
    // The vertex block and indices an unreadable mesh gave up, for a buffer that loses them with
    // the GL context; empty for a buffer that restores itself.
    dynamic_array<uint8_t> m_ReleasedVertices{kMemVertexData};
    dynamic_array<uint8_t> m_ReleasedIndices{kMemGeometry};
};
