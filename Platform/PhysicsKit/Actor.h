// A kit actor: a static or dynamic body holding shapes. Its pose is the actor frame; the centre of
// mass sits at the mass local pose inside that frame.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/PhysicsKit/KitTypes.h"

class btCollisionObject;
class btRigidBody;
class btCompoundShape;

namespace PhysicsKit {

class Scene;
class Controller;

class Actor {
public:
    Actor(Scene& scene, const BodyDesc* body, const Pose& globalPose, float density);
    ~Actor();
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

    Scene& GetScene() const { return m_Scene; }
    bool IsDynamic() const { return m_Body != nullptr; }
    void* userData = nullptr;
    uint64_t serial = 0;  // creation order in the scene
    Controller* controller = nullptr;  // the character controller moving this actor, if any

    Pose GetGlobalPose() const;
    // The setters and moves answer false when they refuse the pose (logged) and change nothing.
    bool SetGlobalPose(const Pose& pose);
    bool SetGlobalPosition(const Vector3f& position);
    bool SetGlobalOrientation(const Quaternionf& rotation);
    // Kinematic targets, reached over the next Simulate.
    bool MoveGlobalPose(const Pose& pose);
    bool MoveGlobalPosition(const Vector3f& position);
    bool MoveGlobalOrientation(const Quaternionf& rotation);

    // Null, with the kit's error, for an invalid descriptor.
    Shape* CreateShape(const ShapeDesc& desc);
    void ReleaseShape(Shape& shape);
    uint32_t GetShapeCount() const { return (uint32_t)m_Shapes.size(); }
    Shape* GetShape(uint32_t index) const { return m_Shapes[index].get(); }

    void SetGroup(uint16_t group) { m_Group = group < 3 ? group : 0; }
    uint16_t GetGroup() const { return m_Group; }

    void RaiseBodyFlag(uint32_t flag) { SetBodyFlags(m_BodyFlags | flag); }
    void ClearBodyFlag(uint32_t flag) { SetBodyFlags(m_BodyFlags & ~flag); }
    bool ReadBodyFlag(uint32_t flag) const { return (m_BodyFlags & flag) != 0; }
    uint32_t GetBodyFlags() const { return m_BodyFlags; }

    // A damping that is no number keeps the one before.
    void SetLinearDamping(float value) {
        if (!std::isnan(value)) m_LinearDamping = value < 0.0f ? 0.0f : value;
    }
    float GetLinearDamping() const { return m_LinearDamping; }
    void SetAngularDamping(float value) {
        if (!std::isnan(value)) m_AngularDamping = value < 0.0f ? 0.0f : value;
    }
    float GetAngularDamping() const { return m_AngularDamping; }
    // Below 0: the kit's parameter.
    void SetMaxAngularVelocity(float value) { m_MaxAngularVelocity = value; }
    float GetMaxAngularVelocity() const;
    void SetSolverIterationCount(int count) { m_SolverIterations = count < 1 ? 1 : (count > 255 ? 255 : count); }
    int GetSolverIterationCount() const { return m_SolverIterations; }

    void SetMass(float mass);
    float GetMass() const { return m_Mass; }
    void SetMassSpaceInertiaTensor(const Vector3f& inertia);
    Vector3f GetMassSpaceInertiaTensor() const { return m_Inertia; }
    void SetCMassOffsetLocalPose(const Pose& pose);
    Pose GetCMassLocalPose() const { return m_MassLocalPose; }
    Vector3f GetCMassGlobalPosition() const;
    // Centre of mass and inertia from the solid shapes; a totalMass above 0 wins over density.
    bool UpdateMassFromShapes(float density, float totalMass);

    Vector3f GetLinearVelocity() const;
    void SetLinearVelocity(const Vector3f& velocity);
    Vector3f GetAngularVelocity() const;
    void SetAngularVelocity(const Vector3f& velocity);
    Vector3f GetPointVelocity(const Vector3f& worldPoint) const;

    void AddForce(const Vector3f& force, ForceMode mode = kForce, bool wakeUp = true);
    void AddLocalForce(const Vector3f& force, ForceMode mode = kForce, bool wakeUp = true);
    void AddTorque(const Vector3f& torque, ForceMode mode = kForce, bool wakeUp = true);
    void AddLocalTorque(const Vector3f& torque, ForceMode mode = kForce, bool wakeUp = true);
    void AddForceAtPosition(const Vector3f& force, const Vector3f& position, ForceMode mode = kForce, bool wakeUp = true);

    bool IsSleeping() const;
    void WakeUp(float wakeCounter = 0.4f);
    void PutToSleep();

    // False for a static actor.
    bool SaveBodyDesc(BodyDesc& desc) const;

    // Internal.
    btCollisionObject* GetObject() const { return m_Object.get(); }
    btRigidBody* GetBody() const { return m_Body; }
    btCompoundShape* GetCompound() const { return m_Compound.get(); }
    bool IsKinematic() const { return m_Body && (m_BodyFlags & kBodyKinematic); }
    bool MovedSinceCreation() const { return m_Moved; }
    uint32_t SolidGroupMask() const;
    void RebuildCompound();
    void WakeTouching();
    void WakeJointed();
    void PrepareStep(float dt, float fraction);
    // The step's forces and torques into the velocities, after the joints have read them.
    void ApplyPushes(float dt);
    void FinishStep(float dt);
    void ClearForces();
    void Attach();
    void Detach();

private:
    void SetBodyFlags(uint32_t flags);
    void ApplyMassToBody();
    void ApplyForce(const Vector3f& force, ForceMode mode, const Vector3f* position, bool wakeUp);
    void ApplyTorque(const Vector3f& torque, ForceMode mode, bool wakeUp);

    Scene& m_Scene;
    std::unique_ptr<btCompoundShape> m_Compound;
    std::unique_ptr<btCollisionObject> m_Object;
    btRigidBody* m_Body = nullptr;  // m_Object when dynamic
    std::vector<std::unique_ptr<Shape>> m_Shapes;
    uint16_t m_Group = 0;
    uint32_t m_BodyFlags = 0;
    float m_LinearDamping = 0.0f;
    float m_AngularDamping = 0.0f;
    float m_MaxAngularVelocity = -1.0f;
    float m_SleepLinear = -1.0f;
    float m_SleepAngular = -1.0f;
    int m_SolverIterations = 4;
    float m_Mass = 0.0f;
    float m_Density = 1.0f;
    Vector3f m_Inertia = Vector3f(1.0f, 1.0f, 1.0f);
    Pose m_MassLocalPose;
    // The step's forces and torques as the rates at which they change the velocities, summed in
    // double: a sum of forces near the float range, or one made a force through a mass above 1,
    // overflowed though the velocity it gave did not.
    std::array<double, 3> m_LinearRate{}, m_AngularRate{};
    bool m_HasTarget = false;
    Pose m_TargetStart;
    Pose m_Target;
    bool m_Moved = false;
    bool m_Attached = false;
};

}  // namespace PhysicsKit
