// An infinite plane with its own ray test.
#pragma once
#include "Managed/OrvexEngine/Ray.h"

namespace OrvexEngine {

// An infinite plane: p is on it when dot(normal, p) + distance is 0; the normal points to the
// positive side.
struct Plane {
    Vector3 m_Normal;
    float m_Distance;

    Plane() = default;
    // The distance uses the normal as given, before it is normalised.
    Plane(Vector3 inNormal, Vector3 inPoint) : m_Normal(Vector3::Normalize(inNormal)), m_Distance(-Vector3::Dot(inNormal, inPoint)) {}

    Vector3 get_normal() const { return m_Normal; }
    void set_normal(Vector3 value) { m_Normal = value; }
    float get_distance() const { return m_Distance; }
    void set_distance(float value) { m_Distance = value; }
    // enter is written in every case: 0 for a parallel ray, negative for a plane behind it.
    bool Raycast(Ray ray, float& enter) const;
};
static_assert(sizeof(Plane) == 16);

}  // namespace OrvexEngine
