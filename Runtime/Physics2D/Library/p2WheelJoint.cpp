/*
 * Keeps body B's anchor on a line fixed in body A, with an optional spring along the line and an
 * optional motor acting on the relative spin. PrepareVelocitySolve must run first in a step, as it
 * turns the axes into world space, computes levers and effective masses and applies the warm
 * start. SolveVelocity then handles spring, motor and line in turn, each with its own accumulated
 * impulse. SolvePosition corrects only the drift off the line.
 */
#include "Runtime/Physics2D/Library/p2WheelJoint.h"

#include "Runtime/Physics2D/Library/p2Body.h"

p2WheelJoint::p2WheelJoint(const p2WheelJointDef* def) : p2Joint(def) {
    m_localAnchorA = def->localAnchorA;
    m_localAnchorB = def->localAnchorB;
    m_localXAxisA = def->localAxisA;
    // The perpendicular of the travel axis, also fixed in A; motion along it is what the joint
    // forbids.
    m_localYAxisA = p2Cross(1.0f, m_localXAxisA);
    m_mass = 0.0f;
    m_impulse = 0.0f;
    m_motorMass = 0.0f;
    m_motorImpulse = 0.0f;
    m_springMass = 0.0f;
    m_springImpulse = 0.0f;
    m_maxMotorTorque = def->maxMotorTorque;
    m_motorSpeed = def->motorSpeed;
    m_enableMotor = def->enableMotor;
    m_frequencyHz = def->frequencyHz;
    m_dampingRatio = def->dampingRatio;
    m_bias = 0.0f;
    m_gamma = 0.0f;
    m_ax.SetZero();
    m_ay.SetZero();
    m_sAx = m_sBx = m_sAy = m_sBy = 0.0f;
}

p2Vec2 p2WheelJoint::WorldAnchorA() const {
    return m_bodyA->GetWorldPoint(m_localAnchorA);
}

p2Vec2 p2WheelJoint::WorldAnchorB() const {
    return m_bodyB->GetWorldPoint(m_localAnchorB);
}

void p2WheelJoint::PrepareVelocitySolve(const p2SolverContext& data) {
    m_a.Cache(m_bodyA);
    m_b.Cache(m_bodyB);
    float mA = m_a.invMass, mB = m_b.invMass;
    float iA = m_a.invI, iB = m_b.invI;
    p2Vec2 cA = data.positions[m_a.index].c;
    float aA = data.positions[m_a.index].a;
    p2Vec2 vA = data.velocities[m_a.index].v;
    float wA = data.velocities[m_a.index].w;
    p2Vec2 cB = data.positions[m_b.index].c;
    float aB = data.positions[m_b.index].a;
    p2Vec2 vB = data.velocities[m_b.index].v;
    float wB = data.velocities[m_b.index].w;
    p2Rotation qA(aA), qB(aB);
    p2Vec2 rA = p2Mul(qA, m_localAnchorA - m_a.localCenter);
    p2Vec2 rB = p2Mul(qB, m_localAnchorB - m_b.localCenter);
    // Offset from A's anchor to B's anchor: its part along the axis is the spring's travel, its
    // part across the axis is the error.
    p2Vec2 d = cB + rB - cA - rA;

    m_ay = p2Mul(qA, m_localYAxisA);
    // A's lever reaches to B's anchor, where the force acts, because d + rA equals cB + rB - cA.
    // With A's centre at (0, 0), its anchor at (1, 0) and B's anchor at (1, -2), the lever is (1,
    // -2).
    m_sAy = p2Cross(d + rA, m_ay);
    m_sBy = p2Cross(rB, m_ay);
    m_mass = mA + mB + iA * m_sAy * m_sAy + iB * m_sBy * m_sBy;
    // The sum is zero only if neither body can respond; the mass then stays zero and the row
    // applies no impulse.
    if (m_mass > 0.0f)
        m_mass = 1.0f / m_mass;

    // Cleared first so that a joint without a spring gets a zero mass, which makes the spring row
    // in SolveVelocity do nothing.
    m_springMass = 0.0f;
    m_bias = 0.0f;
    m_gamma = 0.0f;
    if (m_frequencyHz > 0.0f) {
        m_ax = p2Mul(qA, m_localXAxisA);
        m_sAx = p2Cross(d + rA, m_ax);
        m_sBx = p2Cross(rB, m_ax);
        float invMass = mA + mB + iA * m_sAx * m_sAx + iB * m_sBx * m_sBx;
        if (invMass > 0.0f) {
            m_springMass = 1.0f / invMass;
            float C = p2Dot(d, m_ax);
            float omega = 6.2831855f * m_frequencyHz;
            float damp = 2.0f * m_springMass * m_dampingRatio * omega;
            float k = m_springMass * omega * omega;
            float h = data.step.dt;
            // Soft constraint terms. With a mass of 1, omega = 10, a damping ratio of 0.5 and h =
            // 0.1, damp is 10 and k is 100, so gamma is 1 / (0.1 * (10 + 10)) = 0.5, the bias is 5
            // * C and the final spring mass 1 / (1 + 0.5), about 0.67.
            m_gamma = h * (damp + h * k);
            if (m_gamma > 0.0f)
                m_gamma = 1.0f / m_gamma;
            m_bias = C * h * k * m_gamma;
            m_springMass = invMass + m_gamma;
            if (m_springMass > 0.0f)
                m_springMass = 1.0f / m_springMass;
        }
    } else {
        // The axis m_ax isn't refreshed in this branch, so the zero impulse also keeps an old axis
        // out of the warm start below.
        m_springImpulse = 0.0f;
    }

    if (m_enableMotor) {
        // The motor acts on spin alone, so no linear masses or levers enter.
        m_motorMass = iA + iB;
        if (m_motorMass > 0.0f)
            m_motorMass = 1.0f / m_motorMass;
    } else {
        m_motorMass = 0.0f;
        m_motorImpulse = 0.0f;
    }

    if (data.step.warmStarting) {
        // All three impulses are scaled to the new step length before they are applied again as a
        // first guess.
        m_impulse *= data.step.dtRatio;
        m_springImpulse *= data.step.dtRatio;
        m_motorImpulse *= data.step.dtRatio;
        p2Vec2 P = m_impulse * m_ay + m_springImpulse * m_ax;
        // The motor impulse is a pure torque, added to both angular sums but not to P.
        float LA = m_impulse * m_sAy + m_springImpulse * m_sAx + m_motorImpulse;
        float LB = m_impulse * m_sBy + m_springImpulse * m_sBx + m_motorImpulse;
        vA -= mA * P;
        wA -= iA * LA;
        vB += mB * P;
        wB += iB * LB;
    } else {
        m_impulse = 0.0f;
        m_springImpulse = 0.0f;
        m_motorImpulse = 0.0f;
    }
    data.velocities[m_a.index].v = vA;
    data.velocities[m_a.index].w = wA;
    data.velocities[m_b.index].v = vB;
    data.velocities[m_b.index].w = wB;
}

void p2WheelJoint::SolveVelocity(const p2SolverContext& data) {
    float mA = m_a.invMass, mB = m_b.invMass;
    float iA = m_a.invI, iB = m_b.invI;
    p2Vec2 vA = data.velocities[m_a.index].v;
    float wA = data.velocities[m_a.index].w;
    p2Vec2 vB = data.velocities[m_b.index].v;
    float wB = data.velocities[m_b.index].w;

    {
        // Relative speed of the anchors along the axis, with the spins entering through the levers
        // prepared for this step.
        float Cdot = p2Dot(m_ax, vB - vA) + m_sBx * wB - m_sAx * wA;
        float impulse = -m_springMass * (Cdot + m_bias + m_gamma * m_springImpulse);
        m_springImpulse += impulse;
        p2Vec2 P = impulse * m_ax;
        vA -= mA * P;
        wA -= iA * impulse * m_sAx;
        vB += mB * P;
        wB += iB * impulse * m_sBx;
    }
    {
        float Cdot = wB - wA - m_motorSpeed;
        float impulse = -m_motorMass * Cdot;
        float oldImpulse = m_motorImpulse;
        float maxImpulse = data.step.dt * m_maxMotorTorque;
        // The clamp applies to the accumulated impulse, not to the single one, so a later
        // iteration can take back what an earlier one gave. With dt = 0.02 and a torque of 250 the
        // limit is 5: at 4 accumulated, a further 3 ends at 5 and only 1 is applied.
        m_motorImpulse = p2Clamp(m_motorImpulse + impulse, -maxImpulse, maxImpulse);
        impulse = m_motorImpulse - oldImpulse;
        wA -= iA * impulse;
        wB += iB * impulse;
    }
    {
        // The line is solved last, with the velocities the spring and motor left behind, so their
        // impulses can't leave a sideways speed at the end of the iteration.
        float Cdot = p2Dot(m_ay, vB - vA) + m_sBy * wB - m_sAy * wA;
        float impulse = -m_mass * Cdot;
        m_impulse += impulse;
        p2Vec2 P = impulse * m_ay;
        vA -= mA * P;
        wA -= iA * impulse * m_sAy;
        vB += mB * P;
        wB += iB * impulse * m_sBy;
    }
    data.velocities[m_a.index].v = vA;
    data.velocities[m_a.index].w = wA;
    data.velocities[m_b.index].v = vB;
    data.velocities[m_b.index].w = wB;
}

bool p2WheelJoint::SolvePosition(const p2SolverContext& data) {
    float mA = m_a.invMass, mB = m_b.invMass;
    float iA = m_a.invI, iB = m_b.invI;
    p2Vec2 cA = data.positions[m_a.index].c;
    float aA = data.positions[m_a.index].a;
    p2Vec2 cB = data.positions[m_b.index].c;
    float aB = data.positions[m_b.index].a;
    p2Rotation qA(aA), qB(aB);
    p2Vec2 rA = p2Mul(qA, m_localAnchorA - m_a.localCenter);
    p2Vec2 rB = p2Mul(qB, m_localAnchorB - m_b.localCenter);
    p2Vec2 d = (cB - cA) + rB - rA;
    p2Vec2 ay = p2Mul(qA, m_localYAxisA);
    float sAy = p2Cross(d + rA, ay);
    float sBy = p2Cross(rB, ay);
    // Only the offset across the axis counts as an error; travel along it belongs to the spring
    // and is left alone.
    float C = p2Dot(d, ay);

    // The effective mass keeps this step's lever terms from the velocity preparation.
    float k = mA + mB + iA * m_sAy * m_sAy + iB * m_sBy * m_sBy;
    // A zero k means that neither body can be moved, so the correction is zero instead of a
    // division by zero.
    float impulse = k != 0.0f ? -C / k : 0.0f;
    p2Vec2 P = impulse * ay;
    float LA = impulse * sAy;
    float LB = impulse * sBy;
    cA -= mA * P;
    aA -= iA * LA;
    cB += mB * P;
    aB += iB * LB;
    data.positions[m_a.index].c = cA;
    data.positions[m_a.index].a = aA;
    data.positions[m_b.index].c = cB;
    data.positions[m_b.index].a = aB;
    // C was taken before the correction, so the result tells whether the pose was already good
    // enough on entry.
    return std::fabs(C) <= p2LinearSlop;
}

// Logs the definition as source text; the axis printed is the stored local one, and the
// perpendicular is left out since the constructor derives it.
void p2WheelJoint::Dump() {
    DumpHead("p2WheelJointDef");
    p2Log("  jd.localAnchorA.Set(%.15lef, %.15lef);\n", (double)m_localAnchorA.x, (double)m_localAnchorA.y);
    p2Log("  jd.localAnchorB.Set(%.15lef, %.15lef);\n", (double)m_localAnchorB.x, (double)m_localAnchorB.y);
    p2Log("  jd.localAxisA.Set(%.15lef, %.15lef);\n", (double)m_localXAxisA.x, (double)m_localXAxisA.y);
    p2Log("  jd.enableMotor = bool(%d);\n", (int)m_enableMotor);
    p2Log("  jd.motorSpeed = %.15lef;\n", (double)m_motorSpeed);
    p2Log("  jd.maxMotorTorque = %.15lef;\n", (double)m_maxMotorTorque);
    p2Log("  jd.frequencyHz = %.15lef;\n", (double)m_frequencyHz);
    p2Log("  jd.dampingRatio = %.15lef;\n", (double)m_dampingRatio);
    DumpTail();
}
