// The 2-D physics handles scripts see: the 2-D body, the 2-D collider with its enabled flag and
// its body, and the record a 2-D ray query fills.
#pragma once
#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/Vector2.h"

namespace OrvexEngine {

class Rigidbody2D final : public Component { ORVEX_SCRIPT_CLASS(Rigidbody2D); };

class Collider2D : public Component {
    ORVEX_SCRIPT_CLASS(Collider2D);
public:
    // A disabled collider has no shape: queries and contacts pass it by.
    bool get_enabled();
    void set_enabled(bool value);
    ScriptRef<Rigidbody2D> get_attachedRigidbody();
};

// The engine's 2-D hit record, the collider as its managed object.
struct RaycastHit2D {
    Vector2 m_Centroid;
    Vector2 m_Point;
    Vector2 m_Normal;
    float m_Distance;
    float m_Fraction;
    ScriptRef<Collider2D> m_Collider;

    ScriptRef<Collider2D> get_collider() const { return m_Collider; }
    // Null once the collider is gone.
    ScriptRef<Rigidbody2D> get_rigidbody() const;
};

}  // namespace OrvexEngine
