// Pulls the two anchors toward a distance like a spring of the given frequency and damping.
#pragma once
#include "Runtime/Physics2D/AnchoredJoint2D.h"

// Keeps the spring's settings apart from the library joint built from them. The field defaults
// match what Reset restores, so change both together.
class SpringJoint2D final : public AnchoredJoint2D {
public:
    explicit SpringJoint2D(MemoryLabel label) : AnchoredJoint2D(label) {}

    int GetClassID() const override { return kClassSpringJoint2D; }
    void Reset() override;
    void CheckConsistency() override;

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(SpringJoint2D)

    float GetDistance() const { return m_Distance; }
    float GetDampingRatio() const { return m_DampingRatio; }
    // Like the other setters here, only stores the value: it is not clamped, and a joint already
    // built keeps its old length until BuildLibraryJoint runs again.
    void SetDistance(float distance) { m_Distance = distance; }
    void SetDampingRatio(float ratio) { m_DampingRatio = ratio; }
    void SetFrequency(float frequency) { m_Frequency = frequency; }

private:
    void BuildLibraryJoint() override;

    float m_Distance = 1.0f;
    float m_DampingRatio = 0.0f;
    float m_Frequency = 1.0f;
};
