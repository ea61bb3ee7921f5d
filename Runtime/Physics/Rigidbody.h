// The component that puts its game object under simulation: one dynamic kit actor that the
// colliders of the object and its children attach their shapes to. An inactive object's body
// keeps its actor in the parking scene.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/Component.h"

namespace PhysicsKit {
class Actor;
struct BodyDesc;
}
class Collider;
struct InterpolationEntry;

class Rigidbody : public Component {
public:
    enum Interpolation : uint8_t { kNoInterpolation = 0, kInterpolate = 1, kExtrapolate = 2 };

    explicit Rigidbody(MemoryLabel label);
    ~Rigidbody() override;

    void FinishLoad(int awakeMode) override;
    void CheckConsistency() override;
    void Reset() override;
    int GetClassID() const override { return kClassRigidbody; }
    void SupportedMessagesDidChange(uint32_t mask) override;
    void Deactivate(int operation) override;
    void WillDestroyComponent() override;

    static void RegisterClass();
    static void InitializeClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(Rigidbody)

    PhysicsKit::Actor* GetActor() const { return m_Actor; }
    bool IsInMainScene() const { return m_InMainScene; }
    // A joint tied to the world while this body is off, to be tied to it again when it returns.
    void NoteParkedJoint(int jointInstanceID);

    Vector3f GetVelocity() const;
    void SetVelocity(const Vector3f& velocity);
    Vector3f GetAngularVelocity() const;
    void SetAngularVelocity(const Vector3f& velocity);
    float GetDrag() const;
    void SetDrag(float drag);
    float GetAngularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float drag);
    float GetMass() const;
    void SetMass(float mass);
    bool GetUseGravity() const;
    void SetUseGravity(bool use);
    bool GetIsKinematic() const { return m_IsKinematic; }
    void SetIsKinematic(bool kinematic);
    bool GetFreezeRotation() const;
    void SetFreezeRotation(bool freeze);
    int GetConstraints() const { return m_Constraints; }
    void SetConstraints(int constraints);
    int GetCollisionDetection() const { return m_CollisionDetection; }
    void SetCollisionDetection(int mode);
    int GetInterpolation() const { return m_Interpolate; }
    void SetInterpolation(int mode);
    bool IsDrivenByTransform() const { return m_DrivenByTransform != 0; }

    void AddForce(const Vector3f& force, int mode);
    void AddTorque(const Vector3f& torque, int mode);
    void AddRelativeForce(const Vector3f& force, int mode);
    void AddRelativeTorque(const Vector3f& torque, int mode);
    void AddForceAtPosition(const Vector3f& force, const Vector3f& position, int mode);
    void AddExplosionForce(float force, const Vector3f& centre, float radius, float upwardsModifier, int mode);

    Vector3f GetPosition() const;
    Quaternionf GetRotation() const;
    void SetPosition(const Vector3f& position);
    void SetRotation(const Quaternionf& rotation);
    void MovePosition(const Vector3f& position);
    void MoveRotation(const Quaternionf& rotation);
    bool IsSleeping() const;
    void WakeUp();

    void CreateOrMoveActor(bool active);
    void UpdateMassDistribution();
    void SyncActorToTransform();

    // The engine messages of the class.
    void TransformChanged(int mask);
    void AnimatorMoveBuiltin(void* rootMotion);

    // The manager's bookkeeping.
    int depthListIndex = -1;
    InterpolationEntry* GetInterpolationEntry() const { return m_InterpolationEntry; }
    void ForgetInterpolationEntry() { m_InterpolationEntry = nullptr; }
    void MarkInterpolationSkipped();

private:
    void FillBodyDesc(PhysicsKit::BodyDesc& desc) const;
    void UpdateInterpolationEntry();
    void RefileInDepthList();
    std::vector<Collider*> GetAttachedColliders() const;
    // Releases the actor after every attached collider has released its shape.
    void ReleaseActor();
    // The joints of other objects tied to this body's actor, which the kit releases with it.
    std::vector<int> JointsConnectedHere() const;
    void ReconnectParkedJoints();

    PhysicsKit::Actor* m_Actor = nullptr;
    float m_Mass = 1.0f;
    float m_Drag = 0.0f;
    float m_AngularDrag = 0.05f;
    bool m_InMainScene = false;
    bool m_AutoMassDistribution = true;
    bool m_UseGravity = true;
    bool m_IsKinematic = false;
    int m_Constraints = 0;
    int m_CollisionDetection = 0;
    int m_AppliedCollisionDetection = 0;
    uint8_t m_Interpolate = 0;
    int m_DrivenByTransform = 0;
    InterpolationEntry* m_InterpolationEntry = nullptr;
    // Joints let go while this body is parked; tied to it again when it returns.
    std::vector<int> m_ParkedJoints;
};

// The root-motion record of the animator's "OnAnimatorMoveBuiltin" message.
struct AnimatorRootMotion {
    Vector3f deltaPosition;
    Quaternionf targetRotation;
    float gravityWeight = 0.0f;
    uint8_t handled = 0;
};
