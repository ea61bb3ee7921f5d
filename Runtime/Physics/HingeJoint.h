// A joint that turns about one axis, with optional limits, motor and spring.
#pragma once
#include "Runtime/Physics/Joint.h"
#include "Runtime/Physics/JointSettings.h"

namespace Orvex {

// Keeps limits, spring and motor, each with its own switch, for MakeKitJoint to read. The setters
// only write fields, so a running kit joint keeps its old values until MakeKitJoint runs again, as
// it does when FinishLoad finds the game object active.
class HingeJoint : public Joint {
public:
    explicit HingeJoint(MemoryLabel label) : Joint(label) {}

    int GetClassID() const override { return kClassHingeJoint; }
    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(HingeJoint)

    void MakeKitJoint() override;
    void ApplyFrameChange(int flags) override;
    void SetEnableCollision(bool enable) override;

    const JointLimits& GetLimits() const { return m_Limits; }
    // Not checked here: range and order are dealt with when the kit joint is built, so GetLimits
    // still returns 400 if that was set.
    void SetLimits(const JointLimits& limits) { m_Limits = limits; }
    const JointSpring& GetSpring() const { return m_Spring; }
    void SetSpring(const JointSpring& spring) { m_Spring = spring; }
    const JointMotor& GetMotor() const { return m_Motor; }
    void SetMotor(const JointMotor& motor) { m_Motor = motor; }
    bool GetUseLimits() const { return m_UseLimits; }
    void SetUseLimits(bool use) { m_UseLimits = use; }
    bool GetUseMotor() const { return m_UseMotor; }
    void SetUseMotor(bool use) { m_UseMotor = use; }
    bool GetUseSpring() const { return m_UseSpring; }
    void SetUseSpring(bool use) { m_UseSpring = use; }

private:
    JointLimits m_Limits;
    JointSpring m_Spring;
    JointMotor m_Motor;
    bool m_UseLimits = false;
    bool m_UseMotor = false;
    bool m_UseSpring = false;
};

}  // namespace Orvex
