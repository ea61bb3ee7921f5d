// A joint whose every linear and angular degree of freedom is locked, limited or free, with
// drives towards target positions, rotations and velocities.
#pragma once
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Physics/Joint.h"
#include "Runtime/Physics/JointSettings.h"

namespace Orvex {

// Holds one motion for each of the six degrees of freedom with the limits, drives and targets that
// go with them, and overrides the Joint steps that build and update the kit joint. The inline
// setters only write fields, so a kit joint that already runs does not see a new value until a
// later step reads the fields and hands them on. Axis, frame and collision changes go through the
// overrides instead.
class ConfigurableJoint : public Joint {
public:
    // The motions: 0 locked, 1 limited, 2 free.
    enum Axis : int { kX, kY, kZ, kAngularX, kAngularY, kAngularZ, kAxisCount };

    explicit ConfigurableJoint(MemoryLabel label);

    void Reset() override;
    int GetClassID() const override { return kClassConfigurableJoint; }
    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(ConfigurableJoint)

    void GetWorldFrame(Vector3f& anchor, Vector3f& axis, Vector3f& normal) override;
    void MakeKitJoint() override;
    void ApplyFrameChange(int flags) override;
    void SetEnableCollision(bool enable) override;
    virtual void SetSecondaryAxis(const Vector3f& axis);

    const Vector3f& GetSecondaryAxis() const { return m_SecondaryAxis; }
    // The index is not checked: kX to kAngularZ (0 to 5) are valid, while kAxisCount is the
    // array's size and lies one past its end.
    int GetMotion(Axis axis) const { return m_Motions[axis]; }
    void SetMotion(Axis axis, int motion) { m_Motions[axis] = motion; }
    void SetLinearLimit(const SoftJointLimit& limit) { m_LinearLimit = limit; }
    // Both limits are stored as given, with no swap when low is above high.
    void SetAngularXLimits(const SoftJointLimit& low, const SoftJointLimit& high) {
        m_LowAngularXLimit = low;
        m_HighAngularXLimit = high;
    }
    void SetAngularYLimit(const SoftJointLimit& limit) { m_AngularYLimit = limit; }
    void SetAngularZLimit(const SoftJointLimit& limit) { m_AngularZLimit = limit; }
    void SetXDrive(const JointDrive& drive) { m_XDrive = drive; }
    void SetSlerpDrive(const JointDrive& drive) { m_SlerpDrive = drive; }
    void SetTargetPosition(const Vector3f& position) { m_TargetPosition = position; }
    void SetTargetRotation(const Quaternionf& rotation) { m_TargetRotation = rotation; }
    int GetRotationDriveMode() const { return m_RotationDriveMode; }
    void SetRotationDriveMode(int mode) { m_RotationDriveMode = mode; }
    void SetProjection(int mode, float distance, float angle) {
        m_ProjectionMode = mode;
        m_ProjectionDistance = distance;
        m_ProjectionAngle = angle;
    }
    bool GetConfiguredInWorldSpace() const { return m_ConfiguredInWorldSpace; }
    void SetConfiguredInWorldSpace(bool world) { m_ConfiguredInWorldSpace = world; }
    bool GetSwapBodies() const { return m_SwapBodies; }
    void SetSwapBodies(bool swap) { m_SwapBodies = swap; }

private:
    // Indexed by Axis. It has no initialiser here, unlike the modes and flags below, so its values
    // have to come from the constructor, Reset or a load before GetMotion is used.
    int m_Motions[kAxisCount];
    SoftJointLimit m_LinearLimit;
    SoftJointLimit m_LowAngularXLimit;
    SoftJointLimit m_HighAngularXLimit;
    SoftJointLimit m_AngularYLimit;
    SoftJointLimit m_AngularZLimit;
    JointDrive m_XDrive, m_YDrive, m_ZDrive;
    JointDrive m_AngularYZDrive, m_AngularXDrive, m_SlerpDrive;
    int m_ProjectionMode = 0;
    float m_ProjectionDistance = 0.1f;
    float m_ProjectionAngle = 5.0f;
    int m_RotationDriveMode = 0;
    bool m_ConfiguredInWorldSpace = false;
    // Joint can work with the bodies in either order: FillCommonDesc takes the own body's index,
    // and UpdateFrames takes a flag that exchanges the frames around their computation.
    bool m_SwapBodies = false;
    Vector3f m_TargetPosition;
    Vector3f m_TargetVelocity;
    Vector3f m_TargetAngularVelocity;
    Quaternionf m_TargetRotation;
    Vector3f m_SecondaryAxis;
};

}  // namespace Orvex
