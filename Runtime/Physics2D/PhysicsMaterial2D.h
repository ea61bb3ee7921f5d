// The friction and bounciness a 2-D collider gives its fixtures when it builds them.
#pragma once
#include "Runtime/Core/Objects/NamedObject.h"

class PhysicsMaterial2D final : public NamedObject {
public:
    explicit PhysicsMaterial2D(MemoryLabel label) : NamedObject(label) {}

    void Reset() override;
    void CheckConsistency() override;
    int GetClassID() const override { return kClassPhysicsMaterial2D; }

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(PhysicsMaterial2D)

    float GetFriction() const { return m_Friction; }
    float GetBounciness() const { return m_Bounciness; }
    // Stores the value as given; only CheckConsistency applies the range, so a friction of -1
    // stays until that runs.
    void SetFriction(float friction) { m_Friction = friction; }
    void SetBounciness(float bounciness) { m_Bounciness = bounciness; }

private:
    // The same defaults as in Reset, so a material that was never reset still starts with 0.4 and
    // 0.
    float m_Friction = 0.4f;
    float m_Bounciness = 0.0f;
};
