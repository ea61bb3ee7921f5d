/*
 * Steers the relative pose of two bodies purely through velocities. PrepareVelocitySolve caches
 * masses, lever arms and pose errors and applies the impulses carried over from the last step;
 * SolveVelocity then adds corrections to those running totals and caps them by force and torque.
 * The pose errors stay fixed during the velocity iterations, while velocities are read from and
 * written back to the shared arrays each time.
 */
#include "Runtime/Physics2D/Library/p2MotorJoint.h"

#include "Runtime/Physics2D/Library/p2Body.h"

p2MotorJoint::p2MotorJoint(const p2MotorJointDef* def) : p2Joint(def) {
    m_linearOffset = def->linearOffset;
    m_angularOffset = def->angularOffset;
    m_maxForce = def->maxForce;
    m_maxTorque = def->maxTorque;
    m_correctionFactor = def->correctionFactor;
    m_linearImpulse.SetZero();
    m_angularImpulse = 0.0f;
}

p2Vec2 p2MotorJoint::WorldAnchorA() const {
    return m_bodyA->GetPosition();
}

p2Vec2 p2MotorJoint::WorldAnchorB() const {
    return m_bodyB->GetPosition();
}

void p2MotorJoint::PrepareVelocitySolve(const p2SolverContext& data) {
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
    // Arm from the centre of mass to the body's origin, the point this joint holds; it is zero
    // when the two coincide.
    m_rA = p2Mul(qA, -m_a.localCenter);
    m_rB = p2Mul(qB, -m_b.localCenter);

    // Velocity change at the anchors per unit of linear impulse: both inverse masses plus the
    // turning each arm adds. Its inverse gives the impulse that cancels a given velocity.
    p2Mat22 K;
    K.ex.x = mA + mB + iA * m_rA.y * m_rA.y + iB * m_rB.y * m_rB.y;
    K.ex.y = -iA * m_rA.x * m_rA.y - iB * m_rB.x * m_rB.y;
    K.ey.x = K.ex.y;
    K.ey.y = mA + mB + iA * m_rA.x * m_rA.x + iB * m_rB.x * m_rB.x;
    m_linearMass = K.GetInverse();
    m_angularMass = iA + iB;
    // Two bodies that cannot turn leave 0 here, and the angular part then adds no impulse. With
    // inverse inertias 0.5 and 1.5 the mass is 0.5.
    if (m_angularMass > 0.0f)
        m_angularMass = 1.0f / m_angularMass;

    // The offset is turned by A's angle, so it is measured in A's frame. With A unrotated at (1,
    // 0), B at (4, 0) and offset (2, 0), the error is (1, 0).
    m_linearError = cB + m_rB - cA - m_rA - p2Mul(qA, m_linearOffset);
    m_angularError = aB - aA - m_angularOffset;

    if (data.step.warmStarting) {
        // Impulse is force times time, so the old total is scaled to the new step length: a total
        // of 2 at ratio 0.5 starts as 1.
        m_linearImpulse *= data.step.dtRatio;
        m_angularImpulse *= data.step.dtRatio;
        p2Vec2 P = m_linearImpulse;
        vA -= mA * P;
        wA -= iA * (p2Cross(m_rA, P) + m_angularImpulse);
        vB += mB * P;
        wB += iB * (p2Cross(m_rB, P) + m_angularImpulse);
    } else {
        // Old totals must go, since SolveVelocity clamps against them and they were not applied in
        // this step.
        m_linearImpulse.SetZero();
        m_angularImpulse = 0.0f;
    }
    data.velocities[m_a.index].v = vA;
    data.velocities[m_a.index].w = wA;
    data.velocities[m_b.index].v = vB;
    data.velocities[m_b.index].w = wB;
}

void p2MotorJoint::SolveVelocity(const p2SolverContext& data) {
    float mA = m_a.invMass, mB = m_b.invMass;
    float iA = m_a.invI, iB = m_b.invI;
    p2Vec2 vA = data.velocities[m_a.index].v;
    float wA = data.velocities[m_a.index].w;
    p2Vec2 vB = data.velocities[m_b.index].v;
    float wB = data.velocities[m_b.index].w;
    float h = data.step.dt;
    float inv_h = data.step.inverseDt;

    {
        // Adds the velocity that removes the chosen share of the error in one step: an error of
        // 0.1 with factor 0.3 and inverse step 60 asks for 1.8.
        float Cdot = wB - wA + inv_h * m_correctionFactor * m_angularError;
        float impulse = -m_angularMass * Cdot;
        float oldImpulse = m_angularImpulse;
        float maxImpulse = h * m_maxTorque;
        // The clamp is on the total, not on the increment, so later iterations can take impulse
        // back. With a total of 4, an increment of 3 and a limit of 5, only 1 is applied.
        m_angularImpulse = p2Clamp(m_angularImpulse + impulse, -maxImpulse, maxImpulse);
        impulse = m_angularImpulse - oldImpulse;
        wA -= iA * impulse;
        wB += iB * impulse;
    }
    {
        // Reads the angular velocities just changed above, so the linear part sees the result of
        // the angular one.
        p2Vec2 Cdot = vB + p2Cross(wB, m_rB) - vA - p2Cross(wA, m_rA) + (inv_h * m_correctionFactor) * m_linearError;
        p2Vec2 impulse = -p2Mul(m_linearMass, Cdot);
        p2Vec2 oldImpulse = m_linearImpulse;
        m_linearImpulse += impulse;
        float maxImpulse = h * m_maxForce;
        // Limits the length of the total and keeps its direction, so the force bound is the same
        // in all directions.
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

void p2MotorJoint::Dump() {
    DumpHead("p2MotorJointDef");
    // The conversion is %.15le; the f after it is printed as the suffix of a float literal.
    p2Log("  jd.linearOffset.Set(%.15lef, %.15lef);\n", (double)m_linearOffset.x, (double)m_linearOffset.y);
    p2Log("  jd.angularOffset = %.15lef;\n", (double)m_angularOffset);
    p2Log("  jd.maxForce = %.15lef;\n", (double)m_maxForce);
    p2Log("  jd.maxTorque = %.15lef;\n", (double)m_maxTorque);
    p2Log("  jd.correctionFactor = %.15lef;\n", (double)m_correctionFactor);
    DumpTail();
}
