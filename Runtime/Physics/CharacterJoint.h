// A ball-and-socket joint with twist and swing limits, for ragdolls.
#pragma once
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Physics/Joint.h"
#include "Runtime/Physics/JointSettings.h"

namespace Orvex {

// Holds the settings from which MakeKitJoint builds the kit joint. The limit setters only store
// their value, so it reaches the kit when the joint is next made, whereas SetSwingAxis applies its
// change at once.
class CharacterJoint : public Joint {
public:
    struct RotationDrive {
        float spring = 0.0f;
        float damper = 0.0f;
        float maximumForce = 0.0f;
    };

    explicit CharacterJoint(MemoryLabel label);

    void Reset() override;
    void CheckConsistency() override;
    int GetClassID() const override { return kClassCharacterJoint; }
    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(CharacterJoint)

    void GetWorldFrame(Vector3f& anchor, Vector3f& axis, Vector3f& normal) override;
    void MakeKitJoint() override;
    void ApplyFrameChange(int flags) override;
    void SetEnableCollision(bool enable) override;
    virtual void SetSwingAxis(const Vector3f& axis);

    const Vector3f& GetSwingAxis() const { return m_SwingAxis; }
    const SoftJointLimit& GetLowTwistLimit() const { return m_LowTwistLimit; }
    // Stored unclamped; the range is enforced when CheckConsistency runs.
    void SetLowTwistLimit(const SoftJointLimit& limit) { m_LowTwistLimit = limit; }
    const SoftJointLimit& GetHighTwistLimit() const { return m_HighTwistLimit; }
    void SetHighTwistLimit(const SoftJointLimit& limit) { m_HighTwistLimit = limit; }
    const SoftJointLimit& GetSwing1Limit() const { return m_Swing1Limit; }
    void SetSwing1Limit(const SoftJointLimit& limit) { m_Swing1Limit = limit; }
    const SoftJointLimit& GetSwing2Limit() const { return m_Swing2Limit; }
    void SetSwing2Limit(const SoftJointLimit& limit) { m_Swing2Limit = limit; }
    const Quaternionf& GetTargetRotation() const { return m_TargetRotation; }

private:
    uint8_t m_RotationDriveMode = 0;
    // Taken from the object's own world rotation each time MakeKitJoint succeeds, not set from
    // outside.
    Quaternionf m_TargetRotation;
    Vector3f m_TargetAngularVelocity;
    // Written by GetWorldFrame and read by MakeKitJoint, so it is only as fresh as the last frame
    // worked out.
    Quaternionf m_FrameRotation;
    // Kept as given: it need not be of unit length or square to m_Axis, since GetWorldFrame
    // corrects a copy.
    Vector3f m_SwingAxis;
    RotationDrive m_RotationDrive;
    SoftJointLimit m_LowTwistLimit;
    SoftJointLimit m_HighTwistLimit;
    SoftJointLimit m_Swing1Limit;
    SoftJointLimit m_Swing2Limit;
};

}  // namespace Orvex
