// Holds the two anchors at a distance; with max-distance-only, at most that distance (a rope).
#pragma once
#include "Runtime/Physics2D/AnchoredJoint2D.h"

class DistanceJoint2D final : public AnchoredJoint2D {
public:
    explicit DistanceJoint2D(MemoryLabel label) : AnchoredJoint2D(label) {}

    int GetClassID() const override { return kClassDistanceJoint2D; }
    void Reset() override;
    void CheckConsistency() override;

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(DistanceJoint2D)

    void SetDistance(float distance) { m_Distance = distance; }
    void SetMaxDistanceOnly(bool only) { m_MaxDistanceOnly = only; }

private:
    void BuildLibraryJoint() override;

    float m_Distance = 1.0f;
    bool m_MaxDistanceOnly = false;
};
