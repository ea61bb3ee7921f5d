/*
 * Keeps the length of side A plus the ratio times the length of side B constant, where a side runs
 * from a fixed world anchor to a point on a body. One scalar impulse acts along both sides,
 * multiplied by the ratio on side B. PrepareVelocitySolve saves the directions, levers and
 * effective mass that SolveVelocity reads, and replays the stored impulse. SolvePosition measures
 * the sides again from the current positions and corrects what error is left.
 */
#include "Runtime/Physics2D/Library/p2PulleyJoint.h"

#include "Runtime/Physics2D/Library/p2Body.h"

namespace { namespace ORVEX_FILE_ID {

// Sides shorter than ten linear slops lose their direction.
float NormalizeSide(p2Vec2* u) {
    float length = u->Length();
    if (length > 10.0f * p2LinearSlop)
        *u *= 1.0f / length;
    else
        u->SetZero();
    // The measured length is returned even when the direction was zeroed, so the position error
    // still counts a very short side.
    return length;
}

}} // namespace

p2PulleyJoint::p2PulleyJoint(const p2PulleyJointDef* def) : p2Joint(def) {
    m_groundAnchorA = def->groundAnchorA;
    m_groundAnchorB = def->groundAnchorB;
    m_localAnchorA = def->localAnchorA;
    m_localAnchorB = def->localAnchorB;
    m_lengthA = def->lengthA;
    m_lengthB = def->lengthB;
    m_ratio = def->ratio;
    // The sum to preserve. Lengths 4 and 3 with ratio 2 give 10, so when side A grows to 6, side B
    // has to shrink to 2.
    m_constant = def->lengthA + m_ratio * def->lengthB;
    m_impulse = 0.0f;
    m_uA.SetZero();
    m_uB.SetZero();
}

p2Vec2 p2PulleyJoint::WorldAnchorA() const {
    return m_bodyA->GetWorldPoint(m_localAnchorA);
}

p2Vec2 p2PulleyJoint::WorldAnchorB() const {
    return m_bodyB->GetWorldPoint(m_localAnchorB);
}

void p2PulleyJoint::TranslateOrigin(const p2Vec2& newOrigin) {
    // These two are world positions; the body anchors are local and need no shift.
    m_groundAnchorA -= newOrigin;
    m_groundAnchorB -= newOrigin;
}

void p2PulleyJoint::PrepareVelocitySolve(const p2SolverContext& data) {
    using namespace ORVEX_FILE_ID;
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
    // Each side points from its world anchor towards the body, so a pull on the body runs against
    // it.
    m_uA = cA + m_rA - m_groundAnchorA;
    m_uB = cB + m_rB - m_groundAnchorB;
    NormalizeSide(&m_uA);
    NormalizeSide(&m_uB);

    float ruA = p2Cross(m_rA, m_uA);
    float ruB = p2Cross(m_rB, m_uB);
    // The ratio is squared because it scales both the impulse on B and the share of B's speed in
    // the constraint. With unit masses, no rotation and ratio 2 the sum is 5 and m_mass is 0.2.
    float mass = (mA + iA * ruA * ruA) + m_ratio * m_ratio * (mB + iB * ruB * ruB);
    // A sum of zero is kept as zero, so two bodies that cannot respond get no impulse.
    m_mass = mass > 0.0f ? 1.0f / mass : mass;

    if (data.step.warmStarting) {
        // Scaled before use, so the stored total matches what the bodies receive.
        m_impulse *= data.step.dtRatio;
        p2Vec2 PA = -m_impulse * m_uA;
        p2Vec2 PB = (-m_ratio * m_impulse) * m_uB;
        vA += mA * PA;
        wA += iA * p2Cross(m_rA, PA);
        vB += mB * PB;
        wB += iB * p2Cross(m_rB, PB);
    } else {
        m_impulse = 0.0f;
    }
    data.velocities[m_a.index].v = vA;
    data.velocities[m_a.index].w = wA;
    data.velocities[m_b.index].v = vB;
    data.velocities[m_b.index].w = wB;
}

void p2PulleyJoint::SolveVelocity(const p2SolverContext& data) {
    float mA = m_a.invMass, mB = m_b.invMass;
    float iA = m_a.invI, iB = m_b.invI;
    p2Vec2 vA = data.velocities[m_a.index].v;
    float wA = data.velocities[m_a.index].w;
    p2Vec2 vB = data.velocities[m_b.index].v;
    float wB = data.velocities[m_b.index].w;
    p2Vec2 vpA = vA + p2Cross(wA, m_rA);
    p2Vec2 vpB = vB + p2Cross(wB, m_rB);
    // The negated growth rate of the weighted length. With m_mass 0.2 and ratio 2, body A leaving
    // at speed 1 while B rests gives -1 and an impulse of 0.2; A slows to 0.8, B moves in at 0.4,
    // and 0.8 - 2 * 0.4 is 0.
    float Cdot = -p2Dot(m_uA, vpA) - m_ratio * p2Dot(m_uB, vpB);
    float impulse = -m_mass * Cdot;
    // The total is not clamped, so the joint resists shortening as well as lengthening.
    m_impulse += impulse;
    p2Vec2 PA = -impulse * m_uA;
    p2Vec2 PB = (-m_ratio * impulse) * m_uB;
    vA += mA * PA;
    wA += iA * p2Cross(m_rA, PA);
    vB += mB * PB;
    wB += iB * p2Cross(m_rB, PB);
    data.velocities[m_a.index].v = vA;
    data.velocities[m_a.index].w = wA;
    data.velocities[m_b.index].v = vB;
    data.velocities[m_b.index].w = wB;
}

bool p2PulleyJoint::SolvePosition(const p2SolverContext& data) {
    using namespace ORVEX_FILE_ID;
    float mA = m_a.invMass, mB = m_b.invMass;
    float iA = m_a.invI, iB = m_b.invI;
    p2Vec2 cA = data.positions[m_a.index].c;
    float aA = data.positions[m_a.index].a;
    p2Vec2 cB = data.positions[m_b.index].c;
    float aB = data.positions[m_b.index].a;
    p2Rotation qA(aA), qB(aB);
    // Local levers and sides are used here, as the saved ones describe the positions at the
    // prepare step.
    p2Vec2 rA = p2Mul(qA, m_localAnchorA - m_a.localCenter);
    p2Vec2 rB = p2Mul(qB, m_localAnchorB - m_b.localCenter);
    p2Vec2 uA = cA + rA - m_groundAnchorA;
    p2Vec2 uB = cB + rB - m_groundAnchorB;
    float lengthA = NormalizeSide(&uA);
    float lengthB = NormalizeSide(&uB);

    float ruA = p2Cross(rA, uA);
    float ruB = p2Cross(rB, uB);
    float mass = (mA + iA * ruA * ruA) + m_ratio * m_ratio * (mB + iB * ruB * ruB);
    if (mass > 0.0f)
        mass = 1.0f / mass;
    // Negative when the sides are too long. With constant 10, lengths 6 and 3 and ratio 2 it is
    // -2; a mass of 0.2 gives impulse 0.4, which draws A in by 0.4 and B by 0.8, and 5.6 + 2 * 2.2
    // is 10 again.
    float C = m_constant - lengthA - m_ratio * lengthB;
    float linearError = std::fabs(C);
    float impulse = -mass * C;
    p2Vec2 PA = -impulse * uA;
    p2Vec2 PB = (-m_ratio * impulse) * uB;
    // Changes positions alone; m_impulse and the velocities stay as they are.
    cA += mA * PA;
    aA += iA * p2Cross(rA, PA);
    cB += mB * PB;
    aB += iB * p2Cross(rB, PB);
    data.positions[m_a.index].c = cA;
    data.positions[m_a.index].a = aA;
    data.positions[m_b.index].c = cB;
    data.positions[m_b.index].a = aB;
    // Judges the error found on entry, before this call's correction.
    return linearError < p2LinearSlop;
}

void p2PulleyJoint::Dump() {
    DumpHead("p2PulleyJointDef");
    p2Log("  jd.groundAnchorA.Set(%.15lef, %.15lef);\n", (double)m_groundAnchorA.x, (double)m_groundAnchorA.y);
    p2Log("  jd.groundAnchorB.Set(%.15lef, %.15lef);\n", (double)m_groundAnchorB.x, (double)m_groundAnchorB.y);
    p2Log("  jd.localAnchorA.Set(%.15lef, %.15lef);\n", (double)m_localAnchorA.x, (double)m_localAnchorA.y);
    p2Log("  jd.localAnchorB.Set(%.15lef, %.15lef);\n", (double)m_localAnchorB.x, (double)m_localAnchorB.y);
    // The lengths and ratio are enough, since the constructor derives m_constant from them.
    p2Log("  jd.lengthA = %.15lef;\n", (double)m_lengthA);
    p2Log("  jd.lengthB = %.15lef;\n", (double)m_lengthB);
    p2Log("  jd.ratio = %.15lef;\n", (double)m_ratio);
    DumpTail();
}
