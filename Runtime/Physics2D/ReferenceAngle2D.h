// The relative angle a hinge or slider measured at its first build, kept across rebuilds.
#pragma once
#include <algorithm>

#include "Runtime/Physics2D/Library/p2Body.h"
#include "Runtime/Physics2D/Rigidbody2D.h"

class ReferenceAngle2D {
public:
    // The kept angle, or the bodies' current angle difference. A body built again takes its angle
    // from its rotation, within two turns of zero; the kept angle follows it by whole double turns,
    // the same pose, where the joint angle would otherwise lie that far outside [lower, upper] and
    // wind the pair back by them.
    float Resolve(const p2Body& bodyA, const p2Body& bodyB, float lower, float upper) const {
        const float difference = bodyB.GetAngle() - bodyA.GetAngle();
        if (!m_Valid) return difference;
        return AngleAboutZNear(m_Angle, difference - std::clamp(difference - m_Angle, lower, upper));
    }
    void Keep(float angle) {
        m_Angle = angle;
        m_Valid = true;
    }
    void Forget() {
        m_Angle = 0.0f;
        m_Valid = false;
    }

private:
    float m_Angle = 0.0f;
    bool m_Valid = false;
};
