#include "Platform/PhysicsKit/Joint.h"

#include <algorithm>
#include <cmath>

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "Platform/PhysicsKit/Actor.h"
#include "Platform/PhysicsKit/BulletSupport.h"
#include "Platform/PhysicsKit/Scene.h"

namespace PhysicsKit {
namespace { namespace ORVEX_FILE_ID {

constexpr float kPi = 3.14159265f;
constexpr float kMaxMotorVelocity = 1e6f;

bool Finite(const Vector3f& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Joint frame in the actor frame: x along the axis, y along the normal made orthogonal to it.
btMatrix3x3 FrameBasis(const Vector3f& axisIn, const Vector3f& normalIn) {
    btVector3 axis = ToBt(axisIn);
    axis = axis.length2() > 1e-12f ? axis.normalized() : btVector3(1, 0, 0);
    btVector3 normal = ToBt(normalIn);
    normal -= axis * axis.dot(normal);
    if (normal.length2() < 1e-12f) {
        btVector3 unused;
        btPlaneSpace1(axis, normal, unused);
    }
    normal.normalize();
    btVector3 third = axis.cross(normal);
    return btMatrix3x3(axis.x(), normal.x(), third.x(), axis.y(), normal.y(), third.y(), axis.z(), normal.z(), third.z());
}

// The body a joint end acts on (the fixed world body for the world or a static actor) and the
// joint frame in that body's frame.
btRigidBody& EndBody(const Actor* actor) {
    return actor && actor->GetBody() ? *actor->GetBody() : btTypedConstraint::getFixedBody();
}

btTransform EndFrame(const Actor* actor, const btTransform& actorFrame) {
    if (!actor) return actorFrame;
    if (!actor->GetBody()) return ToBt(actor->GetGlobalPose()) * actorFrame;
    return ToBt(actor->GetCMassLocalPose()).inverse() * actorFrame;
}

btTransform ActorFrame(const JointDesc& desc, int index, bool hingeAxisOnZ) {
    btMatrix3x3 basis = FrameBasis(desc.localAxis[index], desc.localNormal[index]);
    if (hingeAxisOnZ) {
        // The library's hinge turns about z: z = axis, x = normal, y = axis x normal.
        btVector3 axis = basis.getColumn(0), normal = basis.getColumn(1), third = axis.cross(normal);
        basis = btMatrix3x3(normal.x(), third.x(), axis.x(), normal.y(), third.y(), axis.y(), normal.z(), third.z(), axis.z());
    }
    return btTransform(basis, ToBt(desc.localAnchor[index]));
}

btVector3 WorldAnchor(const JointDesc& desc, int index) {
    const Actor* actor = desc.actors[index];
    btVector3 local = ToBt(desc.localAnchor[index]);
    return actor ? ToBt(actor->GetGlobalPose()) * local : local;
}

btVector3 WorldAxis(const JointDesc& desc) {
    const Actor* actor = desc.actors[0];
    btVector3 axis = ToBt(desc.localAxis[0]).normalized();
    return actor ? quatRotate(ToBt(actor->GetGlobalPose().rotation), axis) : axis;
}

btRigidBody* Simulated(const Actor* actor) {
    return actor && actor->GetBody() && !actor->IsKinematic() ? actor->GetBody() : nullptr;
}

float InverseMassAlong(btRigidBody* body, const btVector3& arm, const btVector3& n) {
    if (!body) return 0.0f;
    btVector3 rn = arm.cross(n);
    return body->getInvMass() + rn.dot(body->getInvInertiaTensorWorld() * rn);
}

void SetAxisLimit(btGeneric6DofSpring2Constraint& c, int axis, Motion motion, float low, float high) {
    if (motion == kMotionLocked)
        c.setLimit(axis, 0.0f, 0.0f);
    else if (motion == kMotionLimited)
        c.setLimit(axis, low, high);
    else
        c.setLimit(axis, 1.0f, -1.0f);
}

void SetDrive(btGeneric6DofSpring2Constraint& c, int axis, const JointDrive& drive, float target, float velocity) {
    bool position = (drive.driveType & 1) != 0, speed = (drive.driveType & 2) != 0;
    c.enableSpring(axis, position);
    if (position) {
        c.setStiffness(axis, drive.spring);
        c.setDamping(axis, drive.damping);
        c.setEquilibriumPoint(axis, target);
    }
    c.enableMotor(axis, speed);
    if (speed) {
        c.setTargetVelocity(axis, velocity);
        c.setMaxMotorForce(axis, std::min(drive.forceLimit, 1e9f));
    }
}

}}  // namespace ::ORVEX_FILE_ID

bool JointDesc::IsValid() const {
    using namespace ORVEX_FILE_ID;
    if (actors[0] == actors[1]) return false;
    bool anyDynamic = (actors[0] && actors[0]->IsDynamic()) || (actors[1] && actors[1]->IsDynamic());
    if (!anyDynamic) return false;
    for (int i = 0; i < 2; ++i)
        if (!Finite(localAnchor[i]) || !Finite(localAxis[i]) || !Finite(localNormal[i])) return false;
    return maxForce > 0.0f && maxTorque > 0.0f && !std::isnan(maxForce) && !std::isnan(maxTorque);
}

bool RevoluteJointDesc::IsValid() const {
    if (!JointDesc::IsValid()) return false;
    if ((flags & kRevoluteLimitEnabled) &&
        (!(low.value <= high.value) || low.value < -3.15f || high.value > 3.15f))
        return false;
    return spring.spring >= 0.0f && spring.damper >= 0.0f && motor.maxForce >= 0.0f && !std::isnan(motor.velTarget);
}

bool DistanceJointDesc::IsValid() const {
    if (!JointDesc::IsValid()) return false;
    if (!(minDistance >= 0.0f) || !(maxDistance >= 0.0f)) return false;
    if ((flags & kDistanceMinEnabled) && (flags & kDistanceMaxEnabled) && minDistance > maxDistance) return false;
    return spring.spring >= 0.0f && spring.damper >= 0.0f;
}

bool SixDofJointDesc::IsValid() const {
    if (!JointDesc::IsValid()) return false;
    for (Motion m : {xMotion, yMotion, zMotion, twistMotion, swing1Motion, swing2Motion})
        if (m < kMotionLocked || m > kMotionFree) return false;
    return linearLimit.value >= 0.0f && twistLimitLow.value <= twistLimitHigh.value;
}

Joint::Joint(Scene& scene, const RevoluteJointDesc& desc) : m_Scene(scene), m_Type(kJointRevolute) {
    m_Revolute = desc;
    m_Common = desc;
    Build();
}

Joint::Joint(Scene& scene, const DistanceJointDesc& desc) : m_Scene(scene), m_Type(kJointDistance) {
    m_Distance = desc;
    m_Common = desc;
    Build();
}

Joint::Joint(Scene& scene, const SixDofJointDesc& desc) : m_Scene(scene), m_Type(kJointSixDof) {
    m_SixDof = desc;
    m_Common = desc;
    Build();
}

Joint::~Joint() { Destroy(); }

void Joint::Destroy() {
    if (m_Constraint) m_Scene.GetWorld().world.removeConstraint(m_Constraint.get());
    m_Constraint.reset();
    m_Feedback.reset();
}

void Joint::Build() {
    using namespace ORVEX_FILE_ID;
    Destroy();
    userData = m_Common.userData;
    const Actor* a = m_Common.actors[0];
    const Actor* b = m_Common.actors[1];
    btRigidBody& bodyA = EndBody(a);
    btRigidBody& bodyB = EndBody(b);
    if (m_Type == kJointRevolute) {
        btTransform frameA = EndFrame(a, ActorFrame(m_Common, 0, true));
        btTransform frameB = EndFrame(b, ActorFrame(m_Common, 1, true));
        auto hinge = std::make_unique<btHingeConstraint>(bodyA, bodyB, frameA, frameB);
        if (m_Revolute.flags & kRevoluteLimitEnabled) hinge->setLimit(m_Revolute.low.value, m_Revolute.high.value, 0.9f, 0.3f, 1.0f);
        m_Constraint = std::move(hinge);
    } else if (m_Type == kJointSixDof) {
        btTransform frameA = EndFrame(a, ActorFrame(m_Common, 0, false));
        btTransform frameB = EndFrame(b, ActorFrame(m_Common, 1, false));
        auto six = std::make_unique<btGeneric6DofSpring2Constraint>(bodyA, bodyB, frameA, frameB, RO_XYZ);
        const SixDofJointDesc& d = m_SixDof;
        float r = d.linearLimit.value;
        SetAxisLimit(*six, 0, d.xMotion, -r, r);
        SetAxisLimit(*six, 1, d.yMotion, -r, r);
        SetAxisLimit(*six, 2, d.zMotion, -r, r);
        SetAxisLimit(*six, 3, d.twistMotion, d.twistLimitLow.value, d.twistLimitHigh.value);
        // The library keeps the middle rotation inside a quarter turn.
        float swing1 = std::min(d.swing1Limit.value, kPi * 0.5f - 1e-3f);
        SetAxisLimit(*six, 4, d.swing1Motion, -swing1, swing1);
        SetAxisLimit(*six, 5, d.swing2Motion, -d.swing2Limit.value, d.swing2Limit.value);
        const float position[3] = {d.drivePosition.x, d.drivePosition.y, d.drivePosition.z};
        const float velocity[3] = {d.driveLinearVelocity.x, d.driveLinearVelocity.y, d.driveLinearVelocity.z};
        const JointDrive* linear[3] = {&d.xDrive, &d.yDrive, &d.zDrive};
        for (int i = 0; i < 3; ++i) SetDrive(*six, i, *linear[i], position[i], velocity[i]);
        btVector3 euler;
        btMatrix3x3(ToBt(d.driveOrientation)).getEulerZYX(euler[2], euler[1], euler[0]);
        const JointDrive* angular[3] = {(d.flags & 1) ? &d.slerpDrive : &d.twistDrive, (d.flags & 1) ? &d.slerpDrive : &d.swingDrive,
                                        (d.flags & 1) ? &d.slerpDrive : &d.swingDrive};
        const float spin[3] = {d.driveAngularVelocity.x, d.driveAngularVelocity.y, d.driveAngularVelocity.z};
        for (int i = 0; i < 3; ++i) SetDrive(*six, 3 + i, *angular[i], euler[i], spin[i]);
        m_Constraint = std::move(six);
    }
    if (m_Constraint) {
        m_Feedback = std::make_unique<btJointFeedback>();
        m_Constraint->setJointFeedback(m_Feedback.get());
        m_Constraint->enableFeedback(true);
        m_Scene.GetWorld().world.addConstraint(m_Constraint.get(), (m_Common.jointFlags & kJointCollisionEnabled) == 0);
    }
    for (Actor* actor : m_Common.actors)
        if (actor) actor->WakeUp();
}

bool Joint::SaveToDesc(RevoluteJointDesc& desc) const {
    if (m_Type != kJointRevolute) return false;
    desc = m_Revolute;
    static_cast<JointDesc&>(desc) = m_Common;
    return true;
}

bool Joint::SaveToDesc(DistanceJointDesc& desc) const {
    if (m_Type != kJointDistance) return false;
    desc = m_Distance;
    static_cast<JointDesc&>(desc) = m_Common;
    return true;
}

bool Joint::SaveToDesc(SixDofJointDesc& desc) const {
    if (m_Type != kJointSixDof) return false;
    desc = m_SixDof;
    static_cast<JointDesc&>(desc) = m_Common;
    return true;
}

bool Joint::LoadFromDesc(const RevoluteJointDesc& desc) {
    if (m_Type != kJointRevolute || !desc.IsValid()) return false;
    m_Revolute = desc;
    m_Common = desc;
    Build();
    return true;
}

bool Joint::LoadFromDesc(const DistanceJointDesc& desc) {
    if (m_Type != kJointDistance || !desc.IsValid()) return false;
    m_Distance = desc;
    m_Common = desc;
    Build();
    return true;
}

bool Joint::LoadFromDesc(const SixDofJointDesc& desc) {
    if (m_Type != kJointSixDof || !desc.IsValid()) return false;
    m_SixDof = desc;
    m_Common = desc;
    Build();
    return true;
}

void Joint::SetBreakable(float maxForce, float maxTorque) {
    if (maxForce > 0.0f) m_Common.maxForce = maxForce;
    if (maxTorque > 0.0f) m_Common.maxTorque = maxTorque;
}

float Joint::GetAngle() const {
    auto* hinge = m_Type == kJointRevolute ? static_cast<btHingeConstraint*>(m_Constraint.get()) : nullptr;
    return hinge ? hinge->getHingeAngle() : 0.0f;
}

float Joint::GetVelocity() const {
    using namespace ORVEX_FILE_ID;
    if (m_Type != kJointRevolute) return 0.0f;
    btVector3 axis = WorldAxis(m_Common);
    btVector3 wa = m_Common.actors[0] && m_Common.actors[0]->GetBody() ? m_Common.actors[0]->GetBody()->getAngularVelocity() : btVector3(0, 0, 0);
    btVector3 wb = m_Common.actors[1] && m_Common.actors[1]->GetBody() ? m_Common.actors[1]->GetBody()->getAngularVelocity() : btVector3(0, 0, 0);
    return (wa - wb).dot(axis);
}

void Joint::SetDriveOrientation(const Quaternionf& rotation) {
    if (m_Type != kJointSixDof) return;
    m_SixDof.driveOrientation = rotation;
    Build();
}

void Joint::SetDrivePosition(const Vector3f& position) {
    if (m_Type != kJointSixDof) return;
    m_SixDof.drivePosition = position;
    Build();
}

void Joint::SetDriveLinearVelocity(const Vector3f& velocity) {
    if (m_Type != kJointSixDof) return;
    m_SixDof.driveLinearVelocity = velocity;
    Build();
}

void Joint::SetDriveAngularVelocity(const Vector3f& velocity) {
    if (m_Type != kJointSixDof) return;
    m_SixDof.driveAngularVelocity = velocity;
    Build();
}

void Joint::ApplyRevoluteSpring(float dt) {
    using namespace ORVEX_FILE_ID;
    auto* hinge = static_cast<btHingeConstraint*>(m_Constraint.get());
    if (m_Revolute.flags & kRevoluteMotorEnabled) {
        float velocity = std::clamp(m_Revolute.motor.velTarget, -kMaxMotorVelocity, kMaxMotorVelocity);
        hinge->enableAngularMotor(true, velocity, m_Revolute.motor.maxForce * dt);
    } else {
        hinge->enableMotor(false);
    }
    if (!(m_Revolute.flags & kRevoluteSpringEnabled)) return;
    // The spring pulls the hinge angle towards its target, the damper against the relative spin.
    float torque = m_Revolute.spring.spring * (m_Revolute.spring.target - GetAngle()) - m_Revolute.spring.damper * GetVelocity();
    btVector3 axis = WorldAxis(m_Common);
    if (btRigidBody* a = Simulated(m_Common.actors[0])) a->applyTorque(axis * torque);
    if (btRigidBody* b = Simulated(m_Common.actors[1])) b->applyTorque(axis * -torque);
    m_OwnForce = 0.0f;
}

void Joint::ApplyDistance(float dt) {
    using namespace ORVEX_FILE_ID;
    m_OwnForce = 0.0f;
    btRigidBody* a = Simulated(m_Common.actors[0]);
    btRigidBody* b = Simulated(m_Common.actors[1]);
    btVector3 pa = WorldAnchor(m_Common, 0), pb = WorldAnchor(m_Common, 1);
    btVector3 delta = pa - pb;
    float distance = delta.length();
    if (distance < 1e-6f) return;
    btVector3 n = delta / distance;
    float error = 0.0f;
    if ((m_Distance.flags & kDistanceMaxEnabled) && distance > m_Distance.maxDistance) error = distance - m_Distance.maxDistance;
    if ((m_Distance.flags & kDistanceMinEnabled) && distance < m_Distance.minDistance) error = distance - m_Distance.minDistance;
    if (error == 0.0f) return;
    btVector3 ra = a ? pa - a->getCenterOfMassPosition() : btVector3(0, 0, 0);
    btVector3 rb = b ? pb - b->getCenterOfMassPosition() : btVector3(0, 0, 0);
    btVector3 va = a ? a->getVelocityInLocalPoint(ra) : btVector3(0, 0, 0);
    btVector3 vb = b ? b->getVelocityInLocalPoint(rb) : btVector3(0, 0, 0);
    float relative = (va - vb).dot(n);
    if (m_Distance.flags & kDistanceSpringEnabled) {
        // Outside the range the spring pulls back towards it.
        float force = -(m_Distance.spring.spring * error + m_Distance.spring.damper * relative);
        if (a) a->applyForce(n * force, ra);
        if (b) b->applyForce(n * -force, rb);
        m_OwnForce = std::fabs(force);
        return;
    }
    // Hard limit: remove the velocity that widens the violation and correct part of the error.
    float effective = InverseMassAlong(a, ra, n) + InverseMassAlong(b, rb, n);
    if (effective <= 0.0f) return;
    float impulse = -(relative + 0.2f * error / dt) / effective;
    if ((error > 0.0f && impulse > 0.0f) || (error < 0.0f && impulse < 0.0f)) return;
    if (a) a->applyImpulse(n * impulse, ra);
    if (b) b->applyImpulse(n * -impulse, rb);
    m_OwnForce = std::fabs(impulse) / dt;
}

void Joint::PrepareStep(float dt) {
    if (m_State != kJointSimulating) return;
    if (m_Type == kJointDistance)
        ApplyDistance(dt);
    else if (m_Type == kJointRevolute)
        ApplyRevoluteSpring(dt);
}

float Joint::CheckBreak(float) {
    using namespace ORVEX_FILE_ID;
    if (m_Type == kJointDistance) return m_OwnForce > m_Common.maxForce ? m_OwnForce : -1.0f;
    if (!m_Feedback) return -1.0f;
    // Measured on a simulated end; the torque is taken about the anchor, not the centre of mass.
    int end = Simulated(m_Common.actors[0]) ? 0 : 1;
    btVector3 force = end == 0 ? m_Feedback->m_appliedForceBodyA : m_Feedback->m_appliedForceBodyB;
    btVector3 torque = end == 0 ? m_Feedback->m_appliedTorqueBodyA : m_Feedback->m_appliedTorqueBodyB;
    float forceSize = force.length();
    if (forceSize > m_Common.maxForce) return forceSize;
    if (btRigidBody* body = Simulated(m_Common.actors[end]))
        torque -= (WorldAnchor(m_Common, end) - body->getCenterOfMassPosition()).cross(force);
    float torqueSize = torque.length();
    return torqueSize > m_Common.maxTorque ? torqueSize : -1.0f;
}

void Joint::MarkBroken() {
    m_State = kJointBroken;
    Destroy();
}

}  // namespace PhysicsKit
