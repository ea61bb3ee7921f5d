// Our occlusion kit: a data block of static objects (boxes) and gates (portal boxes), each with
// the user index the scene gave it; a query that answers what a camera sees (the view frustum);
// and the writer the data builder uses. Every list the kit fills is bounded by its caller's capacity.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/Matrix4x4.h"

namespace OcclusionKit {

constexpr uint32_t kDataMagic = 0x4F435631;  // "OCV1"
constexpr uint32_t kDataVersion = 1;
// What a portal-visibility query answers when it cannot run.
constexpr int kQueryError = 5;
constexpr int kQueryOk = 0;

struct Entry {
    AABB bounds;
    int32_t userIndex = -1;
};

// A light as the kit sees it: a sphere and the caller's index.
struct LightSphere {
    Vector3f center;
    float radius = 0.0f;
    int32_t userIndex = -1;
};

// A candidate shadow caster: the caller's index and its world box.
struct CasterBox {
    int32_t userIndex = -1;
    Vector3f minimum, maximum;
};

enum class LoadResult { kLoaded, kUnsupportedOldFormat, kCorrupt };

class Data {
public:
    // Null with the reason for a block that is not ours, is an older version or is cut short.
    static std::unique_ptr<Data> Load(const uint8_t* bytes, size_t size, LoadResult& result);

    int GetObjectCount() const { return int(m_Objects.size()); }
    int GetGateCount() const { return int(m_Gates.size()); }
    int GetObjectUserIndex(int i) const { return m_Objects[size_t(i)].userIndex; }
    int GetGateUserIndex(int i) const { return m_Gates[size_t(i)].userIndex; }
    const Entry& GetObject(int i) const { return m_Objects[size_t(i)]; }
    // One byte per gate.
    size_t GetGateStateSize() const { return m_Gates.size(); }
    // Room a visibility object's second index list needs: one slot per gate.
    int GetVisibilityListSize() const { return GetGateCount(); }
    const std::vector<uint8_t>& GetBytes() const { return m_Bytes; }

private:
    std::vector<Entry> m_Objects;
    std::vector<Entry> m_Gates;
    std::vector<uint8_t> m_Bytes;
};

std::vector<uint8_t> WriteData(const std::vector<Entry>& objects, const std::vector<Entry>& gates);

// Receives a query's visible static objects; never writes past its capacity.
class Visibility {
public:
    Visibility(int* indices, int capacity, int gateListSize)
        : m_Indices(indices), m_Capacity(capacity), m_GateIndices(size_t(gateListSize > 0 ? gateListSize : 0)) {}
    int GetCount() const { return m_Count; }
    const int* GetIndices() const { return m_Indices; }

private:
    friend class Query;
    int* m_Indices;
    int m_Capacity;
    int m_Count = 0;
    std::vector<int> m_GateIndices;
};

class Query {
public:
    explicit Query(const Data& data) : m_Data(data) {}

    // Gate states are one byte per gate, 1 = open; the buffer is the caller's.
    void AttachGateStates(uint8_t* states) { m_GateStates = states; }
    void SetGateOpen(int gate, bool open);
    // Planes beyond the frustum's six are added to the test.
    void SetCamera(const Matrix4x4f& worldToClip, const float* extraPlanes, int extraPlaneCount);
    // kQueryOk with the visible objects in order, or kQueryError before a camera is set.
    int QueryPortalVisibility(Visibility& out) const;
    bool IsBoxVisible(const Vector3f& minimum, const Vector3f& maximum) const;
    // Keeps, in place and in order, the light spheres that reach what the visibility result sees;
    // returns how many, never more than capacity.
    int QueryLightVisibility(const Visibility& visible, LightSphere* lights, int count, int capacity) const;
    // Keeps, in place and in order, the candidates that can throw a shadow along the light's
    // direction into what the planes bound (a, b, c, d each); returns how many.
    int QueryShadowCasterVisibility(CasterBox* casters, int count, const Vector3f& lightDirection, const float* planes,
                                    int planeCount) const;

private:
    const Data& m_Data;
    uint8_t* m_GateStates = nullptr;
    std::vector<float> m_Planes;  // a, b, c, d each
    bool m_HasCamera = false;
};

}  // namespace OcclusionKit
