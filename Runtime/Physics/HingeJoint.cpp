/*
 * Turns the hinge's limits, motor and spring into a revolute kit joint. MakeKitJoint starts from
 * the running joint's state, writes the settings over it, lets Joint fill in bodies and frames,
 * and then loads the result into the existing kit joint or creates a new one. Angles are stored in
 * degrees and converted on the way to the kit.
 */
#include "Runtime/Physics/HingeJoint.h"

#include <utility>

#include "Platform/PhysicsKit/KitTypes.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/DebugLog.h"

namespace { namespace ORVEX_FILE_ID {

// The kit takes hinge limits within one turn either way.
float ClampedLimit(float degrees, int instanceID) {
    // A limit of 400 logs and becomes 360, and -400 becomes -360. NaN fails both comparisons here
    // and the one below, so it also logs and ends up as 360.
    if (degrees >= -360.0f && degrees <= 360.0f) return degrees;
    ErrorStringObject("Joint limits for hinge joint out of bounds. Limits need to be between -360 and 360 degrees.",
                      instanceID);
    return degrees < -360.0f ? -360.0f : 360.0f;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Orvex {

void HingeJoint::MakeKitJoint() {
    using namespace ORVEX_FILE_ID;
    PhysicsKit::RevoluteJointDesc desc;
    SaveIfSimulating(desc);
    desc.low = {DegreesToKit(ClampedLimit(m_Limits.min, GetInstanceID())), m_Limits.minBounce, m_Limits.minHardness};
    desc.high = {DegreesToKit(ClampedLimit(m_Limits.max, GetInstanceID())), m_Limits.maxBounce, m_Limits.maxHardness};
    // Compared after conversion, and swapped as whole limits, so that bounce and hardness stay
    // with the angle they were set for.
    if (desc.low.value > desc.high.value) std::swap(desc.low, desc.high);
    desc.motor.velTarget = DegreesToKit(m_Motor.targetVelocity);
    desc.motor.maxForce = m_Motor.force;
    desc.motor.freeSpin = m_Motor.freeSpin != 0;
    desc.spring = {m_Spring.spring, m_Spring.damper, DegreesToKit(m_Spring.targetPosition)};
    // Assigned and not added to, so switches saved from the running joint are dropped. Limits,
    // motor and spring are filled in above even when their switch is off.
    desc.flags = (m_UseLimits ? PhysicsKit::kRevoluteLimitEnabled : 0u) |
                 (m_UseMotor ? PhysicsKit::kRevoluteMotorEnabled : 0u) |
                 (m_UseSpring ? PhysicsKit::kRevoluteSpringEnabled : 0u);
    // Index 0 puts the own body first, the order in which the frames are computed, so no exchange
    // is needed.
    FillCommonDesc(desc, 0);
    LoadOrCreate(desc);
}

void HingeJoint::ApplyFrameChange(int flags) { UpdateFrames<PhysicsKit::RevoluteJointDesc>(flags); }

void HingeJoint::SetEnableCollision(bool enable) { UpdateCollisionFlag<PhysicsKit::RevoluteJointDesc>(enable); }

void HingeJoint::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassJoint) == nullptr) Joint::RegisterClass();
    Object::RegisterClass(kClassHingeJoint, kClassJoint, "HingeJoint", sizeof(HingeJoint), &ProduceObject<HingeJoint>,
                          false);
}

template <class TransferFunction>
void HingeJoint::Transfer(TransferFunction& transfer) {
    TransferConnection(transfer, true);
    transfer.Transfer(m_UseSpring, "m_UseSpring");
    // The order of the fields and the Align after each bool are part of the saved layout; changing
    // either would misread existing binary data.
    transfer.Align();
    transfer.Transfer(m_Spring, "m_Spring");
    transfer.Transfer(m_UseMotor, "m_UseMotor");
    transfer.Align();
    transfer.Transfer(m_Motor, "m_Motor");
    transfer.Transfer(m_UseLimits, "m_UseLimits");
    transfer.Align();
    transfer.Transfer(m_Limits, "m_Limits");
    TransferBreaking(transfer);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(HingeJoint)

}  // namespace Orvex

ORVEX_REGISTER_CLASS_CALLBACKS(HingeJoint, kClassHingeJoint, &Orvex::HingeJoint::RegisterClass, nullptr, nullptr,
                               nullptr)
