// A rectangle of the given size around a centre in the object's local space: one convex polygon.
#pragma once
#include "Runtime/Physics2D/Collider2D.h"

class BoxCollider2D final : public Collider2D {
public:
    explicit BoxCollider2D(MemoryLabel label) : Collider2D(label) {}

    int GetClassID() const override { return kClassBoxCollider2D; }
    void Reset() override;
    void CheckConsistency() override;
    // From the object's local bounds (renderer or mesh), else the defaults.
    void ResetWithAuthoredDefaults() override;

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(BoxCollider2D)

    const Vector2f& GetSize() const { return m_Size; }
    const Vector2f& GetCenter() const { return m_Center; }
    void SetSize(const Vector2f& size);
    void SetCenter(const Vector2f& center);

private:
    void CreateShapes(Rigidbody2D* ignore) override;

    Vector2f m_Size = Vector2f(1.0f, 1.0f);
    Vector2f m_Center;
};
