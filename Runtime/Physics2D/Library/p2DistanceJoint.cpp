/*
 * Solves a one-dimensional constraint along the line between two anchors. PrepareVelocitySolve
 * must run first in a step: it caches the indices, masses, arms and axis that the two solve
 * methods reuse. SolveVelocity may then run repeatedly, adding to m_impulse, which is kept for
 * warm starting the next step. A positive m_frequencyHz turns the rigid rod into a spring through
 * m_gamma and m_bias.
 */
#include "Runtime/Physics2D/Library/p2DistanceJoint.h"

#include "Runtime/Physics2D/Library/p2Body.h"
#include "Runtime/Physics2D/Library/p2SolverTuning.h"

p2DistanceJoint::p2DistanceJoint(const p2DistanceJointDef* def) : p2Joint(def) {
    m_localAnchorA = def->localAnchorA;
    m_localAnchorB = def->localAnchorB;
    m_length = def->length;
    m_frequencyHz = def->frequencyHz;
    m_dampingRatio = def->dampingRatio;
    m_impulse = 0.0f;
    m_gamma = 0.0f;
    m_bias = 0.0f;
    m_u.SetZero();
}

p2Vec2 p2DistanceJoint::WorldAnchorA() const {
    return m_bodyA->GetWorldPoint(m_localAnchorA);
}

p2Vec2 p2DistanceJoint::WorldAnchorB() const {
    return m_bodyB->GetWorldPoint(m_localAnchorB);
}

void p2DistanceJoint::PrepareVelocitySolve(const p2SolverContext& data) {
    m_indexA = m_bodyA->m_islandIndex;
    m_indexB = m_bodyB->m_islandIndex;
    m_localCenterA = m_bodyA->m_sweep.localCenter;
    m_localCenterB = m_bodyB->m_sweep.localCenter;
    m_invMassA = m_bodyA->m_invMass;
    m_invMassB = m_bodyB->m_invMass;
    m_invIA = m_bodyA->m_invI;
    m_invIB = m_bodyB->m_invI;

    p2Vec2 cA = data.positions[m_indexA].c;
    float aA = data.positions[m_indexA].a;
    p2Vec2 vA = data.velocities[m_indexA].v;
    float wA = data.velocities[m_indexA].w;
    p2Vec2 cB = data.positions[m_indexB].c;
    float aB = data.positions[m_indexB].a;
    p2Vec2 vB = data.velocities[m_indexB].v;
    float wB = data.velocities[m_indexB].w;

    p2Rotation qA(aA), qB(aB);
    m_rA = p2Mul(qA, m_localAnchorA - m_localCenterA);
    m_rB = p2Mul(qB, m_localAnchorB - m_localCenterB);
    m_u = cB + m_rB - cA - m_rA;

    float length = m_u.Length();
    // Anchors closer than the slop give no dependable direction. A zero axis makes this step's
    // velocity impulses vanish instead of dividing by a tiny length.
    if (length > p2LinearSlop)
        m_u *= 1.0f / length;
    else
        m_u.Set(0.0f, 0.0f);

    float crAu = p2Cross(m_rA, m_u);
    float crBu = p2Cross(m_rB, m_u);
    float invMass = m_invMassA + m_invIA * crAu * crAu + m_invMassB + m_invIB * crBu * crBu;
    m_mass = invMass != 0.0f ? 1.0f / invMass : 0.0f;

    if (m_frequencyHz > 0.0f) {
        float C = length - m_length;
        float omega = 6.2831855f * m_frequencyHz;
        // Damping and stiffness derive from the rigid m_mass, so they must be computed before it
        // is replaced below. With m_mass 1, 1 Hz, damping ratio 0.5 and a step of 1/60, d is about
        // 6.28 and k about 39.5, giving m_gamma near 8.64, a bias near 5.69 per unit of stretch
        // and a final m_mass near 0.104.
        float d = 2.0f * m_mass * m_dampingRatio * omega;
        float k = m_mass * omega * omega;
        float h = data.step.dt;
        m_gamma = h * (d + h * k);
        m_gamma = m_gamma != 0.0f ? 1.0f / m_gamma : 0.0f;
        m_bias = C * h * k * m_gamma;
        invMass += m_gamma;
        m_mass = invMass != 0.0f ? 1.0f / invMass : 0.0f;
    } else {
        m_gamma = 0.0f;
        m_bias = 0.0f;
    }

    // Applying the stored impulse at once starts the iterations near the previous answer. Without
    // warm starting it must be cleared, or SolveVelocity would add to a stale total.
    if (data.step.warmStarting) {
        m_impulse *= data.step.dtRatio;
        p2Vec2 P = m_impulse * m_u;
        vA -= m_invMassA * P;
        wA -= m_invIA * p2Cross(m_rA, P);
        vB += m_invMassB * P;
        wB += m_invIB * p2Cross(m_rB, P);
    } else {
        m_impulse = 0.0f;
    }
    data.velocities[m_indexA].v = vA;
    data.velocities[m_indexA].w = wA;
    data.velocities[m_indexB].v = vB;
    data.velocities[m_indexB].w = wB;
}

void p2DistanceJoint::SolveVelocity(const p2SolverContext& data) {
    p2Vec2 vA = data.velocities[m_indexA].v;
    float wA = data.velocities[m_indexA].w;
    p2Vec2 vB = data.velocities[m_indexB].v;
    float wB = data.velocities[m_indexB].w;

    p2Vec2 vpA = vA + p2Cross(wA, m_rA);
    p2Vec2 vpB = vB + p2Cross(wB, m_rB);
    float Cdot = p2Dot(m_u, vpB - vpA);
    // The m_gamma term feeds the accumulated impulse back and so softens the spring; for a rigid
    // joint it and the bias are zero. With m_mass 0.5 and anchors parting at speed 2, the impulse
    // is -1 and pulls them together. The total isn't clamped, so the joint can push as well as
    // pull.
    float impulse = -m_mass * (Cdot + m_bias + m_gamma * m_impulse);
    m_impulse += impulse;

    p2Vec2 P = impulse * m_u;
    vA -= m_invMassA * P;
    wA -= m_invIA * p2Cross(m_rA, P);
    vB += m_invMassB * P;
    wB += m_invIB * p2Cross(m_rB, P);
    data.velocities[m_indexA].v = vA;
    data.velocities[m_indexA].w = wA;
    data.velocities[m_indexB].v = vB;
    data.velocities[m_indexB].w = wB;
}

bool p2DistanceJoint::SolvePosition(const p2SolverContext& data) {
    if (m_frequencyHz > 0.0f)
        return true; // springs get no position correction

    p2Vec2 cA = data.positions[m_indexA].c;
    float aA = data.positions[m_indexA].a;
    p2Vec2 cB = data.positions[m_indexB].c;
    float aB = data.positions[m_indexB].a;
    p2Rotation qA(aA), qB(aB);
    // Arms and axis are rebuilt because position corrections move the bodies, while m_mass is
    // still the one from PrepareVelocitySolve.
    p2Vec2 rA = p2Mul(qA, m_localAnchorA - m_localCenterA);
    p2Vec2 rB = p2Mul(qB, m_localAnchorB - m_localCenterB);
    p2Vec2 u = cB + rB - cA - rA;

    float length = u.Normalize();
    const float maxCorrection = p2GetSolverTuning().maxLinearCorrection;
    float C = p2Clamp(length - m_length, -maxCorrection, maxCorrection);
    float impulse = -m_mass * C;
    p2Vec2 P = impulse * u;
    cA -= m_invMassA * P;
    aA -= m_invIA * p2Cross(rA, P);
    cB += m_invMassB * P;
    aB += m_invIB * p2Cross(rB, P);
    data.positions[m_indexA].c = cA;
    data.positions[m_indexA].a = aA;
    data.positions[m_indexB].c = cB;
    data.positions[m_indexB].a = aB;
    // This tests the error found before the correction just made, so a joint fixed by this pass is
    // reported as solved only by a later one.
    return std::fabs(C) < p2LinearSlop;
}

void p2DistanceJoint::Dump() {
    DumpHead("p2DistanceJointDef");
    // The letter f after the exponent format makes each number a float literal: 1.5 is written as
    // 1.500000000000000e+00f.
    p2Log("  jd.localAnchorA.Set(%.15lef, %.15lef);\n", (double)m_localAnchorA.x, (double)m_localAnchorA.y);
    p2Log("  jd.localAnchorB.Set(%.15lef, %.15lef);\n", (double)m_localAnchorB.x, (double)m_localAnchorB.y);
    p2Log("  jd.length = %.15lef;\n", (double)m_length);
    p2Log("  jd.frequencyHz = %.15lef;\n", (double)m_frequencyHz);
    p2Log("  jd.dampingRatio = %.15lef;\n", (double)m_dampingRatio);
    DumpTail();
}
