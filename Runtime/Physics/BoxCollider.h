// A box-shaped collider: a local size and centre that the lossy scale turns into world half extents.
#pragma once
#include "Runtime/Physics/Collider.h"

// The box is stored unscaled and relative to its object. World extents and pose are worked out
// from the transform on each call and not cached, so a change of scale only has to resize the
// shape.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(MemoryLabel label) : Collider(label) {}

    void FinishLoad(int awakeMode) override;
    void Reset() override;
    void ResetWithAuthoredDefaults() override;
    int GetClassID() const override { return kClassBoxCollider; }

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(BoxCollider)

    void CreateShape(Rigidbody* ignore) override;
    // Passes false where SetSize passes true: here the scale changed, not the stored size.
    void ScaleChanged() override { ResizeShape(false); }
    bool GetRelativePose(Transform& colliderTransform, Transform& bodyTransform, Matrix4x4f& out) override;
    void GetShapeWorldPose(Vector3f& position, Quaternionf& rotation) override;
    PhysicsKit::CcdSkeleton* CreateCCDSkeleton(float sizeFactor) override;

    const Vector3f& GetSize() const { return m_Size; }
    void SetSize(const Vector3f& size);
    const Vector3f& GetCenter() const { return m_Center; }
    void SetCenter(const Vector3f& center);
    Vector3f GetWorldHalfExtents();

private:
    void ApplyWorldSize() override;

    Vector3f m_Center;
    // Full edge lengths, not half extents; Reset makes it a unit cube.
    Vector3f m_Size;
};
