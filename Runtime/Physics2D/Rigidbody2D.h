// A 2-D rigid body: owns one body of the 2-D world, made from its settings at the transform's
// pose, that the colliders on its object and below attach their fixtures to. The manager writes
// the simulated pose back after every fixed step.
#pragma once
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/Component.h"
#include "Runtime/Physics2D/BodyList2D.h"

class Joint2D;
class Transform;
class p2Body;

// The animator's root-motion record: the fields read here, in its order.
struct AnimatorMoveBuiltin {
    Vector3f deltaPosition;
    Quaternionf rotation;
    float gravityWeight = 0.0f;
    uint8_t consumed = 0;
};

struct Pose2D {
    Vector3f position;
    Quaternionf rotation;
};

class Rigidbody2D final : public Component {
public:
    enum Interpolation : uint8_t { kNoInterpolation = 0, kInterpolate = 1, kExtrapolate = 2 };
    enum SleepingMode : uint8_t { kNeverSleep = 0, kStartAwake = 1, kStartAsleep = 2 };

    explicit Rigidbody2D(MemoryLabel label);
    ~Rigidbody2D() override;

    int GetClassID() const override { return kClassRigidbody2D; }
    void Reset() override;
    void CheckConsistency() override;
    void FinishLoad(int awakeMode) override;
    void Deactivate(int operation) override;

    static void RegisterClass();
    static void InitializeClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(Rigidbody2D)

    // Makes the body when there is none: at the transform's pose on an active object, else at
    // the origin.
    void EnsureBody();
    p2Body* GetBody() const { return m_Body; }
    // The world is going: the body goes with it.
    void ForgetBody() { m_Body = nullptr; }
    // Moves the body's colliders to the next body up or to the ground, drops its contacts and
    // joints, and destroys the body.
    void ReleaseBody(int operation);

    float GetMass() const { return m_Mass; }
    void SetMass(float mass);
    float GetGravityScale() const { return m_GravityScale; }
    void SetGravityScale(float scale);
    bool GetIsKinematic() const { return m_IsKinematic; }
    void SetIsKinematic(bool kinematic);
    uint8_t GetSleepingMode() const { return m_SleepingMode; }
    void SetSleepingMode(uint8_t mode);
    uint8_t GetInterpolate() const { return m_Interpolate; }
    void SetInterpolate(uint8_t mode) { m_Interpolate = mode; }
    void SetFixedAngle(bool fixed) { m_FixedAngle = fixed; }
    void SetCollisionDetection(uint8_t mode) { m_CollisionDetection = mode; }
    Vector2f GetLinearVelocity() const;
    // Degrees per second.
    float GetAngularVelocity() const;
    // Mode 0 a force, 1 an impulse at the centre of mass; only an awake dynamic body takes it.
    void AddForce(const Vector2f& force, int mode);
    // Turns the body to the angle (radians) over the next fixed step.
    void MoveRotation(float angle);
    // Puts a body with an invalid pose back at the origin at rest and rebuilds its joints.
    void ResetBody();
    void RecreateJoints();

    // The rigid body of the object, or of its nearest ancestor, on an active object, other than
    // `ignore`.
    static Rigidbody2D* FindAttachedRigidbody(GameObject& gameObject, const Rigidbody2D* ignore);
    // The rigid body on the transform's object; none on a transform without a game object, which a
    // damaged file can leave in a hierarchy.
    static Rigidbody2D* OfTransform(Transform& transform);

    void TransformChanged(int changeMask);
    void AnimatorMove(AnimatorMoveBuiltin& motion);

    // The manager's view.
    BodyListNode2D& GetDepthListNode() { return m_DepthListNode; }
    BodyListNode2D& GetInterpolationNode() { return m_InterpolationNode; }
    Pose2D& GetPreviousPose() { return m_PreviousPose; }
    Pose2D& GetTransformPose() { return m_TransformPose; }
    Pose2D& GetPhysicsPose() { return m_PhysicsPose; }
    bool HasPreviousPose() const { return m_HasPreviousPose; }
    void SetHasPreviousPose(bool has) { m_HasPreviousPose = has; }
    bool IsWritingTransform() const { return m_WritingTransform; }
    void SetWritingTransform(bool writing) { m_WritingTransform = writing; }
    // True once after the transform was given a pose of no number, which the body did not take:
    // the next write-back puts the body's pose back, asleep or not.
    bool TakeRefusedPose() { return std::exchange(m_RefusedPose, false); }
    // Ends a rotation override of the step just taken.
    void EndAngularOverride();
    bool HasAngularOverride() const { return m_AngularOverride; }
    float GetSavedAngularVelocity() const { return m_SavedAngularVelocity; }
    float GetAngularDrag() const { return m_AngularDrag; }

    // Every enabled collider on the object and its active descendants builds its fixtures again.
    void RebuildColliders(bool keepContacts);

    // Read by the library's mass computation.
    bool m_ExplicitCenter = false;
    bool m_ExplicitInertia = false;
    Vector2f m_CenterOfMass;
    float m_Inertia = 1.0f;

    // A joint of another object holding this body builds again once the body is (back) in the world.
    void AwaitBody(const Joint2D& joint);

private:
    // Destroys the body without rebuilding its colliders elsewhere.
    void DropBody();
    // The joints of other objects that wait for this body build again.
    void RebuildDetachedJoints();

    float m_Mass = 1.0f;
    float m_LinearDrag = 0.0f;
    float m_AngularDrag = 0.05f;
    float m_GravityScale = 1.0f;
    bool m_FixedAngle = false;
    bool m_IsKinematic = false;
    uint8_t m_Interpolate = kNoInterpolation;
    uint8_t m_SleepingMode = kStartAwake;
    uint8_t m_CollisionDetection = 0;

    p2Body* m_Body = nullptr;
    BodyListNode2D m_DepthListNode;
    BodyListNode2D m_InterpolationNode;
    Pose2D m_PreviousPose;
    Pose2D m_TransformPose;
    Pose2D m_PhysicsPose;
    float m_SavedAngularVelocity = 0.0f;
    bool m_WritingTransform = false;
    bool m_HasPreviousPose = false;
    bool m_AngularOverride = false;
    bool m_RefusedPose = false;
    std::vector<int> m_DetachedJoints;
};

// The angle about Z of a rotation, in radians.
inline float AngleAboutZ(const Quaternionf& q) { return 2.0f * std::atan2(q.z, q.w); }
