/*
 * Builds a wheel joint of the physics library: a wheel that turns freely or by motor and moves on
 * a spring along the suspension axis. The suspension supplies the axis, frequency and damping, and
 * the motor supplies speed and torque. CheckConsistency bounds these values, and BuildLibraryJoint
 * converts the angles to radians and passes the definition to CreateLibraryJoint.
 */
#include "Runtime/Physics2D/WheelJoint2D.h"

#include <cmath>

#include "Runtime/Core/Math/NumberClamps.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Physics2D/Library/p2WheelJoint.h"

void WheelJoint2D::Reset() {
    AnchoredJoint2D::Reset();
    m_Suspension = JointSuspension2D();
    m_UseMotor = false;
    m_Motor = JointMotor2D();
}

void WheelJoint2D::CheckConsistency() {
    AnchoredJoint2D::CheckConsistency();
    // A ratio of 1.5 becomes 1. The angle below may be negative, so it takes the clamp that is
    // symmetric about 0.
    m_Suspension.m_DampingRatio = ClampOrLow(m_Suspension.m_DampingRatio, 0.0f, 1.0f);
    m_Suspension.m_Frequency = ClampOrLow(m_Suspension.m_Frequency, 0.0f, 1000000.0f);
    m_Suspension.m_Angle = ClampOrZero(m_Suspension.m_Angle, 1000000.0f);
    m_Motor.Clamp();
}

void WheelJoint2D::BuildLibraryJoint() {
    // A wheel needs a connected body: it never turns on the ground.
    if (!CanBuild() || GetConnectedBody() == nullptr) return;
    Vector2f a, b;
    if (!ScaledAnchors(a, b)) return;
    // Adding the two fractions of a turn and multiplying by pi converts degrees to radians: 90
    // gives 0.25 + 0.25 = 0.5, then about 1.5708, so the local axis is (0, 1).
    const float angle = (m_Suspension.m_Angle / 360.0f + m_Suspension.m_Angle / 360.0f) * 3.1415927f;
    p2WheelJointDef def{};
    def.type = e_wheelJoint;
    def.localAnchorA = p2Vec2(a.x, a.y);
    def.localAnchorB = p2Vec2(b.x, b.y);
    def.localAxisA = p2Vec2(std::cos(angle), std::sin(angle));
    def.enableMotor = m_UseMotor;
    // The motor turns the wheel, so the shared motor setting named as a force is used as a torque
    // here.
    def.maxMotorTorque = m_Motor.m_MaximumMotorForce;
    def.motorSpeed = m_Motor.m_MotorSpeed * kJointDegreesToRadians;
    def.frequencyHz = m_Suspension.m_Frequency;
    def.dampingRatio = m_Suspension.m_DampingRatio;
    CreateLibraryJoint(def);
}

void WheelJoint2D::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassAnchoredJoint2D) == nullptr) AnchoredJoint2D::RegisterClass();
    Object::RegisterClass(kClassWheelJoint2D, kClassAnchoredJoint2D, "WheelJoint2D", sizeof(WheelJoint2D),
                          &ProduceObject<WheelJoint2D>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(WheelJoint2D, kClassWheelJoint2D, &WheelJoint2D::RegisterClass, nullptr, nullptr, nullptr)

template <class TransferFunction>
void WheelJoint2D::Transfer(TransferFunction& transfer) {
    AnchoredJoint2D::Transfer(transfer);
    transfer.Transfer(m_Suspension, "m_Suspension");
    transfer.Transfer(m_UseMotor, "m_UseMotor");
    // Fills up after the bool so that the motor's fields start aligned; data already stored relies
    // on this spot.
    transfer.Align();
    transfer.Transfer(m_Motor, "m_Motor");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(WheelJoint2D)
