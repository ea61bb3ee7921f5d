// A wheel on a sprung suspension axis of the connected body, with an optional motor.
#pragma once
#include "Runtime/Physics2D/AnchoredJoint2D.h"

// How the wheel is sprung: the direction it travels in and how stiff and damped that travel is.
// Transfer writes the fields in declaration order under their own version, apart from that of the
// joint.
struct JointSuspension2D {
    float m_DampingRatio = 0.7f;
    float m_Frequency = 2.0f;
    // In degrees. The default of 90 points the axis along local Y.
    float m_Angle = 90.0f;
    static const char* GetTypeString() { return "JointSuspension2D"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.SetVersion(2);
        transfer.Transfer(m_DampingRatio, "m_DampingRatio");
        transfer.Transfer(m_Frequency, "m_Frequency");
        transfer.Transfer(m_Angle, "m_Angle");
    }
};

class WheelJoint2D final : public AnchoredJoint2D {
public:
    explicit WheelJoint2D(MemoryLabel label) : AnchoredJoint2D(label) {}

    int GetClassID() const override { return kClassWheelJoint2D; }
    void Reset() override;
    void CheckConsistency() override;

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(WheelJoint2D)

    void SetSuspension(const JointSuspension2D& suspension) { m_Suspension = suspension; }

private:
    // Does nothing without a connected body, so the settings can be held while no library joint
    // exists.
    void BuildLibraryJoint() override;

    JointSuspension2D m_Suspension;
    bool m_UseMotor = false;
    JointMotor2D m_Motor;
};
