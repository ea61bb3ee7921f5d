// A kit joint between two actors (or an actor and the world), broken by force and torque limits.
#pragma once

#include <cstdint>
#include <memory>

#include "Platform/PhysicsKit/KitTypes.h"

class btTypedConstraint;
struct btJointFeedback;

namespace PhysicsKit {

class Scene;

class Joint {
public:
    Joint(Scene& scene, const RevoluteJointDesc& desc);
    Joint(Scene& scene, const DistanceJointDesc& desc);
    Joint(Scene& scene, const SixDofJointDesc& desc);
    ~Joint();
    Joint(const Joint&) = delete;
    Joint& operator=(const Joint&) = delete;

    JointType GetType() const { return m_Type; }
    JointState GetState() const { return m_State; }
    void* userData = nullptr;
    Actor* GetActor(int index) const { return m_Common.actors[index]; }

    // False when the descriptor is of another joint kind or fails validation (the joint is unchanged).
    bool SaveToDesc(RevoluteJointDesc& desc) const;
    bool SaveToDesc(DistanceJointDesc& desc) const;
    bool SaveToDesc(SixDofJointDesc& desc) const;
    bool LoadFromDesc(const RevoluteJointDesc& desc);
    bool LoadFromDesc(const DistanceJointDesc& desc);
    bool LoadFromDesc(const SixDofJointDesc& desc);

    void SetBreakable(float maxForce, float maxTorque);
    // Revolute: angle (radians) and angular velocity about the axis.
    float GetAngle() const;
    float GetVelocity() const;
    // Six-degree drives.
    void SetDriveOrientation(const Quaternionf& rotation);
    void SetDrivePosition(const Vector3f& position);
    void SetDriveLinearVelocity(const Vector3f& velocity);
    void SetDriveAngularVelocity(const Vector3f& velocity);

    // Internal, called by the scene around each sub-step.
    void PrepareStep(float dt);
    // Answers the force or torque that broke the joint, or a negative value.
    float CheckBreak(float dt);
    void MarkBroken();
    // After each sub-step: moves the second actor back onto the joint when its error is past the
    // projection distance or angle.
    void Project();
    bool UsesActor(const Actor& actor) const { return m_Common.actors[0] == &actor || m_Common.actors[1] == &actor; }

private:
    void Build();
    void Destroy();
    void ApplyDistance(float dt);
    void ApplyRevoluteSpring(float dt);
    void ApplyLinearLimit(float dt);
    void ApplyAngularLimits(float dt);
    void ApplySlerpDrive(float dt);

    Scene& m_Scene;
    JointType m_Type;
    JointState m_State = kJointSimulating;
    JointDesc m_Common;
    RevoluteJointDesc m_Revolute;
    DistanceJointDesc m_Distance;
    SixDofJointDesc m_SixDof;
    std::unique_ptr<btTypedConstraint> m_Constraint;
    std::unique_ptr<btJointFeedback> m_Feedback;
    float m_OwnForce = 0.0f;  // force of the kit's own constraint code in the last sub-step
    Vector3f m_OwnTorque;     // torque the kit's own code put on the first actor in the last sub-step
};

}  // namespace PhysicsKit
