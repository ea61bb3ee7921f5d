/*
 * Solves a one-sided distance constraint along the line between two anchors. PrepareVelocitySolve
 * measures that line and caches its direction, length and effective mass; SolveVelocity then adds
 * pulling impulses as needed, and SolvePosition shortens a rope that is still too long. The
 * accumulated impulse stays at or below zero, since a rope can pull but not push.
 */
#include "Runtime/Physics2D/Library/p2RopeJoint.h"

#include "Runtime/Physics2D/Library/p2Body.h"
#include "Runtime/Physics2D/Library/p2SolverTuning.h"

p2RopeJoint::p2RopeJoint(const p2RopeJointDef* def) : p2Joint(def) {
    m_localAnchorA = def->localAnchorA;
    m_localAnchorB = def->localAnchorB;
    m_maxLength = def->maxLength;
    m_mass = 0.0f;
    m_impulse = 0.0f;
    m_length = 0.0f;
    m_u.SetZero();
}

p2Vec2 p2RopeJoint::WorldAnchorA() const {
    return m_bodyA->GetWorldPoint(m_localAnchorA);
}

p2Vec2 p2RopeJoint::WorldAnchorB() const {
    return m_bodyB->GetWorldPoint(m_localAnchorB);
}

void p2RopeJoint::PrepareVelocitySolve(const p2SolverContext& data) {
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
    m_rA = p2Mul(qA, m_localAnchorA - m_a.localCenter);
    m_rB = p2Mul(qB, m_localAnchorB - m_b.localCenter);
    m_u = cB + m_rB - cA - m_rA;
    m_length = m_u.Length();

    // Anchors this close give no dependable direction, and dividing by the length could blow up.
    // Zero mass and impulse make both later solve steps do nothing; the early return leaves the
    // velocities as they were.
    if (m_length <= p2LinearSlop) {
        m_u.SetZero();
        m_mass = 0.0f;
        m_impulse = 0.0f;
        return;
    }
    m_u *= 1.0f / m_length;
    float crA = p2Cross(m_rA, m_u);
    float crB = p2Cross(m_rB, m_u);
    // Inverse mass felt along the rope, including the spin an off-centre pull causes. It is zero
    // when neither body can respond, and m_mass then stays 0 instead of dividing by zero.
    float invMass = mA + iA * crA * crA + mB + iB * crB * crB;
    m_mass = invMass != 0.0f ? 1.0f / invMass : 0.0f;

    if (data.step.warmStarting) {
        m_impulse *= data.step.dtRatio;
        p2Vec2 P = m_impulse * m_u;
        vA -= mA * P;
        wA -= iA * p2Cross(m_rA, P);
        vB += mB * P;
        wB += iB * p2Cross(m_rB, P);
    } else {
        m_impulse = 0.0f;
    }
    data.velocities[m_a.index].v = vA;
    data.velocities[m_a.index].w = wA;
    data.velocities[m_b.index].v = vB;
    data.velocities[m_b.index].w = wB;
}

void p2RopeJoint::SolveVelocity(const p2SolverContext& data) {
    float mA = m_a.invMass, mB = m_b.invMass;
    float iA = m_a.invI, iB = m_b.invI;
    p2Vec2 vA = data.velocities[m_a.index].v;
    float wA = data.velocities[m_a.index].w;
    p2Vec2 vB = data.velocities[m_b.index].v;
    float wB = data.velocities[m_b.index].w;

    p2Vec2 vpA = vA + p2Cross(wA, m_rA);
    p2Vec2 vpB = vB + p2Cross(wB, m_rB);
    float C = m_length - m_maxLength;
    float Cdot = p2Dot(m_u, vpB - vpA);
    // With length 1.9, maximum 2 and inverseDt 60, the slack allows 6 units of separating speed.
    // At speed 4 Cdot becomes -2 and no pull builds up; at 8 it becomes 2, and only that excess is
    // removed.
    if (C < 0.0f)
        Cdot += data.step.inverseDt * C; // act only when the rope would go taut within the step

    float impulse = -m_mass * Cdot;
    float oldImpulse = m_impulse;
    // Clamping the total lets a later pass give back an earlier pull, but never push: a total of
    // -3 and a new 5 end at 0, so 3 is applied.
    m_impulse = p2MinT(0.0f, m_impulse + impulse);
    impulse = m_impulse - oldImpulse;
    p2Vec2 P = impulse * m_u;
    vA -= mA * P;
    wA -= iA * p2Cross(m_rA, P);
    vB += mB * P;
    wB += iB * p2Cross(m_rB, P);
    data.velocities[m_a.index].v = vA;
    data.velocities[m_a.index].w = wA;
    data.velocities[m_b.index].v = vB;
    data.velocities[m_b.index].w = wB;
}

// Measures the rope afresh but reuses the m_mass cached by PrepareVelocitySolve. The result judges
// the length before this call's correction.
bool p2RopeJoint::SolvePosition(const p2SolverContext& data) {
    float mA = m_a.invMass, mB = m_b.invMass;
    float iA = m_a.invI, iB = m_b.invI;
    p2Vec2 cA = data.positions[m_a.index].c;
    float aA = data.positions[m_a.index].a;
    p2Vec2 cB = data.positions[m_b.index].c;
    float aB = data.positions[m_b.index].a;
    p2Rotation qA(aA), qB(aB);
    p2Vec2 rA = p2Mul(qA, m_localAnchorA - m_a.localCenter);
    p2Vec2 rB = p2Mul(qB, m_localAnchorB - m_b.localCenter);
    p2Vec2 u = cB + rB - cA - rA;
    float length = u.Normalize();
    // Slack gives C = 0 and so no movement. An overlong rope is drawn in by at most
    // maxLinearCorrection per call: at a limit of 0.2, a rope 0.5 too long still has 0.3 left for
    // later calls.
    float C = p2Clamp(length - m_maxLength, 0.0f, p2GetSolverTuning().maxLinearCorrection);
    float impulse = -m_mass * C;
    p2Vec2 P = impulse * u;
    cA -= mA * P;
    aA -= iA * p2Cross(rA, P);
    cB += mB * P;
    aB += iB * p2Cross(rB, P);
    data.positions[m_a.index].c = cA;
    data.positions[m_a.index].a = aA;
    data.positions[m_b.index].c = cB;
    data.positions[m_b.index].a = aB;
    return length - m_maxLength < p2LinearSlop;
}

void p2RopeJoint::Dump() {
    DumpHead("p2RopeJointDef");
    p2Log("  jd.localAnchorA.Set(%.15lef, %.15lef);\n", (double)m_localAnchorA.x, (double)m_localAnchorA.y);
    p2Log("  jd.localAnchorB.Set(%.15lef, %.15lef);\n", (double)m_localAnchorB.x, (double)m_localAnchorB.y);
    p2Log("  jd.maxLength = %.15lef;\n", (double)m_maxLength);
    DumpTail();
}
