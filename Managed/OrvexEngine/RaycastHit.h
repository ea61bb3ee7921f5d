// The record a 3-D ray cast fills: point, normal, face, distance, texture coordinates and the
// collider hit. The engine writes it whole, in this layout.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 m_Point;
    Vector3 m_Normal;
    uint32_t m_FaceID;
    float m_Distance;
    Vector2 m_UV;
    ScriptRef<Collider> m_Collider;

    Vector3 get_point() const { return m_Point; }
    Vector3 get_normal() const { return m_Normal; }
    float get_distance() const { return m_Distance; }
    ScriptRef<Collider> get_collider() const { return m_Collider; }
    // Null once the collider is gone.
    ScriptRef<Rigidbody> get_rigidbody() const;
    // The body's transform, else the collider's; null once the collider is gone.
    ScriptRef<Transform> get_transform() const;
};

}  // namespace OrvexEngine
