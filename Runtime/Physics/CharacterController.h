// An upright capsule moved by collision-constrained displacement rather than by simulation: the
// kit's capsule controller slides it along walls, climbs steps and refuses steep slopes, and each
// shape it touches on the way reaches the object's scripts as "OnControllerColliderHit".
#pragma once
#include <cstdint>

#include "Runtime/Physics/Collider.h"

namespace PhysicsKit {
class Controller;
}
struct AnimatorRootMotion;

// The one kit controller manager serving every controller; the physics module starts and ends it.
void CreateControllerManager();
void ReleaseControllerManager();

class CharacterController : public Collider {
public:
    enum CollisionFlags : uint32_t { kCollidedSides = 1, kCollidedAbove = 2, kCollidedBelow = 4 };

    explicit CharacterController(MemoryLabel label) : Collider(label) {}
    ~CharacterController() override;

    void FinishLoad(int awakeMode) override;
    void Reset() override;
    void ResetWithAuthoredDefaults() override;
    int GetClassID() const override { return kClassCharacterController; }

    static void RegisterClass();
    static void InitializeClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(CharacterController)

    void SetIsTrigger(bool trigger) override;
    AABB GetBounds() override;
    void CreateShape(Rigidbody* ignore) override;
    void ScaleChanged() override;
    void Cleanup() override;
    void TransformChanged(int mask) override;

    // Answers the collision flags; 0 without a kit controller.
    uint32_t Move(const Vector3f& displacement);
    // The animator's root motion plus gravity; false while disabled.
    bool ApplyBuiltinRootMotion(AnimatorRootMotion& motion);

    PhysicsKit::Controller* GetController() const { return m_Controller; }
    float GetRadius() const { return m_Radius; }
    void SetRadius(float radius);
    float GetHeight() const { return m_Height; }
    void SetHeight(float height);
    const Vector3f& GetCenter() const { return m_Center; }
    void SetCenter(const Vector3f& center) { m_Center = center; }
    float GetSlopeLimit() const { return m_SlopeLimit; }
    void SetSlopeLimit(float degrees) { m_SlopeLimit = degrees; }
    float GetStepOffset() const { return m_StepOffset; }
    void SetStepOffset(float offset) { m_StepOffset = offset; }
    uint32_t GetCollisionFlags() const { return m_LastCollisionFlags; }
    float GetVerticalSpeed() const { return m_VerticalSpeed; }
    const Vector3f& GetVelocity() const { return m_Velocity; }

    float GetWorldRadius();
    // Between the cap centres.
    float GetWorldHeight();

private:
    Vector3f WorldCenter();
    void ApplyWorldSize() override;

    PhysicsKit::Controller* m_Controller = nullptr;
    float m_MinMoveDistance = 0.0f;
    float m_SkinWidth = 0.08f;
    float m_SlopeLimit = 45.0f;
    float m_StepOffset = 0.3f;
    float m_Height = 2.0f;
    float m_Radius = 0.3f;
    Vector3f m_Center;
    uint32_t m_LastCollisionFlags = 0;
    bool m_CollisionEnabled = true;
    float m_VerticalSpeed = 0.0f;
    Vector3f m_Velocity;
};
