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
    Vector3 GetPoint(float distance) const { return m_Origin + m_Direction * distance; }
    ScriptRef<ScriptString> ToString() const;
};
static_assert(sizeof(Ray) == 24);

}  // namespace OrvexEngine
