/*
 * Drives a six-degree-of-freedom joint of the physics kit with its position locked and its swing
 * and twist limited. MakeKitJoint gathers limits, drive and common settings into one descriptor,
 * creates the joint from it, and then aims the drive. That last step reads m_FrameRotation, which
 * GetWorldFrame stores while working out the world axes. Later changes to the axes or the
 * collision flag go through base class helpers that are handed LimitSwingAndTwist.
 */
#include "Runtime/Physics/CharacterJoint.h"

#include <algorithm>
#include <utility>

#include "Platform/PhysicsKit/Joint.h"
#include "Platform/PhysicsKit/KitTypes.h"
#include "Runtime/Core/Math/Matrix3x3.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Physics/JointKitSettings.h"

namespace { namespace ORVEX_FILE_ID {

// The character joint's swing and twist stay limited whatever the kit joint held.
void LimitSwingAndTwist(PhysicsKit::SixDofJointDesc& desc) {
    desc.swing1Motion = desc.swing2Motion = desc.twistMotion = PhysicsKit::kMotionLimited;
}

// Only the angle is clamped; whatever else the limit holds stays as it was.
void ClampLimit(SoftJointLimit& limit, float low, float high) { limit.limit = std::clamp(limit.limit, low, high); }

}}  // namespace ::ORVEX_FILE_ID

namespace Orvex {

CharacterJoint::CharacterJoint(MemoryLabel label) : Joint(label), m_SwingAxis(0.0f, 1.0f, 0.0f) {}

void CharacterJoint::Reset() {
    Joint::Reset();
    m_SwingAxis = Vector3f(0.0f, 1.0f, 0.0f);
    m_RotationDrive = {50.0f, 5.0f, 20.0f};
    m_LowTwistLimit = SoftJointLimit{-20.0f};
    m_HighTwistLimit = SoftJointLimit{70.0f};
    m_Swing1Limit = SoftJointLimit{40.0f};
    m_Swing2Limit = SoftJointLimit{0.0f};
}

void CharacterJoint::CheckConsistency() {
    using namespace ORVEX_FILE_ID;
    Joint::CheckConsistency();
    // Twist is signed and may lie on either side of zero, while swing starts at 0. A low limit
    // above the high one passes here and is sorted out in MakeKitJoint.
    ClampLimit(m_LowTwistLimit, -180.0f, 180.0f);
    ClampLimit(m_HighTwistLimit, -180.0f, 180.0f);
    ClampLimit(m_Swing1Limit, 0.0f, 180.0f);
    ClampLimit(m_Swing2Limit, 0.0f, 180.0f);
}

void CharacterJoint::GetWorldFrame(Vector3f& anchor, Vector3f& axis, Vector3f& normal) {
    Transform& transform = *GetGameObject().GetTransformPtr();
    anchor = transform.TransformPoint(m_Anchor);
    // The test is on the squared length, so an axis shorter than about 0.003 gives way to x
    // instead of being normalized from almost nothing.
    Vector3f a = SqrMagnitude(m_Axis) < 1e-5f ? Vector3f(1.0f, 0.0f, 0.0f) : m_Axis;
    Vector3f s = m_SwingAxis;
    // The first axis keeps its direction and the second is bent square to it: (1, 0, 0) and (1, 1,
    // 0) become (1, 0, 0) and (0, 1, 0).
    OrthoNormalize(a, s);
    axis = transform.TransformDirection(a);
    normal = transform.TransformDirection(s);
    Matrix3x3f columns;
    // Set as rows and then transposed, the three vectors become columns, so the matrix takes x to
    // the axis and y to the normal.
    columns.SetRows(axis, normal, Cross(axis, normal)).Transpose();
    Quaternionf frame;
    MatrixToQuaternion(columns, frame);
    // This is the turn from the object's rotation to the joint frame. With axes x and y the two
    // agree and it is the identity.
    m_FrameRotation = frame * Inverse(transform.GetRotation());
}

void CharacterJoint::MakeKitJoint() {
    using namespace ORVEX_FILE_ID;
    PhysicsKit::SixDofJointDesc desc;
    // Goes first so that the settings below have the last word over anything it puts into the
    // descriptor.
    SaveIfSimulating(desc);
    desc.xMotion = desc.yMotion = desc.zMotion = PhysicsKit::kMotionLocked;
    LimitSwingAndTwist(desc);
    desc.swing1Limit = KitAngularLimit(m_Swing1Limit);
    desc.swing2Limit = KitAngularLimit(m_Swing2Limit);
    desc.twistLimitLow = KitAngularLimit(m_LowTwistLimit);
    desc.twistLimitHigh = KitAngularLimit(m_HighTwistLimit);
    // Only the descriptor is swapped. The fields keep the order in which they were set.
    if (desc.twistLimitLow.value > desc.twistLimitHigh.value) std::swap(desc.twistLimitLow, desc.twistLimitHigh);
    const PhysicsKit::JointDrive drive{m_RotationDriveMode, m_RotationDrive.spring, m_RotationDrive.damper,
                                       m_RotationDrive.maximumForce};
    desc.swingDrive = desc.twistDrive = desc.slerpDrive = drive;
    desc.driveAngularVelocity = m_TargetAngularVelocity;
    desc.flags = PhysicsKit::kSixDofSlerpDrive;
    FillCommonDesc(desc, 0);
    if (!LoadOrCreate(desc)) return;

    const Quaternionf rotation = GetGameObject().GetTransformPtr()->GetRotation();
    // A rotation of almost no length cannot be normalized, so the default one stands in.
    m_TargetRotation = Magnitude(rotation) < 1e-5f ? Quaternionf() : Normalize(rotation);
    // Expresses the inverse target rotation in the joint's frame. When m_FrameRotation is the
    // identity, only the inverse target is left.
    if (PhysicsKit::Joint* joint = GetKitJoint())
        joint->SetDriveOrientation(m_FrameRotation * Inverse(m_TargetRotation) * Inverse(m_FrameRotation));
}

void CharacterJoint::ApplyFrameChange(int flags) {
    UpdateFrames<PhysicsKit::SixDofJointDesc>(flags, &ORVEX_FILE_ID::LimitSwingAndTwist);
}

void CharacterJoint::SetEnableCollision(bool enable) {
    UpdateCollisionFlag<PhysicsKit::SixDofJointDesc>(enable, &ORVEX_FILE_ID::LimitSwingAndTwist);
}

void CharacterJoint::SetSwingAxis(const Vector3f& axis) {
    m_SwingAxis = axis;
    ApplyFrameChange(kChangeAxes);
}

void CharacterJoint::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassJoint) == nullptr) Joint::RegisterClass();
    Object::RegisterClass(kClassCharacterJoint, kClassJoint, "CharacterJoint", sizeof(CharacterJoint),
                          &ProduceObject<CharacterJoint>, false);
}

template <class TransferFunction>
void CharacterJoint::Transfer(TransferFunction& transfer) {
    // The connection comes before this class's own fields and the breaking settings after them,
    // which sets the order of the stored data. The rotation drive is not among the fields passed
    // here.
    TransferConnection(transfer, true);
    transfer.Transfer(m_SwingAxis, "m_SwingAxis");
    transfer.Transfer(m_LowTwistLimit, "m_LowTwistLimit");
    transfer.Transfer(m_HighTwistLimit, "m_HighTwistLimit");
    transfer.Transfer(m_Swing1Limit, "m_Swing1Limit");
    transfer.Transfer(m_Swing2Limit, "m_Swing2Limit");
    TransferBreaking(transfer);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(CharacterJoint)

}  // namespace Orvex

ORVEX_REGISTER_CLASS_CALLBACKS(CharacterJoint, kClassCharacterJoint, &Orvex::CharacterJoint::RegisterClass, nullptr,
                               nullptr, nullptr)
