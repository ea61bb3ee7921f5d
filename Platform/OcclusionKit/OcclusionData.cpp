/*
 * Reads and writes a flat block of boxes, and decides visibility by testing boxes against planes.
 * WriteData and Data::Load must agree on one layout, objects before gates, since only the header
 * counts separate the two lists. Query keeps a reference to its Data, which must outlive it.
 * SetCamera fills the planes that the object, box and light tests share, while shadow casters are
 * tested against planes passed with the call.
 */
#include "Platform/OcclusionKit/OcclusionData.h"

#include <cmath>
#include <cstring>

namespace { namespace ORVEX_FILE_ID {

// Header: magic, version, object count, gate count; then per entry six floats and the user index.
constexpr size_t kHeaderSize = 16;
// Six floats fill bytes 0 to 23 and the user index sits at 24, so an entry takes 28 bytes.
constexpr size_t kEntrySize = 7 * 4;

// Copying instead of casting the pointer allows any alignment; words are in the machine's own byte
// order.
uint32_t ReadWord(const uint8_t* bytes) {
    uint32_t value;
    std::memcpy(&value, bytes, 4);
    return value;
}

void AppendWord(std::vector<uint8_t>& out, uint32_t value) {
    const size_t at = out.size();
    out.resize(at + 4);
    std::memcpy(out.data() + at, &value, 4);
}

void AppendFloat(std::vector<uint8_t>& out, float value) {
    uint32_t word;
    std::memcpy(&word, &value, 4);
    AppendWord(out, word);
}

// The floats are centre then extent, not minimum and maximum, matching the order WriteData emits.
OcclusionKit::Entry ReadEntry(const uint8_t* bytes) {
    float f[6];
    std::memcpy(f, bytes, sizeof(f));
    OcclusionKit::Entry entry;
    entry.bounds = AABB(Vector3f(f[0], f[1], f[2]), Vector3f(f[3], f[4], f[5]));
    entry.userIndex = int32_t(ReadWord(bytes + 24));
    return entry;
}

// Box against the planes: outside when entirely behind one of them.
bool BoxInsidePlanes(const std::vector<float>& planes, const Vector3f& center, const Vector3f& extent) {
    // An empty plane list rejects nothing, so every box passes.
    for (size_t i = 0; i + 3 < planes.size(); i += 4) {
        const float* p = &planes[i];
        // The radius is the box's reach along the plane's normal. For plane (1, 0, 0, 0) and
        // centre x = -3, extent 2 gives -3 + 2 = -1 and the box is out; extent 3 gives 0 and it
        // stays.
        const float distance = p[0] * center.x + p[1] * center.y + p[2] * center.z + p[3];
        const float radius = std::fabs(p[0]) * extent.x + std::fabs(p[1]) * extent.y + std::fabs(p[2]) * extent.z;
        if (distance + radius < 0.0f) return false;
    }
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

namespace OcclusionKit {

std::unique_ptr<Data> Data::Load(const uint8_t* bytes, size_t size, LoadResult& result) {
    using namespace ORVEX_FILE_ID;
    // Set ahead of the checks, so the plain null returns below already carry their reason.
    result = LoadResult::kCorrupt;
    if (bytes == nullptr || size < kHeaderSize) return nullptr;
    if (ReadWord(bytes) != kDataMagic || ReadWord(bytes + 4) != kDataVersion) {
        result = LoadResult::kUnsupportedOldFormat;
        return nullptr;
    }
    const uint64_t objects = ReadWord(bytes + 8), gates = ReadWord(bytes + 12);
    // The 64-bit counts cannot wrap when added. The size must match exactly, so trailing bytes are
    // refused too: one object and one gate need 16 + 2 * 28 = 72 bytes.
    if ((size - kHeaderSize) / kEntrySize < objects + gates || kHeaderSize + (objects + gates) * kEntrySize != size)
        return nullptr;
    auto data = std::make_unique<Data>();
    const uint8_t* at = bytes + kHeaderSize;
    for (uint64_t i = 0; i < objects; ++i, at += kEntrySize) data->m_Objects.push_back(ReadEntry(at));
    for (uint64_t i = 0; i < gates; ++i, at += kEntrySize) data->m_Gates.push_back(ReadEntry(at));
    // The block is copied, so GetBytes stays valid after the caller frees its buffer.
    data->m_Bytes.assign(bytes, bytes + size);
    result = LoadResult::kLoaded;
    return data;
}

std::vector<uint8_t> WriteData(const std::vector<Entry>& objects, const std::vector<Entry>& gates) {
    using namespace ORVEX_FILE_ID;
    std::vector<uint8_t> out;
    AppendWord(out, kDataMagic);
    AppendWord(out, kDataVersion);
    AppendWord(out, uint32_t(objects.size()));
    AppendWord(out, uint32_t(gates.size()));
    for (const std::vector<Entry>* list : {&objects, &gates})
        for (const Entry& entry : *list) {
            for (float f : {entry.bounds.m_Center.x, entry.bounds.m_Center.y, entry.bounds.m_Center.z,
                            entry.bounds.m_Extent.x, entry.bounds.m_Extent.y, entry.bounds.m_Extent.z})
                AppendFloat(out, f);
            AppendWord(out, uint32_t(entry.userIndex));
        }
    return out;
}

void Query::SetGateOpen(int gate, bool open) {
    // Without an attached buffer, or with an index out of range, the call does nothing. The buffer
    // must hold GetGateStateSize() bytes.
    if (m_GateStates != nullptr && gate >= 0 && gate < m_Data.GetGateCount()) m_GateStates[gate] = open ? 1 : 0;
}

void Query::SetCamera(const Matrix4x4f& m, const float* extraPlanes, int extraPlaneCount) {
    m_Planes.clear();
    // Left, right, bottom, top, near, far from the rows of the matrix.
    for (int row = 0; row < 3; ++row)
        for (float sign : {1.0f, -1.0f}) {
            float plane[4];
            // A clip-space point is inside when -w <= x <= w, and likewise for y and z, so the
            // last row plus or minus another is non-negative inside. The identity matrix's first
            // plane is (1, 0, 0, 1), meaning x >= -1.
            for (int c = 0; c < 4; ++c) plane[c] = m.Get(3, c) + sign * m.Get(row, c);
            // Dividing by the normal's length turns distances into world units; a zero normal is
            // left as it is to avoid dividing by zero.
            const float length = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
            for (float& value : plane) value = length > 0.0f ? value / length : value;
            m_Planes.insert(m_Planes.end(), plane, plane + 4);
        }
    // Extra planes are taken unscaled, which suffices because the box test looks only at the sign.
    for (int i = 0; extraPlanes != nullptr && i < extraPlaneCount * 4; ++i) m_Planes.push_back(extraPlanes[i]);
    m_HasCamera = true;
}

int Query::QueryPortalVisibility(Visibility& out) const {
    // Cleared before the camera check, so an error leaves no earlier results to be read.
    out.m_Count = 0;
    if (!m_HasCamera) return kQueryError;
    // Stored values are object indices, not user indices. A full list ends the loop and still
    // answers kQueryOk.
    for (int i = 0; i < m_Data.GetObjectCount() && out.m_Count < out.m_Capacity; ++i) {
        const AABB& box = m_Data.GetObject(i).bounds;
        if (ORVEX_FILE_ID::BoxInsidePlanes(m_Planes, box.m_Center, box.m_Extent)) out.m_Indices[out.m_Count++] = i;
    }
    return kQueryOk;
}

bool Query::IsBoxVisible(const Vector3f& minimum, const Vector3f& maximum) const {
    // With no camera every box counts as visible, whereas QueryPortalVisibility reports an error.
    if (!m_HasCamera) return true;
    return ORVEX_FILE_ID::BoxInsidePlanes(m_Planes, (minimum + maximum) * 0.5f, (maximum - minimum) * 0.5f);
}

int Query::QueryLightVisibility(const Visibility&, LightSphere* lights, int count, int capacity) const {
    // What is seen is what lies in the frustum: a light reaches it when its sphere's box does.
    const int limit = count < capacity ? count : capacity;
    int kept = 0;
    for (int i = 0; i < limit; ++i) {
        const Vector3f r(lights[i].radius, lights[i].radius, lights[i].radius);
        // kept never exceeds i, so compacting in place overwrites only lights already tested.
        // Without a camera all within the limit are kept.
        if (!m_HasCamera || ORVEX_FILE_ID::BoxInsidePlanes(m_Planes, lights[i].center, r)) lights[kept++] = lights[i];
    }
    return kept;
}

// The camera is not consulted, so this works before SetCamera. A planeCount of zero or less leaves
// no bounds and keeps every caster.
int Query::QueryShadowCasterVisibility(CasterBox* casters, int count, const Vector3f&, const float* planes,
                                       int planeCount) const {
    // What is seen is what lies in the frustum: the planes already bound the casters toward the light.
    const std::vector<float> bounds(planes, planes + 4 * (planeCount > 0 ? planeCount : 0));
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const CasterBox& box = casters[i];
        // Corners become centre and half size: 2 to 6 on an axis gives centre 4, extent 2.
        if (ORVEX_FILE_ID::BoxInsidePlanes(bounds, (box.minimum + box.maximum) * 0.5f, (box.maximum - box.minimum) * 0.5f))
            casters[kept++] = box;
    }
    return kept;
}

}  // namespace OcclusionKit
