// One contact of a collision report: where, along which normal, and the two colliders.
#pragma once
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine {

class Collider;

struct ContactPoint {
    Vector3 m_Point;
    Vector3 m_Normal;
    ScriptRef<Collider> m_ThisCollider;
    ScriptRef<Collider> m_OtherCollider;

    Vector3 get_point() { return m_Point; }
    Vector3 get_normal() { return m_Normal; }
};

}  // namespace OrvexEngine
