/*
 * Pulls one point of body B towards a world-space target with a damped spring of bounded force.
 * PrepareVelocitySolve turns frequency and damping into a softness and a bias for this step
 * length, and SolveVelocity uses both while it accumulates the impulse. Only body B's velocity is
 * read or changed.
 */
#include "Runtime/Physics2D/Library/p2MouseJoint.h"

#include "Runtime/Physics2D/Library/p2Body.h"

p2MouseJoint::p2MouseJoint(const p2MouseJointDef* def) : p2Joint(def) {
    m_targetA = def->target;
    // The target is converted with B's transform at creation, so the joint starts with no stretch.
    m_localAnchorB = p2MulT(m_bodyB->GetTransform(), m_targetA);
    m_maxForce = def->maxForce;
    m_impulse.SetZero();
    m_frequencyHz = def->frequencyHz;
    m_dampingRatio = def->dampingRatio;
    m_beta = 0.0f;
    m_gamma = 0.0f;
}

p2Vec2 p2MouseJoint::WorldAnchorB() const {
    return m_bodyB->GetWorldPoint(m_localAnchorB);
}

void p2MouseJoint::PrepareVelocitySolve(const p2SolverContext& data) {
    m_b.Cache(m_bodyB);
    p2Vec2 cB = data.positions[m_b.index].c;
    float aB = data.positions[m_b.index].a;
    p2Vec2 vB = data.velocities[m_b.index].v;
    float wB = data.velocities[m_b.index].w;
    p2Rotation qB(aB);
    float mass = m_bodyB->GetMass();

    float omega = 6.2831855f * m_frequencyHz;
    float d = 2.0f * mass * m_dampingRatio * omega;
    float k = mass * (omega * omega);
    float h = data.step.dt;
    // Softness and bias of an implicitly integrated spring. With h 0.1, d 2 and k 100 the sum is
    // 1.2, gamma is about 0.833 and beta about 8.33. A frequency of 0 makes both zero, leaving a
    // joint that resists velocity but does not pull towards the target.
    m_gamma = h * (d + h * k);
    if (m_gamma != 0.0f)
        m_gamma = 1.0f / m_gamma;
    m_beta = h * k * m_gamma;

    m_rB = p2Mul(qB, m_localAnchorB - m_b.localCenter);
    float mB = m_b.invMass, iB = m_b.invI;
    p2Mat22 K;
    K.ex.x = mB + iB * m_rB.y * m_rB.y + m_gamma;
    K.ex.y = -iB * m_rB.x * m_rB.y;
    K.ey.x = K.ex.y;
    K.ey.y = mB + iB * m_rB.x * m_rB.x + m_gamma;
    m_mass = K.GetInverse();

    m_C = cB + m_rB - m_targetA;
    // From here m_C is a velocity, not a distance.
    m_C *= m_beta;
    // Takes 2 percent of the spin per step, whatever the step length and also without warm
    // starting.
    wB *= 0.98f;

    if (data.step.warmStarting) {
        m_impulse *= data.step.dtRatio;
        vB += mB * m_impulse;
        wB += iB * p2Cross(m_rB, m_impulse);
    } else {
        m_impulse.SetZero();
    }
    data.velocities[m_b.index].v = vB;
    data.velocities[m_b.index].w = wB;
}

void p2MouseJoint::SolveVelocity(const p2SolverContext& data) {
    p2Vec2 vB = data.velocities[m_b.index].v;
    float wB = data.velocities[m_b.index].w;
    p2Vec2 Cdot = vB + p2Cross(wB, m_rB);
    // The gamma term lets the accumulated impulse give way, which makes the constraint act as a
    // spring.
    p2Vec2 impulse = p2Mul(m_mass, -(Cdot + m_C + m_gamma * m_impulse));
    p2Vec2 oldImpulse = m_impulse;
    m_impulse += impulse;
    float maxImpulse = data.step.dt * m_maxForce;
    // A total above the limit has a length above zero, so the division is defined.
    if (m_impulse.LengthSquared() > maxImpulse * maxImpulse)
        m_impulse *= maxImpulse / m_impulse.Length();
    impulse = m_impulse - oldImpulse;
    vB += m_b.invMass * impulse;
    wB += m_b.invI * p2Cross(m_rB, impulse);
    data.velocities[m_b.index].v = vB;
    data.velocities[m_b.index].w = wB;
}

void p2MouseJoint::Dump() {
    p2Log("Mouse joint dumping is not supported.\n");
}
