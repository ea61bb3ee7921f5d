// A capsule-shaped collider along one local axis; its radius scales with the larger of the X and
// Z scale, its height with the Y scale, whatever the direction.
#pragma once
#include "Runtime/Physics/Collider.h"

class CapsuleCollider : public Collider {
public:
    enum Direction : int { kAxisX = 0, kAxisY = 1, kAxisZ = 2 };

    explicit CapsuleCollider(MemoryLabel label) : Collider(label) {}

    void FinishLoad(int awakeMode) override;
    void Reset() override;
    void ResetWithAuthoredDefaults() override;
    int GetClassID() const override { return kClassCapsuleCollider; }

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(CapsuleCollider)

    void CreateShape(Rigidbody* ignore) override;
    void ScaleChanged() override { ResizeShape(false); }
    AABB GetBounds() override;
    bool GetRelativePose(Transform& colliderTransform, Transform& bodyTransform, Matrix4x4f& out) override;
    void GetShapeWorldPose(Vector3f& position, Quaternionf& rotation) override;
    PhysicsKit::CcdSkeleton* CreateCCDSkeleton(float sizeFactor) override;

    float GetRadius() const { return m_Radius; }
    void SetRadius(float radius);
    float GetHeight() const { return m_Height; }
    void SetHeight(float height);
    int GetDirection() const { return m_Direction; }
    const Vector3f& GetCenter() const { return m_Center; }
    void SetCenter(const Vector3f& center);
    float GetWorldRadius();
    // Between the hemisphere centres.
    float GetWorldHeight();

private:
    void ApplyWorldSize() override;

    float m_Radius = 0.5f;
    float m_Height = 1.0f;
    int m_Direction = kAxisY;
    Vector3f m_Center;
};
