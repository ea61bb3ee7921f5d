// Lets the bodies slide along an axis at a fixed relative angle, with an optional motor and limits.
#pragma once
#include "Runtime/Physics2D/AnchoredJoint2D.h"
#include "Runtime/Physics2D/ReferenceAngle2D.h"

// The stretch the bodies may slide along the axis, handed to the library together with
// m_UseLimits. The default of 0 to 0 leaves no travel once limits are switched on.
struct JointTranslationLimits2D {
    float m_LowerTranslation = 0.0f;
    float m_UpperTranslation = 0.0f;
    static const char* GetTypeString() { return "JointTranslationLimits2D"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_LowerTranslation, "m_LowerTranslation");
        transfer.Transfer(m_UpperTranslation, "m_UpperTranslation");
    }
};

class SliderJoint2D final : public AnchoredJoint2D {
public:
    explicit SliderJoint2D(MemoryLabel label) : AnchoredJoint2D(label) {}

    int GetClassID() const override { return kClassSliderJoint2D; }
    void Reset() override;
    void CheckConsistency() override;
    void DestroyLibraryJoint(bool forget) override;

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(SliderJoint2D)

    void SetAngle(float degrees) { m_Angle = degrees; }
    // Stores the range as given. Ordering and clamping wait for CheckConsistency, and a library
    // joint already built keeps its old limits until it is built again.
    void SetLimits(const JointTranslationLimits2D& limits) { m_TranslationLimits = limits; }
    const JointTranslationLimits2D& GetLimits() const { return m_TranslationLimits; }

private:
    void BuildLibraryJoint() override;

    float m_Angle = 0.0f;
    bool m_UseMotor = false;
    JointMotor2D m_Motor;
    bool m_UseLimits = false;
    JointTranslationLimits2D m_TranslationLimits;
    // Held here and not in the library joint, because that joint is destroyed and made again while
    // this component lives on.
    ReferenceAngle2D m_ReferenceAngle;
};
