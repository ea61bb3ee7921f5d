/*
 * Builds a revolute joint from the motor and limit settings and carries its reference angle across
 * rebuilds. Since the library joint is replaced whenever a setting is applied, DestroyLibraryJoint
 * saves the old joint's angle and BuildLibraryJoint resolves the new one from it. Without that,
 * limits would be measured from whatever pose the bodies had at the rebuild.
 */
#include "Runtime/Physics2D/HingeJoint2D.h"

#include <algorithm>
#include <limits>

#include "Runtime/Core/Math/NumberClamps.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Physics2D/Library/p2RevoluteJoint.h"

void HingeJoint2D::Reset() {
    AnchoredJoint2D::Reset();
    m_UseMotor = m_UseLimits = false;
    m_Motor = JointMotor2D();
    m_AngleLimits = JointAngleLimits2D();
}

void HingeJoint2D::CheckConsistency() {
    AnchoredJoint2D::CheckConsistency();
    m_Motor.Clamp();
    // Each limit is clamped alone, so the lower may still exceed the upper here; the build puts
    // them in order.
    m_AngleLimits.m_LowerAngle = ClampOrZero(m_AngleLimits.m_LowerAngle, 1000000.0f);
    m_AngleLimits.m_UpperAngle = ClampOrZero(m_AngleLimits.m_UpperAngle, 1000000.0f);
}

// The angle must be read before the base call, which destroys the joint and clears m_Joint. If no
// joint exists and forget is false, an angle kept earlier survives.
void HingeJoint2D::DestroyLibraryJoint(bool forget) {
    if (forget) m_ReferenceAngle.Forget();
    else if (m_Joint != nullptr) m_ReferenceAngle.Keep(static_cast<p2RevoluteJoint*>(m_Joint)->m_referenceAngle);
    AnchoredJoint2D::DestroyLibraryJoint(forget);
}

void HingeJoint2D::BuildLibraryJoint() {
    if (!CanBuild()) return;
    // Both bodies are fetched before the definition is filled because resolving the reference
    // angle needs them.
    p2Body* bodyA = OwnBody();
    p2Body* bodyB = ConnectedLibraryBody();
    if (bodyA == nullptr || bodyB == nullptr) return;
    Vector2f a, b;
    if (!ScaledAnchors(a, b)) return;
    p2RevoluteJointDef def{};
    def.type = e_revoluteJoint;
    def.localAnchorA = p2Vec2(a.x, a.y);
    def.localAnchorB = p2Vec2(b.x, b.y);
    def.enableLimit = m_UseLimits;
    const float lower = m_AngleLimits.m_LowerAngle * kJointDegreesToRadians;
    const float upper = m_AngleLimits.m_UpperAngle * kJointDegreesToRadians;
    // Limits entered in reverse still work: lower 90 and upper -45 degrees become -0.785 to 1.571
    // radians.
    def.lowerAngle = std::min(lower, upper);
    def.upperAngle = std::max(lower, upper);
    // Without limits the joint angle holds nothing, and the kept angle is used as stored.
    constexpr float kAny = std::numeric_limits<float>::infinity();
    def.referenceAngle = m_UseLimits ? m_ReferenceAngle.Resolve(*bodyA, *bodyB, def.lowerAngle, def.upperAngle)
                                     : m_ReferenceAngle.Resolve(*bodyA, *bodyB, -kAny, kAny);
    def.enableMotor = m_UseMotor;
    // Stored in degrees, used in radians: a speed of 90 becomes about 1.571.
    def.motorSpeed = m_Motor.m_MotorSpeed * kJointDegreesToRadians;
    def.maxMotorTorque = m_Motor.m_MaximumMotorForce;
    CreateLibraryJoint(def);
}

void HingeJoint2D::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassAnchoredJoint2D) == nullptr) AnchoredJoint2D::RegisterClass();
    Object::RegisterClass(kClassHingeJoint2D, kClassAnchoredJoint2D, "HingeJoint2D", sizeof(HingeJoint2D),
                          &ProduceObject<HingeJoint2D>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(HingeJoint2D, kClassHingeJoint2D, &HingeJoint2D::RegisterClass, nullptr, nullptr, nullptr)

template <class TransferFunction>
void HingeJoint2D::Transfer(TransferFunction& transfer) {
    AnchoredJoint2D::Transfer(transfer);
    transfer.Transfer(m_UseMotor, "m_UseMotor");
    // Each bool is padded before the structure that follows it; order and padding together form
    // the stored layout.
    transfer.Align();
    transfer.Transfer(m_Motor, "m_Motor");
    transfer.Transfer(m_UseLimits, "m_UseLimits");
    transfer.Align();
    transfer.Transfer(m_AngleLimits, "m_AngleLimits");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(HingeJoint2D)
