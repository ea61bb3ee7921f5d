/*
 * Turns the slider's stored settings into a prismatic joint of the physics library.
 * CheckConsistency bounds the settings, and BuildLibraryJoint copies them into a definition that
 * is handed to CreateLibraryJoint. The relative angle of the two bodies is carried from one
 * library joint to the next through m_ReferenceAngle, which is saved on destruction and resolved
 * on the next build.
 */
#include "Runtime/Physics2D/SliderJoint2D.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Core/Math/NumberClamps.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Physics2D/Library/p2PrismaticJoint.h"

void SliderJoint2D::Reset() {
    AnchoredJoint2D::Reset();
    m_Angle = 0.0f;
    m_UseMotor = m_UseLimits = false;
    m_Motor = JointMotor2D();
    m_TranslationLimits = JointTranslationLimits2D();
}

void SliderJoint2D::CheckConsistency() {
    AnchoredJoint2D::CheckConsistency();
    m_Angle = ClampOrZero(m_Angle, 1000000.0f);
    m_Motor.Clamp();
    JointTranslationLimits2D& limits = m_TranslationLimits;
    limits.m_LowerTranslation = ClampOrZero(limits.m_LowerTranslation, 1000000.0f);
    limits.m_UpperTranslation = ClampOrZero(limits.m_UpperTranslation, 1000000.0f);
    // Comes after both clamps, so that it compares real numbers. A lower limit of 5 with an upper
    // limit of 2 becomes the range 5 to 5 instead of an inverted one.
    limits.m_UpperTranslation = std::max(limits.m_UpperTranslation, limits.m_LowerTranslation);
}

void SliderJoint2D::DestroyLibraryJoint(bool forget) {
    // Runs before the base call, because the angle is read from the joint while it still exists.
    // With no joint and no request to forget, an angle kept earlier stays.
    if (forget) m_ReferenceAngle.Forget();
    else if (m_Joint != nullptr) m_ReferenceAngle.Keep(static_cast<p2PrismaticJoint*>(m_Joint)->m_referenceAngle);
    AnchoredJoint2D::DestroyLibraryJoint(forget);
}

void SliderJoint2D::BuildLibraryJoint() {
    if (!CanBuild()) return;
    p2Body* bodyA = OwnBody();
    p2Body* bodyB = ConnectedLibraryBody();
    if (bodyA == nullptr || bodyB == nullptr) return;
    Vector2f a, b;
    if (!ScaledAnchors(a, b)) return;
    // An angle of 0 degrees gives the local axis (1, 0) and 90 gives (0, 1). Cosine and sine keep
    // the axis at unit length.
    const float angle = m_Angle * kJointDegreesToRadians;
    p2PrismaticJointDef def{};
    def.type = e_prismaticJoint;
    def.localAnchorA = p2Vec2(a.x, a.y);
    def.localAnchorB = p2Vec2(b.x, b.y);
    def.localAxisA = p2Vec2(std::cos(angle), std::sin(angle));
    def.referenceAngle = m_ReferenceAngle.Resolve(*bodyA, *bodyB, 0.0f, 0.0f);
    def.enableLimit = m_UseLimits;
    def.lowerTranslation = m_TranslationLimits.m_LowerTranslation;
    def.upperTranslation = m_TranslationLimits.m_UpperTranslation;
    def.enableMotor = m_UseMotor;
    def.maxMotorForce = m_Motor.m_MaximumMotorForce;
    def.motorSpeed = m_Motor.m_MotorSpeed * kJointDegreesToRadians;
    CreateLibraryJoint(def);
}

void SliderJoint2D::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassAnchoredJoint2D) == nullptr) AnchoredJoint2D::RegisterClass();
    Object::RegisterClass(kClassSliderJoint2D, kClassAnchoredJoint2D, "SliderJoint2D", sizeof(SliderJoint2D),
                          &ProduceObject<SliderJoint2D>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(SliderJoint2D, kClassSliderJoint2D, &SliderJoint2D::RegisterClass, nullptr, nullptr, nullptr)

template <class TransferFunction>
void SliderJoint2D::Transfer(TransferFunction& transfer) {
    transfer.SetVersion(2);
    AnchoredJoint2D::Transfer(transfer);
    transfer.Transfer(m_Angle, "m_Angle");
    transfer.Transfer(m_UseMotor, "m_UseMotor");
    // Pads after the single bool so that the next struct starts aligned. The padding is part of
    // the stored layout, so it must stay between the same fields.
    transfer.Align();
    transfer.Transfer(m_Motor, "m_Motor");
    transfer.Transfer(m_UseLimits, "m_UseLimits");
    transfer.Align();
    transfer.Transfer(m_TranslationLimits, "m_TranslationLimits");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(SliderJoint2D)
