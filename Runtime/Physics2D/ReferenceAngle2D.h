// The relative angle a hinge or slider measured at its first build, kept across rebuilds.
#pragma once
#include "Runtime/Physics2D/Library/p2Body.h"

class ReferenceAngle2D {
public:
    // The kept angle, or the bodies' current angle difference.
    float Resolve(const p2Body& bodyA, const p2Body& bodyB) const {
        return m_Valid ? m_Angle : bodyB.GetAngle() - bodyA.GetAngle();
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
