/*
 * Slows the relative spin and slide of two bodies by driving both towards zero, within a torque
 * and a force limit. PrepareVelocitySolve must run first in a step: it caches the body data, arms
 * and inverse masses that SolveVelocity then uses in each iteration. Both work on the velocity
 * array of the solver context, and the accumulated impulses stay in the joint between steps to
 * warm start the next one.
 */
#include "Runtime/Physics2D/Library/p2FrictionJoint.h"

#include "Runtime/Physics2D/Library/p2Body.h"

p2FrictionJoint::p2FrictionJoint(const p2FrictionJointDef* def) : p2Joint(def) {
    m_localAnchorA = def->localAnchorA;
    m_localAnchorB = def->localAnchorB;
    m_linearImpulse.SetZero();
    m_angularImpulse = 0.0f;
    m_maxForce = def->maxForce;
    m_maxTorque = def->maxTorque;
}

p2Vec2 p2FrictionJoint::WorldAnchorA() const {
    return m_bodyA->GetWorldPoint(m_localAnchorA);
}

p2Vec2 p2FrictionJoint::WorldAnchorB() const {
    return m_bodyB->GetWorldPoint(m_localAnchorB);
}

void p2FrictionJoint::PrepareVelocitySolve(const p2SolverContext& data) {
    m_a.Cache(m_bodyA);
    m_b.Cache(m_bodyB);
    float aA = data.positions[m_a.index].a;
    p2Vec2 vA = data.velocities[m_a.index].v;
    float wA = data.velocities[m_a.index].w;
    float aB = data.positions[m_b.index].a;
    p2Vec2 vB = data.velocities[m_b.index].v;
    float wB = data.velocities[m_b.index].w;
    p2Rotation qA(aA), qB(aB);
    // Arms run from the centre of mass, not the body origin, because the solver's velocities are
    // those of the centre.
    m_rA = p2Mul(qA, m_localAnchorA - m_a.localCenter);
    m_rB = p2Mul(qB, m_localAnchorB - m_b.localCenter);

    float mA = m_a.invMass, mB = m_b.invMass;
    float iA = m_a.invI, iB = m_b.invI;
    // K maps an impulse at the anchors to the change in their relative velocity. With both inverse
    // masses 1 and zero arms it is 2 on the diagonal, so the inverse turns a slip of 3 into an
    // impulse of 1.5.
    p2Mat22 K;
    K.ex.x = mA + mB + iA * m_rA.y * m_rA.y + iB * m_rB.y * m_rB.y;
    K.ex.y = -iA * m_rA.x * m_rA.y - iB * m_rB.x * m_rB.y;
    K.ey.x = K.ex.y;
    K.ey.y = mA + mB + iA * m_rA.x * m_rA.x + iB * m_rB.x * m_rB.x;
    m_linearMass = K.GetInverse();
    m_angularMass = iA + iB;
    // If neither body can rotate the sum is 0 and stays 0, which makes each angular impulse 0
    // instead of dividing by zero.
    if (m_angularMass > 0.0f)
        m_angularMass = 1.0f / m_angularMass;

    if (data.step.warmStarting) {
        // Impulse is force times time, so a changed step length needs rescaling: a stored 2 with a
        // dtRatio of 0.5 starts at 1.
        m_linearImpulse *= data.step.dtRatio;
        m_angularImpulse *= data.step.dtRatio;
        p2Vec2 P = m_linearImpulse;
        vA -= mA * P;
        wA -= iA * (p2Cross(m_rA, P) + m_angularImpulse);
        vB += mB * P;
        wB += iB * (p2Cross(m_rB, P) + m_angularImpulse);
    } else {
        m_linearImpulse.SetZero();
        m_angularImpulse = 0.0f;
    }
    data.velocities[m_a.index].v = vA;
    data.velocities[m_a.index].w = wA;
    data.velocities[m_b.index].v = vB;
    data.velocities[m_b.index].w = wB;
}

void p2FrictionJoint::SolveVelocity(const p2SolverContext& data) {
    p2Vec2 vA = data.velocities[m_a.index].v;
    float wA = data.velocities[m_a.index].w;
    p2Vec2 vB = data.velocities[m_b.index].v;
    float wB = data.velocities[m_b.index].w;
    float mA = m_a.invMass, mB = m_b.invMass;
    float iA = m_a.invI, iB = m_b.invI;
    float h = data.step.dt;

    {
        float Cdot = wB - wA;
        float impulse = -m_angularMass * Cdot;
        float oldImpulse = m_angularImpulse;
        // The limit holds for the accumulated impulse, not for one iteration, and just the
        // difference is applied. With a limit of 1, an old total of 0.8 and a new impulse of 0.5,
        // the total is clamped to 1 and 0.2 is applied.
        float maxImpulse = h * m_maxTorque;
        m_angularImpulse = p2Clamp(m_angularImpulse + impulse, -maxImpulse, maxImpulse);
        impulse = m_angularImpulse - oldImpulse;
        wA -= iA * impulse;
        wB += iB * impulse;
    }
    {
        p2Vec2 Cdot = vB + p2Cross(wB, m_rB) - vA - p2Cross(wA, m_rA);
        p2Vec2 impulse = -p2Mul(m_linearMass, Cdot);
        p2Vec2 oldImpulse = m_linearImpulse;
        m_linearImpulse += impulse;
        float maxImpulse = h * m_maxForce;
        // The force limit is a circle, so the total is shortened without changing its direction.
        // Comparing squares saves a root while the impulse is within the limit.
        if (m_linearImpulse.LengthSquared() > maxImpulse * maxImpulse) {
            m_linearImpulse.Normalize();
            m_linearImpulse *= maxImpulse;
        }
        impulse = m_linearImpulse - oldImpulse;
        vA -= mA * impulse;
        wA -= iA * p2Cross(m_rA, impulse);
        vB += mB * impulse;
        wB += iB * p2Cross(m_rB, impulse);
    }
    data.velocities[m_a.index].v = vA;
    data.velocities[m_a.index].w = wA;
    data.velocities[m_b.index].v = vB;
    data.velocities[m_b.index].w = wB;
}

void p2FrictionJoint::Dump() {
    DumpHead("p2FrictionJointDef");
    p2Log("  jd.localAnchorA.Set(%.15lef, %.15lef);\n", (double)m_localAnchorA.x, (double)m_localAnchorA.y);
    p2Log("  jd.localAnchorB.Set(%.15lef, %.15lef);\n", (double)m_localAnchorB.x, (double)m_localAnchorB.y);
    p2Log("  jd.maxForce = %.15lef;\n", (double)m_maxForce);
    p2Log("  jd.maxTorque = %.15lef;\n", (double)m_maxTorque);
    DumpTail();
}
