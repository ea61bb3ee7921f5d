// The relative angle a hinge or slider measured at its first build, kept across rebuilds.
#pragma once
#include <algorithm>
#include <cmath>

#include "Runtime/Physics2D/Library/p2Body.h"

class ReferenceAngle2D {
public:
    // The kept angle, or the bodies' current angle difference. A body built again takes its angle
    // from its rotation, within two turns of zero; the kept angle follows it by whole double turns,
    // the same pose, to the joint angle nearest [lower, upper], where that lies nearer than the
    // stored one's, rather than wind the pair back by the turns.
    float Resolve(const p2Body& bodyA, const p2Body& bodyB, float lower, float upper) const {
        const float difference = bodyB.GetAngle() - bodyA.GetAngle();
        if (!m_Valid) return difference;
        constexpr double kDoubleTurn = 12.566370614359172;
        const double joint = double(difference) - m_Angle;
        const auto outside = [lower, upper](double angle) { return std::max({lower - angle, angle - upper, 0.0}); };
        const double turns = std::round((joint - std::clamp(joint, double(lower), double(upper))) / kDoubleTurn);
        if (!std::isfinite(turns)) return m_Angle;
        double best = 0.0;
        for (const double t : {turns - 1.0, turns, turns + 1.0})
            if (outside(joint - t * kDoubleTurn) < outside(joint - best * kDoubleTurn)) best = t;
        return best == 0.0 ? m_Angle : float(m_Angle + best * kDoubleTurn);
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
