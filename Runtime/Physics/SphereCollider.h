// A sphere-shaped collider: the radius scales with the largest absolute scale component.
#pragma once
#include "Runtime/Physics/Collider.h"

// Radius and centre are kept in the transform's local space. World values are computed on each
// request and not cached, so only the kit shape has to be told of a change.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(MemoryLabel label) : Collider(label) {}

    void FinishLoad(int awakeMode) override;
    void Reset() override;
    void ResetWithAuthoredDefaults() override;
    int GetClassID() const override { return kClassSphereCollider; }

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(SphereCollider)

    void CreateShape(Rigidbody* ignore) override;
    // The stored radius stays as it is; only the world radius derived from it differs.
    void ScaleChanged() override { ResizeShape(false); }
    AABB GetBounds() override;
    bool GetRelativePose(Transform& colliderTransform, Transform& bodyTransform, Matrix4x4f& out) override;
    void GetShapeWorldPose(Vector3f& position, Quaternionf& rotation) override;
    PhysicsKit::CcdSkeleton* CreateCCDSkeleton(float sizeFactor) override;

    float GetRadius() const { return m_Radius; }
    void SetRadius(float radius);
    const Vector3f& GetCenter() const { return m_Center; }
    void SetCenter(const Vector3f& center);
    // The result is at least 1e-5, also for a radius of zero.
    float GetWorldRadius();

private:
    void ApplyWorldSize() override;

    // May be negative or zero; GetWorldRadius takes the absolute value.
    float m_Radius = 0.5f;
    Vector3f m_Center;
};
