// An axis-aligned box as centre and extents (half the size). Nothing keeps the extents positive.
#pragma once
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine {

struct Bounds {
    Vector3 m_Center, m_Extents;

    Bounds() = default;
    Bounds(Vector3 center, Vector3 size) : m_Center(center), m_Extents(size * 0.5f) {}

    int32_t GetHashCode() const;
    bool Equals(const ScriptRef<ScriptObject>& other) const;
    Vector3 get_center() const { return m_Center; }
    void set_center(Vector3 value) { m_Center = value; }
    Vector3 get_size() const { return m_Extents * 2.0f; }
    Vector3 get_extents() const { return m_Extents; }
    void set_extents(Vector3 value) { m_Extents = value; }
    Vector3 get_min() const { return m_Center - m_Extents; }
    void set_min(Vector3 value) { SetMinMax(value, get_max()); }
    Vector3 get_max() const { return m_Center + m_Extents; }
    void set_max(Vector3 value) { SetMinMax(get_min(), value); }
    void SetMinMax(Vector3 min, Vector3 max);
    void Encapsulate(Vector3 point);
    void Encapsulate(Bounds bounds);
    // Touching boxes intersect; a NaN makes the answer false.
    bool Intersects(Bounds bounds) const;
    ScriptRef<ScriptString> ToString() const;
};
static_assert(sizeof(Bounds) == 24);

}  // namespace OrvexEngine
