// A collider made of one ray down the transform's negative y axis: a swept capsule of almost no
// radius that never adds to its body's mass distribution.
#pragma once
#include "Runtime/Physics/Collider.h"

class RaycastCollider : public Collider {
public:
    explicit RaycastCollider(MemoryLabel label) : Collider(label) {}

    void FinishLoad(int awakeMode) override;
    void Reset() override;
    void ResetWithAuthoredDefaults() override;
    int GetClassID() const override { return kClassRaycastCollider; }

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(RaycastCollider)

    void CreateShape(Rigidbody* ignore) override;
    void ScaleChanged() override;
    bool GetRelativePose(Transform& colliderTransform, Transform& bodyTransform, Matrix4x4f& out) override;
    void GetShapeWorldPose(Vector3f& position, Quaternionf& rotation) override;
    void TransformChanged(int mask) override;

    float GetLength() const { return m_Length; }
    void SetLength(float length);
    const Vector3f& GetCenter() const { return m_Center; }
    void SetCenter(const Vector3f& center);
    float GetWorldLength();

private:
    Vector3f m_Center;
    float m_Length = 1.0f;
};
