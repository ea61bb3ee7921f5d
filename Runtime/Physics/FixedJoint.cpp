/*
 * Holds two bodies rigidly together with a six-degree-of-freedom kit joint whose motions are all
 * locked. MakeKitJoint runs the shared steps of Joint in a fixed order: save, fill, then load or
 * create. Frame and collision updates name the same descriptor type, which has to match the kit
 * joint that was made.
 */
#include "Runtime/Physics/FixedJoint.h"

#include "Platform/PhysicsKit/KitTypes.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"

namespace Orvex {

void FixedJoint::MakeKitJoint() {
    PhysicsKit::SixDofJointDesc desc;
    // Comes first because it may overwrite the descriptor with the running joint's state; motions
    // set before it could be lost.
    SaveIfSimulating(desc);
    desc.xMotion = desc.yMotion = desc.zMotion = PhysicsKit::kMotionLocked;
    desc.twistMotion = desc.swing1Motion = desc.swing2Motion = PhysicsKit::kMotionLocked;
    FillCommonDesc(desc, 0);
    LoadOrCreate(desc);
}

void FixedJoint::ApplyFrameChange(int flags) { UpdateFrames<PhysicsKit::SixDofJointDesc>(flags); }

void FixedJoint::SetEnableCollision(bool enable) { UpdateCollisionFlag<PhysicsKit::SixDofJointDesc>(enable); }

void FixedJoint::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassJoint) == nullptr) Joint::RegisterClass();
    Object::RegisterClass(kClassFixedJoint, kClassJoint, "FixedJoint", sizeof(FixedJoint), &ProduceObject<FixedJoint>,
                          false);
}

template <class TransferFunction>
void FixedJoint::Transfer(TransferFunction& transfer) {
    // Skips the TransferConnection step that HingeJoint uses and transfers the connected body by
    // itself.
    Component::Transfer(transfer);
    transfer.Transfer(m_ConnectedBody, "m_ConnectedBody");
    TransferBreaking(transfer);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(FixedJoint)

}  // namespace Orvex

ORVEX_REGISTER_CLASS_CALLBACKS(FixedJoint, kClassFixedJoint, &Orvex::FixedJoint::RegisterClass, nullptr, nullptr,
                               nullptr)
