/*
 * Turns the component's settings into a six-degree-of-freedom kit joint. MakeKitJoint copies them
 * into a descriptor, lets the Joint helpers fill the common part and passes the result to
 * LoadOrCreate. GetWorldFrame gives the joint's anchor and axes in world space, while later
 * changes to the frames or the collision flag go through the update templates and not through
 * MakeKitJoint. The six motions share one array, indexed by kX to kAngularZ.
 */
#include "Runtime/Physics/ConfigurableJoint.h"

#include <utility>

#include "Platform/PhysicsKit/KitTypes.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Physics/JointKitSettings.h"

namespace Orvex {

// A new joint leaves each of its six motions free, so it holds nothing until limits or locks are
// chosen. Reset repeats these start values, and the two must agree.
ConfigurableJoint::ConfigurableJoint(MemoryLabel label) : Joint(label), m_SecondaryAxis(0.0f, 1.0f, 0.0f) {
    for (int& motion : m_Motions) motion = PhysicsKit::kMotionFree;
}

void ConfigurableJoint::Reset() {
    Joint::Reset();
    for (int& motion : m_Motions) motion = PhysicsKit::kMotionFree;
    m_LinearLimit = m_LowAngularXLimit = m_HighAngularXLimit = m_AngularYLimit = m_AngularZLimit = SoftJointLimit();
    m_XDrive = m_YDrive = m_ZDrive = m_AngularYZDrive = m_AngularXDrive = m_SlerpDrive = JointDrive();
    m_ProjectionMode = 0;
    m_ProjectionDistance = 0.1f;
    m_ProjectionAngle = 5.0f;
    m_RotationDriveMode = 0;
    m_ConfiguredInWorldSpace = false;
    m_TargetPosition = m_TargetVelocity = m_TargetAngularVelocity = Vector3f();
    m_TargetRotation = Quaternionf();
    m_SecondaryAxis = Vector3f(0.0f, 1.0f, 0.0f);
}

void ConfigurableJoint::GetWorldFrame(Vector3f& anchor, Vector3f& axis, Vector3f& normal) {
    Transform& transform = *GetGameObject().GetTransformPtr();
    anchor = transform.TransformPoint(m_Anchor);
    // An axis shorter than about 0.003 has no usable direction and is replaced by x: (0.001, 0, 0)
    // has a squared length of 1e-6, below the bound of 1e-5.
    Vector3f a = SqrMagnitude(m_Axis) < 1e-5f ? Vector3f(1.0f, 0.0f, 0.0f) : m_Axis;
    Vector3f s = m_SecondaryAxis;
    // Works on copies, so the stored axes stay as they were set.
    OrthoNormalize(a, s);
    // The world-space setting concerns the two axes only; the anchor above is taken as local to
    // the object either way.
    axis = m_ConfiguredInWorldSpace ? a : transform.TransformDirection(a);
    normal = m_ConfiguredInWorldSpace ? s : transform.TransformDirection(s);
}

void ConfigurableJoint::MakeKitJoint() {
    PhysicsKit::SixDofJointDesc desc;
    // Comes before the assignments, so that the component's settings win over what this call
    // leaves in the descriptor.
    SaveIfSimulating(desc);
    desc.xMotion = PhysicsKit::Motion(m_Motions[kX]);
    desc.yMotion = PhysicsKit::Motion(m_Motions[kY]);
    desc.zMotion = PhysicsKit::Motion(m_Motions[kZ]);
    // Twist is the turn about the joint's x axis; swing1 and swing2 are those about y and z. The
    // limits and drives below follow the same pairing.
    desc.twistMotion = PhysicsKit::Motion(m_Motions[kAngularX]);
    desc.swing1Motion = PhysicsKit::Motion(m_Motions[kAngularY]);
    desc.swing2Motion = PhysicsKit::Motion(m_Motions[kAngularZ]);
    desc.linearLimit = KitLinearLimit(m_LinearLimit);
    desc.swing1Limit = KitAngularLimit(m_AngularYLimit);
    desc.swing2Limit = KitAngularLimit(m_AngularZLimit);
    desc.twistLimitLow = KitAngularLimit(m_LowAngularXLimit);
    desc.twistLimitHigh = KitAngularLimit(m_HighAngularXLimit);
    // The low limit must not lie above the high one. Kit values of 0.5 and -0.2 come out as -0.2
    // and 0.5, and each limit moves whole, with its other settings.
    if (desc.twistLimitLow.value > desc.twistLimitHigh.value) std::swap(desc.twistLimitLow, desc.twistLimitHigh);
    desc.xDrive = KitDrive(m_XDrive);
    desc.yDrive = KitDrive(m_YDrive);
    desc.zDrive = KitDrive(m_ZDrive);
    // Both swings share a single drive, while twist has its own.
    desc.swingDrive = KitDrive(m_AngularYZDrive);
    desc.twistDrive = KitDrive(m_AngularXDrive);
    desc.slerpDrive = KitDrive(m_SlerpDrive);
    desc.drivePosition = m_TargetPosition;
    desc.driveOrientation = m_TargetRotation;
    desc.driveLinearVelocity = m_TargetVelocity;
    desc.driveAngularVelocity = m_TargetAngularVelocity;
    desc.projectionMode = m_ProjectionMode;
    desc.projectionDistance = m_ProjectionDistance;
    desc.projectionAngle = DegreesToKit(m_ProjectionAngle);
    // The swing, twist and slerp drives are all filled in whatever the mode; this flag alone marks
    // the choice of slerp, and any mode but 0 sets it.
    desc.flags = m_RotationDriveMode != 0 ? PhysicsKit::kSixDofSlerpDrive : 0u;
    // Frames kept from the kit joint are already in the actors' order.
    if (FillCommonDesc(desc, m_SwapBodies ? 1 : 0) && m_SwapBodies) ExchangeFrames(desc);
    // Last, because the descriptor has to be complete, with its frames in the actors' order,
    // before a joint is made from it.
    LoadOrCreate(desc);
}

void ConfigurableJoint::ApplyFrameChange(int flags) {
    // The swap setting is passed along because MakeKitJoint exchanges the frames by it too; an
    // update that left it out would treat the two bodies in the other order.
    UpdateFrames<PhysicsKit::SixDofJointDesc>(flags, nullptr, m_SwapBodies);
}

void ConfigurableJoint::SetEnableCollision(bool enable) { UpdateCollisionFlag<PhysicsKit::SixDofJointDesc>(enable); }

void ConfigurableJoint::SetSecondaryAxis(const Vector3f& axis) {
    // Stored as given, neither normalised nor made perpendicular to the main axis; GetWorldFrame
    // does that whenever it is asked.
    m_SecondaryAxis = axis;
    ApplyFrameChange(kChangeAxes);
}

void ConfigurableJoint::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassJoint) == nullptr) Joint::RegisterClass();
    Object::RegisterClass(kClassConfigurableJoint, kClassJoint, "ConfigurableJoint", sizeof(ConfigurableJoint),
                          &ProduceObject<ConfigurableJoint>, false);
}

template <class TransferFunction>
void ConfigurableJoint::Transfer(TransferFunction& transfer) {
    TransferConnection(transfer, true);
    transfer.Transfer(m_SecondaryAxis, "m_SecondaryAxis");
    // The motions are saved as six named fields and not as an array, so the saved data does not
    // depend on the order of the index constants.
    transfer.Transfer(m_Motions[kX], "m_XMotion");
    transfer.Transfer(m_Motions[kY], "m_YMotion");
    transfer.Transfer(m_Motions[kZ], "m_ZMotion");
    transfer.Transfer(m_Motions[kAngularX], "m_AngularXMotion");
    transfer.Transfer(m_Motions[kAngularY], "m_AngularYMotion");
    transfer.Transfer(m_Motions[kAngularZ], "m_AngularZMotion");
    transfer.Transfer(m_LinearLimit, "m_LinearLimit");
    transfer.Transfer(m_LowAngularXLimit, "m_LowAngularXLimit");
    transfer.Transfer(m_HighAngularXLimit, "m_HighAngularXLimit");
    transfer.Transfer(m_AngularYLimit, "m_AngularYLimit");
    transfer.Transfer(m_AngularZLimit, "m_AngularZLimit");
    transfer.Transfer(m_TargetPosition, "m_TargetPosition");
    transfer.Transfer(m_TargetVelocity, "m_TargetVelocity");
    transfer.Transfer(m_XDrive, "m_XDrive");
    transfer.Transfer(m_YDrive, "m_YDrive");
    transfer.Transfer(m_ZDrive, "m_ZDrive");
    transfer.Transfer(m_TargetRotation, "m_TargetRotation");
    transfer.Transfer(m_TargetAngularVelocity, "m_TargetAngularVelocity");
    transfer.Transfer(m_RotationDriveMode, "m_RotationDriveMode");
    transfer.Transfer(m_AngularXDrive, "m_AngularXDrive");
    transfer.Transfer(m_AngularYZDrive, "m_AngularYZDrive");
    transfer.Transfer(m_SlerpDrive, "m_SlerpDrive");
    transfer.Transfer(m_ProjectionMode, "m_ProjectionMode");
    transfer.Transfer(m_ProjectionDistance, "m_ProjectionDistance");
    transfer.Transfer(m_ProjectionAngle, "m_ProjectionAngle");
    transfer.Transfer(m_ConfiguredInWorldSpace, "m_ConfiguredInWorldSpace");
    transfer.Transfer(m_SwapBodies, "m_SwapBodies");
    // Follows the two bools, so that the breaking settings start aligned.
    transfer.Align();
    TransferBreaking(transfer);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(ConfigurableJoint)

}  // namespace Orvex

// Stands outside the namespace, so the callback has to be named with its full qualification.
ORVEX_REGISTER_CLASS_CALLBACKS(ConfigurableJoint, kClassConfigurableJoint, &Orvex::ConfigurableJoint::RegisterClass,
                               nullptr, nullptr, nullptr)
