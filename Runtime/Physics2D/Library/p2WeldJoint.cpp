/*
 * Solves the weld as a point constraint on the two anchors plus an angle constraint between the
 * bodies. PrepareVelocitySolve has to run first in a step: it caches the body data, levers and
 * masses that SolveVelocity and SolvePosition read, and applies the previous impulse as a warm
 * start. With a positive frequency the angle is solved on its own as a spring; otherwise all three
 * rows are solved together. Results pass between the calls through the position and velocity
 * arrays of the solver context.
 */
#include "Runtime/Physics2D/Library/p2WeldJoint.h"

#include "Runtime/Physics2D/Library/p2Body.h"

namespace { namespace ORVEX_FILE_ID {

// Builds the symmetric matrix that maps an impulse (x, y, torque) to the change in relative anchor
// velocity and spin. With both levers zero only the diagonal remains: mA + mB twice, then iA + iB.
// The off-diagonal terms are how a push at an anchor also turns the body.
p2Mat33 PointAngleMatrix(const p2Vec2& rA, const p2Vec2& rB, float mA, float mB, float iA, float iB) {
    p2Mat33 K;
    K.ex.x = mA + mB + rA.y * rA.y * iA + rB.y * rB.y * iB;
    K.ey.x = -rA.y * rA.x * iA - rB.y * rB.x * iB;
    K.ez.x = -rA.y * iA - rB.y * iB;
    K.ex.y = K.ey.x;
    K.ey.y = mA + mB + rA.x * rA.x * iA + rB.x * rB.x * iB;
    K.ez.y = rA.x * iA + rB.x * iB;
    K.ex.z = K.ez.x;
    K.ey.z = K.ez.y;
    K.ez.z = iA + iB;
    return K;
}

}} // namespace

p2WeldJoint::p2WeldJoint(const p2WeldJointDef* def) : p2Joint(def) {
    m_localAnchorA = def->localAnchorA;
    m_localAnchorB = def->localAnchorB;
    m_referenceAngle = def->referenceAngle;
    m_frequencyHz = def->frequencyHz;
    m_dampingRatio = def->dampingRatio;
    m_impulse.SetZero();
    m_gamma = 0.0f;
    m_bias = 0.0f;
}

p2Vec2 p2WeldJoint::WorldAnchorA() const {
    return m_bodyA->GetWorldPoint(m_localAnchorA);
}

p2Vec2 p2WeldJoint::WorldAnchorB() const {
    return m_bodyB->GetWorldPoint(m_localAnchorB);
}

void p2WeldJoint::PrepareVelocitySolve(const p2SolverContext& data) {
    using namespace ORVEX_FILE_ID;
    m_a.Cache(m_bodyA);
    m_b.Cache(m_bodyB);
    float aA = data.positions[m_a.index].a;
    p2Vec2 vA = data.velocities[m_a.index].v;
    float wA = data.velocities[m_a.index].w;
    float aB = data.positions[m_b.index].a;
    p2Vec2 vB = data.velocities[m_b.index].v;
    float wB = data.velocities[m_b.index].w;
    float mA = m_a.invMass, mB = m_b.invMass;
    float iA = m_a.invI, iB = m_b.invI;
    p2Rotation qA(aA), qB(aB);
    // Levers run from the centre of mass to the anchor, not from the body's origin, because the
    // solver moves and turns bodies about their centres.
    m_rA = p2Mul(qA, m_localAnchorA - m_a.localCenter);
    m_rB = p2Mul(qB, m_localAnchorB - m_b.localCenter);

    p2Mat33 K = PointAngleMatrix(m_rA, m_rB, mA, mB, iA, iB);
    if (m_frequencyHz > 0.0f) {
        // In the spring case only the 2x2 point block is inverted as a matrix; the angular mass
        // goes separately into ez.z below.
        K.GetInverse22(&m_mass);
        float invM = iA + iB;
        float m = invM > 0.0f ? 1.0f / invM : 0.0f;
        float C = aB - aA - m_referenceAngle;
        float omega = 6.2831855f * m_frequencyHz;
        float d = 2.0f * m * m_dampingRatio * omega;
        float k = m * omega * omega;
        float h = data.step.dt;
        // Turns the spring into a soft constraint. With m = 1, omega = 10, no damping and h = 0.1,
        // k is 100, gamma becomes 1 / (0.1 * 10) = 1, the bias is 10 * C and the angular mass is 1
        // / (1 + 1) = 0.5.
        m_gamma = h * (d + h * k);
        m_gamma = m_gamma != 0.0f ? 1.0f / m_gamma : 0.0f;
        m_bias = C * h * k * m_gamma;
        invM += m_gamma;
        m_mass.ez.z = invM != 0.0f ? 1.0f / invM : 0.0f;
    } else {
        K.GetSymInverse33(&m_mass);
        m_gamma = 0.0f;
        m_bias = 0.0f;
    }

    if (data.step.warmStarting) {
        // The stored impulse belongs to the previous step's length: at half that dt the ratio is
        // 0.5 and an impulse of 2 restarts as 1.
        m_impulse *= data.step.dtRatio;
        p2Vec2 P(m_impulse.x, m_impulse.y);
        vA -= mA * P;
        wA -= iA * (p2Cross(m_rA, P) + m_impulse.z);
        vB += mB * P;
        wB += iB * (p2Cross(m_rB, P) + m_impulse.z);
    } else {
        // Without a warm start the accumulation must begin at zero, or the spring's gamma term and
        // the reported reaction would include the last step.
        m_impulse.SetZero();
    }
    data.velocities[m_a.index].v = vA;
    data.velocities[m_a.index].w = wA;
    data.velocities[m_b.index].v = vB;
    data.velocities[m_b.index].w = wB;
}

void p2WeldJoint::SolveVelocity(const p2SolverContext& data) {
    p2Vec2 vA = data.velocities[m_a.index].v;
    float wA = data.velocities[m_a.index].w;
    p2Vec2 vB = data.velocities[m_b.index].v;
    float wB = data.velocities[m_b.index].w;
    float mA = m_a.invMass, mB = m_b.invMass;
    float iA = m_a.invI, iB = m_b.invI;

    if (m_frequencyHz > 0.0f) {
        float Cdot2 = wB - wA;
        // The gamma term uses the impulse accumulated so far, which lets the spring yield in
        // proportion to its load.
        float impulse2 = -m_mass.ez.z * (Cdot2 + m_bias + m_gamma * m_impulse.z);
        m_impulse.z += impulse2;
        wA -= iA * impulse2;
        wB += iB * impulse2;

        // Computed after the angular impulse so that it sees the new spins; solving the point last
        // leaves the anchors without relative velocity at the end of the iteration.
        p2Vec2 Cdot1 = vB + p2Cross(wB, m_rB) - vA - p2Cross(wA, m_rA);
        p2Vec2 impulse1 = -p2Mul22(m_mass, Cdot1);
        m_impulse.x += impulse1.x;
        m_impulse.y += impulse1.y;
        vA -= mA * impulse1;
        wA -= iA * p2Cross(m_rA, impulse1);
        vB += mB * impulse1;
        wB += iB * p2Cross(m_rB, impulse1);
    } else {
        p2Vec2 Cdot1 = vB + p2Cross(wB, m_rB) - vA - p2Cross(wA, m_rA);
        float Cdot2 = wB - wA;
        p2Vec3 impulse = -p2Mul(m_mass, p2Vec3(Cdot1.x, Cdot1.y, Cdot2));
        m_impulse += impulse;
        p2Vec2 P(impulse.x, impulse.y);
        vA -= mA * P;
        wA -= iA * (p2Cross(m_rA, P) + impulse.z);
        vB += mB * P;
        wB += iB * (p2Cross(m_rB, P) + impulse.z);
    }
    data.velocities[m_a.index].v = vA;
    data.velocities[m_a.index].w = wA;
    data.velocities[m_b.index].v = vB;
    data.velocities[m_b.index].w = wB;
}

// Works directly on positions, with levers and matrix rebuilt from the current angles because
// earlier iterations may have turned the bodies.
bool p2WeldJoint::SolvePosition(const p2SolverContext& data) {
    using namespace ORVEX_FILE_ID;
    p2Vec2 cA = data.positions[m_a.index].c;
    float aA = data.positions[m_a.index].a;
    p2Vec2 cB = data.positions[m_b.index].c;
    float aB = data.positions[m_b.index].a;
    float mA = m_a.invMass, mB = m_b.invMass;
    float iA = m_a.invI, iB = m_b.invI;
    p2Rotation qA(aA), qB(aB);
    p2Vec2 rA = p2Mul(qA, m_localAnchorA - m_a.localCenter);
    p2Vec2 rB = p2Mul(qB, m_localAnchorB - m_b.localCenter);
    p2Mat33 K = PointAngleMatrix(rA, rB, mA, mB, iA, iB);

    p2Vec2 C1 = cB + rB - cA - rA;
    float positionError = C1.Length();
    float angularError;
    if (m_frequencyHz > 0.0f) {
        // A sprung angle is allowed to deviate, so it is neither corrected here nor counted as an
        // error.
        angularError = 0.0f;
        p2Vec2 P = -K.Solve22(C1);
        cA -= mA * P;
        aA -= iA * p2Cross(rA, P);
        cB += mB * P;
        aB += iB * p2Cross(rB, P);
    } else {
        float C2 = aB - aA - m_referenceAngle;
        angularError = std::fabs(C2);
        p2Vec3 impulse = -K.Solve33(p2Vec3(C1.x, C1.y, C2));
        p2Vec2 P(impulse.x, impulse.y);
        cA -= mA * P;
        aA -= iA * (p2Cross(rA, P) + impulse.z);
        cB += mB * P;
        aB += iB * (p2Cross(rB, P) + impulse.z);
    }
    data.positions[m_a.index].c = cA;
    data.positions[m_a.index].a = aA;
    data.positions[m_b.index].c = cB;
    data.positions[m_b.index].a = aB;
    // The errors were measured before this correction, so true means that the pose was already
    // within tolerance on entry.
    return positionError <= p2LinearSlop && angularError <= p2AngularSlop;
}

// Logs the definition as source text that sets up the same joint, with 15 decimals.
void p2WeldJoint::Dump() {
    DumpHead("p2WeldJointDef");
    p2Log("  jd.localAnchorA.Set(%.15lef, %.15lef);\n", (double)m_localAnchorA.x, (double)m_localAnchorA.y);
    p2Log("  jd.localAnchorB.Set(%.15lef, %.15lef);\n", (double)m_localAnchorB.x, (double)m_localAnchorB.y);
    p2Log("  jd.referenceAngle = %.15lef;\n", (double)m_referenceAngle);
    p2Log("  jd.frequencyHz = %.15lef;\n", (double)m_frequencyHz);
    p2Log("  jd.dampingRatio = %.15lef;\n", (double)m_dampingRatio);
    DumpTail();
}
