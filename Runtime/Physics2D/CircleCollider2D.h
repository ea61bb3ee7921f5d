// A circle of the given radius around a centre in the object's local space, scaled by the
// larger of the transform's x and y scale.
#pragma once
#include "Runtime/Physics2D/Collider2D.h"

class CircleCollider2D final : public Collider2D {
public:
    explicit CircleCollider2D(MemoryLabel label) : Collider2D(label) {}

    int GetClassID() const override { return kClassCircleCollider2D; }
    void Reset() override;
    void CheckConsistency() override;
    // From the object's local bounds (renderer or mesh), else the defaults.
    void ResetWithAuthoredDefaults() override;

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(CircleCollider2D)

    float GetRadius() const { return m_Radius; }
    const Vector2f& GetCenter() const { return m_Center; }
    void SetRadius(float radius);
    void SetCenter(const Vector2f& center);

private:
    void CreateShapes(Rigidbody2D* ignore) override;

    float m_Radius = 0.5f;
    Vector2f m_Center;
};
