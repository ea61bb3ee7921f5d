/*
 * Builds a kit distance joint from a spring, a damper and a distance range. MakeKitJoint fills the
 * descriptor and passes it to LoadOrCreate, while changes of frame or collision go through base
 * templates given the same descriptor type. The setters only store, so new values go into a
 * descriptor when MakeKitJoint next runs.
 */
#include "Runtime/Physics/SpringJoint.h"

#include <algorithm>

#include "Platform/PhysicsKit/KitTypes.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"

namespace Orvex {

void SpringJoint::Reset() {
    Joint::Reset();
    m_MinDistance = 0.0f;
    m_MaxDistance = 0.5f;
    m_Spring = 2.0f;
    m_Damper = 0.2f;
}

void SpringJoint::MakeKitJoint() {
    PhysicsKit::DistanceJointDesc desc;
    // Runs before the assignments, so the settings below win over anything it leaves in the
    // descriptor.
    SaveIfSimulating(desc);
    desc.spring.spring = m_Spring;
    desc.spring.damper = m_Damper;
    // The two limits are put in order here, and the members stay as set: a minimum of 3 with a
    // maximum of 1 gives the range 1 to 3.
    desc.minDistance = std::min(m_MinDistance, m_MaxDistance);
    desc.maxDistance = std::max(m_MinDistance, m_MaxDistance);
    // Assigned, not or-ed: a flag set before this line would be lost.
    desc.flags = PhysicsKit::kDistanceMaxEnabled | PhysicsKit::kDistanceMinEnabled | PhysicsKit::kDistanceSpringEnabled;
    FillCommonDesc(desc, 0);
    LoadOrCreate(desc);
}

void SpringJoint::ApplyFrameChange(int flags) { UpdateFrames<PhysicsKit::DistanceJointDesc>(flags); }

void SpringJoint::SetEnableCollision(bool enable) { UpdateCollisionFlag<PhysicsKit::DistanceJointDesc>(enable); }

void SpringJoint::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassJoint) == nullptr) Joint::RegisterClass();
    Object::RegisterClass(kClassSpringJoint, kClassJoint, "SpringJoint", sizeof(SpringJoint),
                          &ProduceObject<SpringJoint>, false);
}

template <class TransferFunction>
void SpringJoint::Transfer(TransferFunction& transfer) {
    TransferConnection(transfer, false);
    transfer.Transfer(m_Spring, "m_Spring");
    transfer.Transfer(m_Damper, "m_Damper");
    transfer.Transfer(m_MinDistance, "m_MinDistance");
    transfer.Transfer(m_MaxDistance, "m_MaxDistance");
    TransferBreaking(transfer);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(SpringJoint)

}  // namespace Orvex

ORVEX_REGISTER_CLASS_CALLBACKS(SpringJoint, kClassSpringJoint, &Orvex::SpringJoint::RegisterClass, nullptr, nullptr,
                               nullptr)
