// A half-line for picking and ray casts; the direction is kept at unit length (or zero).
#pragma once
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine {

struct Ray {
    Vector3 m_Origin, m_Direction;

    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : m_Origin(origin), m_Direction(Vector3::Normalize(direction)) {}

    Vector3 get_origin() const { return m_Origin; }
    void set_origin(Vector3 value) { m_Origin = value; }
    Vector3 get_direction() const { return m_Direction; }
    void set_direction(Vector3 value) { m_Direction = Vector3::Normalize(value); }
    // A component the ray does not move along stays the origin's at any distance: 0 times an
    // infinite distance would be no number.
    Vector3 GetPoint(float distance) const;
    ScriptRef<ScriptString> ToString() const;
};
static_assert(sizeof(Ray) == 24);

}  // namespace OrvexEngine
