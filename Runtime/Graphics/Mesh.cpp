/*
 * Holds a mesh's vertex channels, 16-bit indices and sub-mesh ranges, checks edits to them and
 * keeps derived data in step. An edit typically drops the batch handle, checks its input, resizes
 * the storage, writes the values and ends in SetChannelsDirty, which flags the data and tells the
 * mesh's users. Changes of bounds go out separately through NotifyBoundsChanged. The index ranges
 * share one buffer, so resizing one moves those behind it. An unreadable mesh may no longer have
 * its arrays in memory, so several methods test for that.
 */
#include "Runtime/Graphics/Mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Runtime/Core/Math/Gradient.h"
#include "Runtime/Core/Math/Matrix3x3.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/IndexFreeList.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/DrawRecord.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/MeshSkinning.h"
#include "Runtime/Graphics/TriangleStrips.h"

namespace { namespace ORVEX_FILE_ID {

// One process-wide pool numbers meshes; the class clean-up frees it.
IndexFreeList* s_MeshNumbers = nullptr;

IndexFreeList& MeshNumbers() {
    if (s_MeshNumbers == nullptr) s_MeshNumbers = new IndexFreeList();
    return *s_MeshNumbers;
}

void CleanupMeshNumbers() {
    delete s_MeshNumbers;
    s_MeshNumbers = nullptr;
}

template <class T>
void AppendIndices(const uint16_t* indices, uint32_t count, std::vector<T>& out) {
    out.insert(out.end(), indices, indices + count);
}

// Splits each quad along the diagonal from its first to its third corner and keeps the winding: 0
// 1 2 3 becomes 0 1 2 and 0 2 3. Indices after the last full quad are dropped, so 10 indices give
// two quads, or four triangles.
void AppendQuadTriangles(const uint16_t* quads, uint32_t count, std::vector<uint32_t>& out) {
    for (uint32_t q = 0; q + 3 < count; q += 4) {
        out.insert(out.end(), {quads[q], quads[q + 1], quads[q + 2]});
        out.insert(out.end(), {quads[q], quads[q + 2], quads[q + 3]});
    }
}

AABB BoxOf(const MinMaxAABB& box) { return box.IsValid() ? box.ToAABB() : AABB(); }

// Zero stays zero, and so does a sum too long to measure, which would divide into no number.
Vector3f UnitOrZero(const Vector3f& v) {
    const float length = Magnitude(v);
    return length > 0.0f && std::isfinite(length) ? v / length : Vector3f();
}

}}  // namespace ::ORVEX_FILE_ID

// A new mesh has one empty sub-mesh, as after Clear, but SetSubMeshCount(0) can still empty the
// list.
Mesh::Mesh(MemoryLabel label) : NamedObject(label), m_ObjectUsers(this) { m_SubMeshes.push_back(SubMesh()); }

// Users are told of the deletion through m_ObjectUsers, so the list is cleared only after the
// release has sent its message.
Mesh::~Mesh() {
    ReleaseMainThreadResources();
    m_ObjectUsers.Clear();
}

void Mesh::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassNamedObject) == nullptr) NamedObject::RegisterClass();
    Object::RegisterClass(kClassMesh, kClassNamedObject, "Mesh", sizeof(Mesh), &ProduceObject<Mesh>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(Mesh, kClassMesh, &Mesh::RegisterClass, nullptr, nullptr,
                               &ORVEX_FILE_ID::CleanupMeshNumbers)

bool Mesh::ReleaseMainThreadResources() {
    ReleaseBatchHandle();
    SendToUsers(kMsgOnDidModifyMeshDelete);
    while (!m_IntermediateUsers.IsEmpty()) {
        MeshIntermediateUser* user = static_cast<MeshIntermediateUser*>(m_IntermediateUsers.Begin());
        // Unlinked before the call: the loop ends only when the list is empty, so each turn has to
        // shorten it, and the user is already off the list when it hears of the deletion.
        user->RemoveFromList();
        user->OnMeshDeleted();
    }
    m_CollisionCache.Release();
    if (m_VBO != nullptr && IsGfxDevice()) GetGfxDevice().DeleteVBO(m_VBO);
    m_VBO = nullptr;
    m_ChannelsInVBO = 0;
    // The device's copy is gone, so both halves count as changed. The null buffer pointer and the
    // zero number keep a second call from freeing either twice.
    m_VerticesDirty = m_IndicesDirty = true;
    if (m_MeshNumber != 0) ORVEX_FILE_ID::MeshNumbers().Free(m_MeshNumber);
    m_MeshNumber = 0;
    return true;
}

void Mesh::FinishLoad(int mode) {
    // A mesh read again in place may have new sub-meshes under the same buffer.
    InvalidateDrawRecords();
    m_CollisionCache.FinishLoad(mode);
    UploadMeshData(!m_IsReadable);
    // Zero means no number yet, so a mesh loaded again in place keeps the one it has.
    if (m_MeshNumber == 0) m_MeshNumber = ORVEX_FILE_ID::MeshNumbers().Allocate();
}

void Mesh::FinishLoadOnLoadingThread() {
    m_CollisionCache.CookOnLoadingThread(*this, static_cast<uint32_t>(m_MeshUsageFlags));
}

void Mesh::SendToUsers(const MessageIdentifier& message) {
    // Runs from the last entry to the first and clamps the position after each message, because a
    // receiver may take entries out. With 5 entries, if the handler at position 4 removes three,
    // the next position is min(3, 1) = 1. An emptied list gives -1 and ends the loop.
    for (int position = m_ObjectUsers.GetEntryCount() - 1; position >= 0;
         position = std::min(position - 1, m_ObjectUsers.GetEntryCount() - 1)) {
        const UserList::Entry& entry = m_ObjectUsers.GetEntry(position);
        // An index of -1 marks a target that is a single UserListNode; with another index the
        // target is a UserList.
        Object* owner = entry.index == -1 ? static_cast<UserListNode*>(entry.target)->GetOwner()
                                          : static_cast<UserList*>(entry.target)->GetOwner();
        if (owner == nullptr) continue;
        MessageData data = MessageData::ObjectArgument(kClassMesh, this);
        SendMessageToObject(*owner, message, data);
    }
}

void Mesh::NotifyBoundsChanged() {
    SendToUsers(kMsgOnDidModifyMeshBounds);
    // The next element is read from the current one after its callback, so OnMeshBoundsChanged
    // must not unlink the user it is called on.
    for (ListElement* e = m_IntermediateUsers.Begin(); e != m_IntermediateUsers.End(); e = e->GetNext())
        static_cast<MeshIntermediateUser*>(e)->OnMeshBoundsChanged();
}

// ---- layout upkeep

const StreamAssignment& Mesh::GetStreamAssignment() const {
    // The answer follows the skin and blend shapes as they are now; a mesh that gains or loses
    // them takes the matching layout when ResizeVertices next runs with it.
    return (IsSkinned() || HasBlendShapes()) ? GetSplitStreamAssignment() : GetSingleStreamAssignment();
}

const ChannelFormatDim* Mesh::GetVertexFormatTable() const {
    // Compact formats need half-float vertices on the device; without them every compression level
    // gets the full table. CopyTransformed compares the returned pointer, so a table has to keep
    // one address.
    if (gGraphicsCaps.halfFloatVertices) {
        if (m_StreamCompression == 1) return ::GetVertexFormatTable(kVertexFormatsCompact);
        if (m_StreamCompression == 2) return ::GetVertexFormatTable(kVertexFormatsCompactBytes);
    }
    return ::GetVertexFormatTable(kVertexFormatsFull);
}

uint32_t Mesh::ResizeVertices(uint32_t count, uint32_t channels) {
    return ResizeVertices(count, channels, GetStreamAssignment(), GetVertexFormatTable());
}

// Returns the channels this call added: going from mask 0b0001 to 0b1001 returns 0b1000. Zero
// means none were added, even if the layout changed.
uint32_t Mesh::ResizeVertices(uint32_t count, uint32_t channels, const StreamAssignment& streams,
                              const ChannelFormatDim formats[kVertexChannelCount]) {
    const uint32_t before = m_VertexData.GetChannelMask();
    // Equal count and channels are not enough to skip the work, as the streams or formats may
    // belong to another layout. RelayoutForDevice relies on that, since it passes the count and
    // channels unchanged.
    if (count == m_VertexData.GetVertexCount() && channels == before && m_VertexData.StreamsFit(streams) &&
        m_VertexData.FormatsMatch(formats))
        return 0;
    m_VertexData.Resize(count, channels, streams, formats);
    if (!m_Skin.empty()) m_Skin.resize(count, BoneInfluence());
    return m_VertexData.GetChannelMask() & ~before;
}

void Mesh::RelayoutForDevice() {
    ResizeVertices(GetVertexCount(), GetAvailableChannels());
    m_ColorsSwapped = false;
}

void Mesh::InitChannelsToDefault(uint32_t begin, uint32_t count, uint32_t channels) {
    const uint32_t end = begin + count;
    auto fill = [&](int channel, auto value) {
        if ((channels & (1u << channel)) == 0 || !IsAvailable(channel)) return;
        auto it = m_VertexData.GetChannelStrideIterator<decltype(value)>(channel);
        for (uint32_t v = begin; v < end; ++v) it.Set(v, value);
    };
    fill(kChannelPosition, Vector3f());
    fill(kChannelNormal, Vector3f());
    fill(kChannelColor, ColorRGBA32(255, 255, 255, 255));
    fill(kChannelTexCoord0, Vector2f());
    fill(kChannelTangent, Vector4f());
    // The second UV set copies the first, so this has to follow the fills above. If both are asked
    // for, the first is already zero and the second becomes zero too; otherwise the second takes
    // the coordinates the first holds.
    if ((channels & kChannelMaskTexCoord1) == 0 || !IsAvailable(kChannelTexCoord1)) return;
    auto uv2 = m_VertexData.GetChannelStrideIterator<Vector2f>(kChannelTexCoord1);
    auto uv = m_VertexData.GetChannelStrideIterator<Vector2f>(kChannelTexCoord0);
    for (uint32_t v = begin; v < end; ++v) uv2.Set(v, uv.pointer != nullptr ? uv.Get(v) : Vector2f());
}

void Mesh::SetChannelsDirty(uint32_t channels, bool indicesChanged) {
    if (channels != 0) m_VerticesDirty = true;
    if (indicesChanged) m_IndicesDirty = true;
    // A change of normals or UVs keeps the collision data and the cached bone boxes; one of
    // positions or indices drops them. The message below goes out in either case.
    if ((channels & kChannelMaskPosition) != 0 || indicesChanged) {
        m_CollisionCache.MarkStale();
        m_CachedBonesAABB.clear();
    }
    SendToUsers(kMsgOnDidModifyMesh);
}

// ---- channels

bool Mesh::SetVertices(const Vector3f* positions, size_t count) {
    if (NotForCompressedStreams()) return false;
    ReleaseBatchHandle();
    if (count > kMeshMaxVertexCount) {
        ErrorStringObject("Mesh.vertices is too large. A mesh may not have more than 65000 vertices.", GetInstanceID());
        return false;
    }
    const uint32_t oldCount = GetVertexCount();
    // A shorter array must not strand an index: with 3 vertices, an index of 3 or more is refused.
    // The scan runs before the resize, so a refused call leaves the vertices as they were.
    if (count < oldCount) {
        const uint16_t* indices = reinterpret_cast<const uint16_t*>(m_IndexBuffer.data());
        for (size_t i = 0; i < m_IndexBuffer.size() / 2; ++i) {
            if (indices[i] >= count) {
                ErrorStringObject("Mesh.vertices is too small. The supplied vertex array has less vertices than are "
                                  "referenced by the triangles array.",
                                  GetInstanceID());
                return false;
            }
        }
    }
    const uint32_t newCount = static_cast<uint32_t>(count);
    const uint32_t others = GetAvailableChannels() & ~kChannelMaskPosition;
    ResizeVertices(newCount, GetAvailableChannels() | kChannelMaskPosition);
    // Positions are left out because the loop below writes them all. In the other channels the
    // added vertices need values: growing from 4 to 6 fills vertices 4 and 5.
    if (oldCount != 0 && newCount > oldCount && others != 0) InitChannelsToDefault(oldCount, newCount - oldCount, others);
    auto it = m_VertexData.GetChannelStrideIterator<Vector3f>(kChannelPosition);
    for (uint32_t v = 0; v < newCount; ++v) it.Set(v, positions[v]);
    SetChannelsDirty(kChannelMaskPosition, false);
    // The boxes are measured again only when the count changes. After moving the same number of
    // vertices, the caller has to run RecalculateBounds to refresh them.
    if (newCount != oldCount) {
        RecomputeBounds();
        NotifyBoundsChanged();
    }
    return true;
}

bool Mesh::CheckChannelCount(size_t count, const char* name) const {
    if (count == 0 || count == GetVertexCount()) return true;
    ErrorStringObject(FormatString("Mesh.%s is out of bounds. The supplied array needs to be the same size as the "
                                   "Mesh.vertices array.",
                                   name),
                      GetInstanceID());
    return false;
}

template <class T>
bool Mesh::SetChannel(int channel, const T* data, size_t count, const char* name) {
    if (NotForCompressedStreams()) return false;
    ReleaseBatchHandle();
    // Null counts as an empty array, and an empty array removes the channel from the layout.
    if (data == nullptr) count = 0;
    if (!CheckChannelCount(count, name)) return false;
    const uint32_t mask = 1u << channel;
    if (count == 0) {
        ResizeVertices(GetVertexCount(), GetAvailableChannels() & ~mask);
    } else {
        ResizeVertices(GetVertexCount(), GetAvailableChannels() | mask);
        auto it = m_VertexData.GetChannelStrideIterator<T>(channel);
        for (size_t v = 0; v < count; ++v) it.Set(v, data[v]);
    }
    SetChannelsDirty(mask, false);
    return true;
}

bool Mesh::SetNormals(const Vector3f* normals, size_t count) { return SetChannel(kChannelNormal, normals, count, "normals"); }

bool Mesh::SetTangents(const Vector4f* tangents, size_t count) {
    return SetChannel(kChannelTangent, tangents, count, "tangents");
}

bool Mesh::SetUv(int set, const Vector2f* uvs, size_t count) {
    return SetChannel(set == 0 ? kChannelTexCoord0 : kChannelTexCoord1, uvs, count, set == 0 ? "uv" : "uv2");
}

// The swapped flag is cleared only once the new colours are in. A refused call leaves the old
// bytes, and the flag still has to describe them.
bool Mesh::SetColors32(const ColorRGBA32* colors, size_t count) {
    if (!SetChannel(kChannelColor, colors, count, "colors")) return false;
    m_ColorsSwapped = false;
    return true;
}

bool Mesh::SetColors(const Vector4f* colors, size_t count) {
    if (NotForCompressedStreams()) return false;
    if (colors == nullptr) count = 0;
    std::vector<ColorRGBA32> bytes(count);
    // A channel of no number gives 0: a bare conversion of it to a byte has no defined result.
    for (size_t i = 0; i < count; ++i)
        bytes[i] = ColorRGBA32(NormalizedToByte(colors[i].x), NormalizedToByte(colors[i].y),
                               NormalizedToByte(colors[i].z), NormalizedToByte(colors[i].w));
    return SetColors32(bytes.data(), count);
}

template <class T>
void Mesh::GetChannel(int channel, T* out) const {
    const ChannelInfo& info = m_VertexData.GetChannel(channel);
    const auto it = m_VertexData.GetChannelStrideIterator<T>(channel);
    // A stored value must be at least as long as T and, except for colours, be in floats. A
    // tangent channel of three floats has 12 bytes against the 16 of a Vector4f, so it reads as
    // defaults. `out` needs room for every vertex even when the channel is missing.
    const bool readable = it.pointer != nullptr &&
                          size_t(GetChannelFormatSize(info.format)) * info.dimension >= sizeof(T) &&
                          (info.format == kChannelFormatFloat || channel == kChannelColor);
    for (uint32_t v = 0; v < GetVertexCount(); ++v) out[v] = readable ? it.Get(v) : T();
}

void Mesh::GetVertices(Vector3f* out) const { GetChannel(kChannelPosition, out); }
void Mesh::GetNormals(Vector3f* out) const { GetChannel(kChannelNormal, out); }
void Mesh::GetTangents(Vector4f* out) const { GetChannel(kChannelTangent, out); }
void Mesh::GetUv(int set, Vector2f* out) const { GetChannel(set == 0 ? kChannelTexCoord0 : kChannelTexCoord1, out); }
void Mesh::GetColors32(ColorRGBA32* out) const { GetChannel(kChannelColor, out); }

void Mesh::GetColors(Vector4f* out) const {
    std::vector<ColorRGBA32> bytes(GetVertexCount());
    GetColors32(bytes.data());
    for (size_t i = 0; i < bytes.size(); ++i)
        out[i] = Vector4f(bytes[i].r / 255.0f, bytes[i].g / 255.0f, bytes[i].b / 255.0f, bytes[i].a / 255.0f);
}

// ---- sub-meshes and indices

void Mesh::SetSubMeshCount(size_t count) {
    ReleaseBatchHandle();
    if (count == m_SubMeshes.size()) return;
    if (count < m_SubMeshes.size()) {
        // The kept ranges end where the first dropped one starts: with ranges at bytes 0, 12 and
        // 18, a count of 2 cuts at 18. The min below keeps resize from growing a buffer that is
        // already shorter.
        const size_t cut = count == 0 ? 0 : m_SubMeshes[count].firstByte;
        m_IndexBuffer.resize(std::min(cut, m_IndexBuffer.size()));
        // The copy an unreadable mesh kept of the indices it gave the GPU is cut too: a lost
        // context brings it back.
        m_ReleasedIndices.resize(std::min(cut, m_ReleasedIndices.size()));
        m_SubMeshes.resize(count);
        // The indices cut away leave the device's copy and the physics shapes as well.
        SetChannelsDirty(0, true);
        return;
    }
    // One allocation for the whole count: a count no memory holds fails before the mesh changes,
    // instead of doubling its way through the memory there is and keeping what it got.
    m_SubMeshes.reserve(count);
    // New records start where the ranges end: an unreadable mesh whose indices went to the GPU
    // holds none of them, so the size of its buffer is no guide.
    const SubMesh* last = m_SubMeshes.empty() ? nullptr : &m_SubMeshes.back();
    const uint64_t end = std::max<uint64_t>(m_IndexBuffer.size(), last ? last->firstByte + 2ull * last->indexCount : 0);
    while (m_SubMeshes.size() < count) {
        SubMesh added;
        added.firstByte = static_cast<uint32_t>(end);
        m_SubMeshes.push_back(added);
    }
    RecomputeBounds();
    NotifyBoundsChanged();
}

// Null means there are no indices to read, as for an emptied buffer or an empty last sub-mesh that
// starts at the buffer's end. The getters below then give an empty result and still succeed.
const uint16_t* Mesh::GetSubMeshIndexPointer(size_t subMesh) const {
    if (m_IndexBuffer.empty() || subMesh >= m_SubMeshes.size() || m_SubMeshes[subMesh].firstByte >= m_IndexBuffer.size())
        return nullptr;
    return reinterpret_cast<const uint16_t*>(m_IndexBuffer.data() + m_SubMeshes[subMesh].firstByte);
}

bool Mesh::GetTrianglesOfSubmesh(std::vector<uint32_t>& out, size_t subMesh) const {
    out.clear();
    if (subMesh >= m_SubMeshes.size()) {
        ErrorStringObject("Failed getting triangles. Submesh index is out of bounds.", GetInstanceID());
        return false;
    }
    const SubMesh& sub = m_SubMeshes[subMesh];
    if (sub.topology == kMeshTopologyLines || sub.topology == kMeshTopologyLineStrip ||
        sub.topology == kMeshTopologyPoints) {
        ErrorStringObject("Failed getting triangles. Submesh topology is lines or points.", GetInstanceID());
        return false;
    }
    const uint16_t* indices = GetSubMeshIndexPointer(subMesh);
    if (indices == nullptr) return true;
    if (sub.topology == kMeshTopologyTriangleStrip) {
        out.resize(CountStripTriangles16(indices, sub.indexCount) * 3);
        ExpandStrip16To32(indices, sub.indexCount, out.data());
    } else if (sub.topology == kMeshTopologyQuads) {
        ORVEX_FILE_ID::AppendQuadTriangles(indices, sub.indexCount, out);
    } else {
        ORVEX_FILE_ID::AppendIndices(indices, sub.indexCount, out);
    }
    return true;
}

// Joins the triangles of the sub-meshes in order. One made of lines or points reports its error
// and is left out, and the call still returns true.
bool Mesh::GetTriangles(std::vector<uint32_t>& out) const {
    out.clear();
    std::vector<uint32_t> one;
    for (size_t i = 0; i < m_SubMeshes.size(); ++i) {
        if (GetTrianglesOfSubmesh(one, i)) out.insert(out.end(), one.begin(), one.end());
    }
    return true;
}

bool Mesh::GetIndices(std::vector<uint32_t>& out, size_t subMesh) const {
    out.clear();
    if (subMesh >= m_SubMeshes.size()) {
        ErrorStringObject("Failed getting indices. Submesh index is out of bounds.", GetInstanceID());
        return false;
    }
    if (const uint16_t* indices = GetSubMeshIndexPointer(subMesh))
        ORVEX_FILE_ID::AppendIndices(indices, m_SubMeshes[subMesh].indexCount, out);
    return true;
}

// Resizes one range and shifts those behind it. With ranges of 6 and 3 indices at bytes 0 and 12,
// growing the first to 9 inserts 6 zero bytes at byte 12 and moves the second to 18. The old range
// must lie inside the buffer, which SetIndices makes sure of with HoldsIndices.
void Mesh::ReplaceSubmeshIndices(size_t subMesh, size_t count) {
    SubMesh& sub = m_SubMeshes[subMesh];
    const size_t oldBytes = size_t(sub.indexCount) * 2;
    const size_t newBytes = count * 2;
    const auto first = m_IndexBuffer.begin() + sub.firstByte;
    if (newBytes > oldBytes) {
        const std::vector<uint8_t> zeros(newBytes - oldBytes, 0);
        m_IndexBuffer.insert(first + oldBytes, zeros.begin(), zeros.end());
    } else if (newBytes < oldBytes) {
        m_IndexBuffer.erase(first, first + (oldBytes - newBytes));
    }
    sub.indexCount = static_cast<uint32_t>(count);
    for (size_t i = subMesh + 1; i < m_SubMeshes.size(); ++i)
        m_SubMeshes[i].firstByte = m_SubMeshes[i - 1].firstByte + 2 * m_SubMeshes[i - 1].indexCount;
}

bool Mesh::HoldsIndices() const {
    for (const SubMesh& sub : m_SubMeshes) {
        // Summed in 64 bits, so a large start and count cannot wrap round to a small end that
        // would pass. An emptied buffer fails as soon as one range has indices.
        if (uint64_t(sub.firstByte) + uint64_t(sub.indexCount) * 2 > m_IndexBuffer.size()) return false;
    }
    return true;
}

// The checks come before the first change to the buffer, so a refused call leaves ranges and
// indices as they were. A size-only call reads no index data, and places it adds hold zeros.
bool Mesh::SetIndices(const void* indices, size_t count, size_t subMesh, int topology, uint32_t options) {
    ReleaseBatchHandle();
    const bool sizeOnly = (options & kIndicesSizeOnly) != 0;
    const bool is16 = (options & kIndices16Bit) != 0;
    if (indices == nullptr && count != 0 && !sizeOnly) {
        ErrorStringObject("failed setting triangles. triangles is NULL", GetInstanceID());
        return false;
    }
    if (subMesh >= m_SubMeshes.size()) {
        ErrorStringObject("Failed setting triangles. Submesh index is out of bounds.", GetInstanceID());
        return false;
    }
    // A copy or a saved mesh is read back refusing any other: the mesh would come back empty.
    if (topology < 0 || topology >= kMeshTopologyCount) {
        ErrorStringObject("Failed setting triangles. The topology is unknown.", GetInstanceID());
        return false;
    }
    if (topology == kMeshTopologyTriangles && count % 3 != 0) {
        ErrorStringObject("Failed setting triangles. The number of supplied triangle indices must be a multiple of 3.",
                          GetInstanceID());
        return false;
    }
    auto indexAt = [&](size_t i) -> uint32_t {
        return is16 ? static_cast<const uint16_t*>(indices)[i] : static_cast<const uint32_t*>(indices)[i];
    };
    if (!sizeOnly) {
        for (size_t i = 0; i < count; ++i) {
            if (indexAt(i) >= GetVertexCount()) {
                ErrorStringObject("Failed setting triangles. Some indices are referencing out of bounds vertices.",
                                  GetInstanceID());
                return false;
            }
        }
    }
    // The ranges to replace went to the GPU with the upload.
    if (!HoldsIndices()) {
        ErrorStringObject("Failed setting triangles. The mesh's indices were freed when it was uploaded as no longer "
                          "readable.",
                          GetInstanceID());
        return false;
    }
    ReplaceSubmeshIndices(subMesh, count);
    SubMesh& sub = m_SubMeshes[subMesh];
    sub.topology = topology;
    if (!sizeOnly) {
        uint16_t* out = reinterpret_cast<uint16_t*>(m_IndexBuffer.data() + sub.firstByte);
        // The cast loses nothing: each index was tested against the vertex count, which
        // SetVertices limits to kMeshMaxVertexCount, within the reach of 16 bits.
        for (size_t i = 0; i < count; ++i) out[i] = static_cast<uint16_t>(indexAt(i));
    }
    // With this option the first sub-mesh takes the mesh's whole vertex range and current box,
    // which spares a scan of its indices. In other cases the range and box are measured from the
    // sub-mesh's own indices.
    if ((options & kIndicesWholeMeshBounds) != 0 && subMesh == 0) {
        sub.firstVertex = 0;
        sub.vertexCount = GetVertexCount();
        sub.localAABB = m_LocalAABB;
    } else {
        RecalculateSubmeshVertexRange(sub);
        RecalculateSubmeshBounds(sub);
        NotifyBoundsChanged();
    }
    if ((options & kIndicesFromScript) != 0) m_CollisionCache.MarkStale();
    SetChannelsDirty(0, true);
    return true;
}

// Ten quad indices give (10 / 4) * 2 = 4 triangles, a triangle strip of 5 gives 3 and a line strip
// of 5 gives 4. Points fall to the default, one each. The strip guards keep short counts from
// wrapping the unsigned result.
uint32_t Mesh::GetPrimitiveCount() const {
    uint32_t total = 0;
    for (const SubMesh& sub : m_SubMeshes) {
        const uint32_t n = sub.indexCount;
        switch (sub.topology) {
            case kMeshTopologyTriangles: total += n / 3; break;
            case kMeshTopologyTriangleStrip: total += n >= 2 ? n - 2 : 0; break;
            case kMeshTopologyQuads: total += (n / 4) * 2; break;
            case kMeshTopologyLines: total += n / 2; break;
            case kMeshTopologyLineStrip: total += n >= 1 ? n - 1 : 0; break;
            default: total += n; break;
        }
    }
    return total;
}

// ---- bounds and normals

void Mesh::RecalculateSubmeshVertexRange(SubMesh& sub) {
    if (sub.indexCount == 0) {
        sub.firstVertex = 0;
        sub.vertexCount = 0;
        return;
    }
    const uint16_t* indices = reinterpret_cast<const uint16_t*>(m_IndexBuffer.data() + sub.firstByte);
    const auto [lo, hi] = std::minmax_element(indices, indices + sub.indexCount);
    sub.firstVertex = *lo;
    // Both ends count: indices 4, 7 and 5 give a first vertex of 4 and 7 - 4 + 1 = 4 vertices,
    // although vertex 6 is not used.
    sub.vertexCount = uint32_t(*hi) - *lo + 1;
}

void Mesh::RecalculateSubmeshBounds(SubMesh& sub) {
    MinMaxAABB box;
    const auto positions = m_VertexData.GetChannelStrideIterator<Vector3f>(kChannelPosition);
    if (positions.pointer != nullptr && sub.firstByte + size_t(sub.indexCount) * 2 <= m_IndexBuffer.size()) {
        const uint16_t* indices = reinterpret_cast<const uint16_t*>(m_IndexBuffer.data() + sub.firstByte);
        for (uint32_t i = 0; i < sub.indexCount; ++i) {
            if (indices[i] < GetVertexCount()) box.Encapsulate(positions.Get(indices[i]));
        }
    }
    sub.localAABB = ORVEX_FILE_ID::BoxOf(box);
}

void Mesh::RecomputeBounds() {
    // Vertices that went to the GPU alone leave nothing to measure: the boxes taken while they
    // were here stay.
    if (GetVertexCount() != 0 && m_VertexData.GetDataPtr() == nullptr) return;
    MinMaxAABB box;
    const auto positions = m_VertexData.GetChannelStrideIterator<Vector3f>(kChannelPosition);
    const uint32_t count = positions.pointer != nullptr ? GetVertexCount() : 0;
    for (uint32_t v = 0; v < count; ++v) box.Encapsulate(positions.Get(v));
    for (const BlendShapeVertex& offset : m_Shapes.vertices) {
        // Each shape offset is added to its base position alone, so the box covers single shapes
        // at their full offset, not sums of several. The sub-mesh boxes below use base positions
        // only.
        if (offset.index < count) box.Encapsulate(positions.Get(offset.index) + offset.vertex);
    }
    m_LocalAABB = ORVEX_FILE_ID::BoxOf(box);
    for (SubMesh& sub : m_SubMeshes) RecalculateSubmeshBounds(sub);
}

void Mesh::RecalculateBounds() {
    RecomputeBounds();
    NotifyBoundsChanged();
}

// Replaces the mesh's own box and leaves those of the sub-meshes. A later RecalculateBounds, or
// SetVertices with a new count, measures the box again from the vertices.
void Mesh::SetBounds(const AABB& bounds) {
    ReleaseBatchHandle();
    m_LocalAABB = bounds;
    NotifyBoundsChanged();
}

void Mesh::RecalculateNormals() {
    if (NotForCompressedStreams()) return;
    ReleaseBatchHandle();
    const uint32_t count = GetVertexCount();
    if (count == 0) return;
    // Room for the normals is made before any iterator is taken, because the resize can move the
    // positions.
    ResizeVertices(count, GetAvailableChannels() | kChannelMaskNormal);
    std::vector<uint32_t> triangles;
    GetTriangles(triangles);
    const auto positions = m_VertexData.GetChannelStrideIterator<Vector3f>(kChannelPosition);
    const auto normals = m_VertexData.GetChannelStrideIterator<Vector3f>(kChannelNormal);
    std::vector<Vector3f> sums(count);
    if (positions.pointer != nullptr) {
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const uint32_t i0 = triangles[t], i1 = triangles[t + 1], i2 = triangles[t + 2];
            if (i0 >= count || i1 >= count || i2 >= count) continue;
            const Vector3f p0 = positions.Get(i0);
            // Left unscaled on purpose of weighting: the length is twice the triangle's area, so
            // larger triangles count for more at a shared vertex. A right angle with legs of 1 and
            // 1 adds length 1, one with legs of 2 and 2 adds length 4.
            const Vector3f n = Cross(positions.Get(i1) - p0, positions.Get(i2) - p0);
            // A triangle with no-number corners, or one too large to measure, adds nothing.
            if (!IsFinite(n)) continue;
            sums[i0] += n;
            sums[i1] += n;
            sums[i2] += n;
        }
    }
    for (uint32_t v = 0; v < count; ++v) normals.Set(v, ORVEX_FILE_ID::UnitOrZero(sums[v]));
    SetChannelsDirty(kChannelMaskNormal, false);
}

// ---- clearing, copies

void Mesh::Clear(bool keepVertexLayout) {
    ReleaseBatchHandle();
    // Taken before anything is emptied: afterwards the mask can be zero, and SetChannelsDirty
    // would then not flag the vertices as changed.
    const uint32_t before = GetAvailableChannels();
    m_SubMeshes.clear();
    m_SubMeshes.push_back(SubMesh());
    ClearBlendShapeData(m_Shapes);
    m_IndexBuffer.clear();
    // What an unreadable mesh kept of its uploaded data is no longer its data.
    m_ReleasedVertices.clear();
    m_ReleasedIndices.clear();
    if (GetVertexCount() != 0 || m_VertexData.GetDataPtr() != nullptr) {
        if (keepVertexLayout) {
            // The skin goes before the resize, since GetStreamAssignment looks at skinning and
            // blend shapes to pick the layout.
            m_Skin.clear();
            ResizeVertices(0, before);
        } else {
            VertexData empty;
            m_VertexData.Swap(empty);
        }
    }
    m_Skin.clear();
    m_ColorsSwapped = false;
    DropSkinCaches();
    SetChannelsDirty(before, true);
}

// A destination that uses compact formats is left unchanged, with no report. A channel missing on
// either side is skipped.
void Mesh::CopyTransformed(Mesh& destination, const Mesh& source, const Matrix4x4f& matrix) {
    const ChannelFormatDim* full = ::GetVertexFormatTable(kVertexFormatsFull);
    // The copy is written in floats, which compact formats cannot take.
    if (destination.GetVertexFormatTable() != full) return;
    destination.ReleaseBatchHandle();
    const uint32_t count = source.GetVertexCount();
    const uint32_t channels = source.GetAvailableChannels();
    // A source in compact formats (a file's, on a device with half-float vertices) is read widened.
    const VertexData* from = &source.m_VertexData;
    VertexData widened;
    if (from->GetDataPtr() != nullptr && !from->FormatsMatch(full)) {
        widened.Resize(count, channels, GetSingleStreamAssignment(), full);
        VertexData::CopyChannels(count, channels, from->GetChannels(), from->GetStreams(), from->GetDataPtr(),
                                 widened.GetChannels(), widened.GetStreams(), widened.GetDataPtr());
        from = &widened;
    }
    // Copied ahead of ResizeVertices, which then sees the skin when it picks the stream layout and
    // fits it to `count`.
    destination.m_Skin.assign(source.m_Skin.begin(), source.m_Skin.end());
    destination.ResizeVertices(count, channels);
    Matrix3x3f normalMatrix(matrix);
    // The inverse transpose keeps normals at right angles to a surface scaled unevenly. Scaling x
    // by 2 turns the edge (1, -1, 0) into (2, -1, 0) and its normal (1, 1, 0) into (0.5, 1, 0),
    // and 2 * 0.5 - 1 * 1 = 0. The plain matrix would give (2, 1, 0), which leans.
    normalMatrix.InvertAndTranspose();
    auto normalize = [](const Vector3f& n) {
        const float length = Magnitude(n);
        return length > 1e-5f ? n / length : Vector3f();
    };
    const VertexData& to = destination.m_VertexData;
    const auto copyAs = [&](int channel, auto sample, auto convert) {
        const auto in = from->GetChannelStrideIterator<decltype(sample)>(channel);
        const auto out = to.GetChannelStrideIterator<decltype(sample)>(channel);
        if (in.pointer == nullptr || out.pointer == nullptr) return;
        for (uint32_t v = 0; v < count; ++v) out.Set(v, convert(in.Get(v)));
    };
    copyAs(kChannelPosition, Vector3f(), [&](const Vector3f& p) { return matrix.MultiplyPoint3(p); });
    copyAs(kChannelNormal, Vector3f(), [&](const Vector3f& n) { return normalize(normalMatrix.MultiplyVector3(n)); });
    copyAs(kChannelTangent, Vector4f(), [&](const Vector4f& t) {
        const Vector3f xyz = normalize(normalMatrix.MultiplyVector3(Vector3f(t.x, t.y, t.z)));
        return Vector4f(xyz.x, xyz.y, xyz.z, t.w);
    });
    const auto same = [](auto value) { return value; };
    copyAs(kChannelColor, ColorRGBA32(), same);
    copyAs(kChannelTexCoord0, Vector2f(), same);
    copyAs(kChannelTexCoord1, Vector2f(), same);
    destination.m_IndexBuffer.assign(source.m_IndexBuffer.begin(), source.m_IndexBuffer.end());
    destination.m_SubMeshes.assign(source.m_SubMeshes.begin(), source.m_SubMeshes.end());
    // The colours were copied as stored, so the flag that describes their stored form has to go
    // with them.
    destination.m_ColorsSwapped = source.m_ColorsSwapped;
    destination.m_LocalAABB = source.m_LocalAABB;
    destination.SetChannelsDirty(channels, true);
    destination.DropSkinCaches();
}
