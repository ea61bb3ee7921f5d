// Lets the two bodies turn about a shared anchor, with an optional motor and angle limits.
#pragma once
#include "Runtime/Physics2D/AnchoredJoint2D.h"
#include "Runtime/Physics2D/ReferenceAngle2D.h"

// Angle limits in degrees, in either order, since the build sorts them and converts them to
// radians. The defaults span 0 to 359.
struct JointAngleLimits2D {
    float m_LowerAngle = 0.0f;
    float m_UpperAngle = 359.0f;
    static const char* GetTypeString() { return "JointAngleLimits2D"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_LowerAngle, "m_LowerAngle");
        transfer.Transfer(m_UpperAngle, "m_UpperAngle");
    }
};

class HingeJoint2D final : public AnchoredJoint2D {
public:
    explicit HingeJoint2D(MemoryLabel label) : AnchoredJoint2D(label) {}

    int GetClassID() const override { return kClassHingeJoint2D; }
    void Reset() override;
    void CheckConsistency() override;
    // Passing true drops the kept reference angle, as on reset or destruction; false saves it for
    // the next build.
    void DestroyLibraryJoint(bool forget) override;

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(HingeJoint2D)

    void SetUseLimits(bool use) { m_UseLimits = use; }
    // Stores only: a joint already built keeps its old limits until RecreateJoint runs.
    void SetLimits(const JointAngleLimits2D& limits) { m_AngleLimits = limits; }
    void SetUseMotor(bool use) { m_UseMotor = use; }
    void SetMotor(const JointMotor2D& motor) { m_Motor = motor; }

private:
    void BuildLibraryJoint() override;

    bool m_UseMotor = false;
    JointMotor2D m_Motor;
    bool m_UseLimits = false;
    JointAngleLimits2D m_AngleLimits;
    // Outlives the library joint between rebuilds, but is not serialized, so a loaded hinge starts
    // without a kept angle.
    ReferenceAngle2D m_ReferenceAngle;
};
