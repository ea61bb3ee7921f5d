// One contact of a 2-D collision report: where, along which normal, and the two colliders.
#pragma once
#include "Managed/OrvexEngine/Physics2DClasses.h"

namespace OrvexEngine {

struct ContactPoint2D {
    Vector2 m_Point;
    Vector2 m_Normal;
    ScriptRef<Collider2D> m_Collider;
    ScriptRef<Collider2D> m_OtherCollider;

    Vector2 get_point() { return m_Point; }
    Vector2 get_normal() { return m_Normal; }
    ScriptRef<Collider2D> get_collider() { return m_Collider; }
    ScriptRef<Collider2D> get_otherCollider() { return m_OtherCollider; }
};

}  // namespace OrvexEngine
