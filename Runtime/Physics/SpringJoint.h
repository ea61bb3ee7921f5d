// A joint that keeps its bodies within a distance range, pulled together by a spring.
#pragma once
#include "Runtime/Physics/Joint.h"

namespace Orvex {

// A newly constructed joint has all four settings at zero; the usable defaults, such as a spring
// of 2, come from Reset.
class SpringJoint : public Joint {
public:
    explicit SpringJoint(MemoryLabel label) : Joint(label) {}

    void Reset() override;
    int GetClassID() const override { return kClassSpringJoint; }
    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(SpringJoint)

    void MakeKitJoint() override;
    // The descriptor type used here has to be the one MakeKitJoint builds.
    void ApplyFrameChange(int flags) override;
    void SetEnableCollision(bool enable) override;

    float GetMinDistance() const { return m_MinDistance; }
    // May be set above the maximum, in any order of calls, because the limits are sorted when the
    // joint is made.
    void SetMinDistance(float distance) { m_MinDistance = distance; }
    float GetMaxDistance() const { return m_MaxDistance; }
    void SetMaxDistance(float distance) { m_MaxDistance = distance; }
    float GetSpring() const { return m_Spring; }
    void SetSpring(float spring) { m_Spring = spring; }
    float GetDamper() const { return m_Damper; }
    void SetDamper(float damper) { m_Damper = damper; }

private:
    // Kept exactly as set or loaded, so the getters can return a minimum above the maximum.
    float m_MinDistance = 0.0f;
    float m_MaxDistance = 0.0f;
    float m_Spring = 0.0f;
    float m_Damper = 0.0f;
};

}  // namespace Orvex
