/*
 * Ties the motion of two existing joints together by acting directly on their four bodies. The
 * constructor copies anchors, axes and reference angles out of the coupled joints and fixes the
 * constant that the combined coordinate must keep. In a step, PrepareVelocitySolve caches the
 * bodies and builds the Jacobians, SolveVelocity removes the combined velocity error, and
 * SolvePosition rebuilds the Jacobians to remove the drift that is left. ComputeJacobians serves
 * both phases and writes its results to members, so the order of these calls matters.
 */
#include "Runtime/Physics2D/Library/p2GearJoint.h"

#include "Runtime/Physics2D/Library/p2Body.h"
#include "Runtime/Physics2D/Library/p2PrismaticJoint.h"
#include "Runtime/Physics2D/Library/p2RevoluteJoint.h"

namespace { namespace ORVEX_FILE_ID {

bool IsCouplable(const p2Joint* joint) {
    return joint != nullptr && (joint->m_type == e_revoluteJoint || joint->m_type == e_prismaticJoint);
}

struct GearSide {
    p2Body* ground; // body C or D
    p2Body* body;   // body A or B
    p2Vec2 localAnchorGround, localAnchorBody, localAxis;
    float referenceAngle;
    float coordinate;
};

// Reads one coupled joint and its coordinate at the bodies' current poses.
GearSide ReadSide(const p2Joint* joint) {
    GearSide side;
    // The first body of a coupled joint acts as the ground of its side and the second as the
    // moving body, so the order in which that joint was defined decides the sign of the
    // coordinate.
    side.ground = joint->m_bodyA;
    side.body = joint->m_bodyB;
    float aGround = side.ground->m_sweep.a;
    float aBody = side.body->m_sweep.a;
    if (joint->m_type == e_revoluteJoint) {
        const p2RevoluteJoint* revolute = static_cast<const p2RevoluteJoint*>(joint);
        side.localAnchorGround = revolute->m_localAnchorA;
        side.localAnchorBody = revolute->m_localAnchorB;
        side.referenceAngle = revolute->m_referenceAngle;
        // A revolute joint has no sliding axis; zeroing it keeps the copy in the gear joint from
        // being indeterminate.
        side.localAxis.SetZero();
        side.coordinate = aBody - aGround - side.referenceAngle;
    } else {
        const p2PrismaticJoint* prismatic = static_cast<const p2PrismaticJoint*>(joint);
        side.localAnchorGround = prismatic->m_localAnchorA;
        side.localAnchorBody = prismatic->m_localAnchorB;
        side.referenceAngle = prismatic->m_referenceAngle;
        side.localAxis = prismatic->m_localXAxisA;
        const p2Transform& xfG = side.ground->m_xf;
        const p2Transform& xfB = side.body->m_xf;
        p2Vec2 pG = side.localAnchorGround;
        // Brings the body's anchor into the ground's frame, so that the coordinate is the distance
        // slid along the axis. With unrotated bodies at (1, 0) and (4, 0), anchors at the origins
        // and axis (1, 0), it is 3.
        p2Vec2 pB = p2MulT(xfG.q, p2Mul(xfB.q, side.localAnchorBody) + (xfB.p - xfG.p));
        side.coordinate = p2Dot(pB - pG, side.localAxis);
    }
    return side;
}

}} // namespace

// To be asked before construction: the constructor reads both joints without a null test and
// treats any type other than revolute as prismatic.
bool p2GearJoint::CanCouple(const p2GearJointDef* def) {
    return ORVEX_FILE_ID::IsCouplable(def->joint1) && ORVEX_FILE_ID::IsCouplable(def->joint2);
}

p2GearJoint::p2GearJoint(const p2GearJointDef* def) : p2Joint(def) {
    using namespace ORVEX_FILE_ID;
    m_joint1 = def->joint1;
    m_joint2 = def->joint2;
    // The solver works from these types and the copied geometry and does not read the coupled
    // joints again, so later changes to their anchors or axes do not reach the gear. Dump still
    // follows both pointers, so the joints must be alive then.
    m_typeA = m_joint1->m_type;
    m_typeB = m_joint2->m_type;

    GearSide sideA = ReadSide(m_joint1);
    m_bodyC = sideA.ground;
    // Replaces the body taken from the definition by the base class, as the gear acts on the
    // bodies of its coupled joints.
    m_bodyA = sideA.body;
    m_localAnchorC = sideA.localAnchorGround;
    m_localAnchorA = sideA.localAnchorBody;
    m_referenceAngleA = sideA.referenceAngle;
    m_localAxisC = sideA.localAxis;

    GearSide sideB = ReadSide(m_joint2);
    m_bodyD = sideB.ground;
    m_bodyB = sideB.body;
    m_localAnchorD = sideB.localAnchorGround;
    m_localAnchorB = sideB.localAnchorBody;
    m_referenceAngleB = sideB.referenceAngle;
    m_localAxisD = sideB.localAxis;

    m_ratio = def->ratio;
    // The poses at creation define the target. A revolute side at 0.5 and a prismatic side at 2
    // with ratio 0.25 give 0.5 + 0.25 * 2 = 1, which SolvePosition then holds.
    m_constant = sideA.coordinate + m_ratio * sideB.coordinate;
    m_impulse = 0.0f;
    // Zeroed so that the reaction force and torque read as zero before the first solve.
    m_JvAC.SetZero();
    m_JvBD.SetZero();
    m_JwA = m_JwB = m_JwC = m_JwD = 0.0f;
    m_mass = 0.0f;
}

p2Vec2 p2GearJoint::WorldAnchorA() const {
    return m_bodyA->GetWorldPoint(m_localAnchorA);
}

p2Vec2 p2GearJoint::WorldAnchorB() const {
    return m_bodyB->GetWorldPoint(m_localAnchorB);
}

// Takes positions from the solver arrays, as the bodies themselves are not updated until the
// island has finished. It leaves m_mass as the plain sum, not inverted, and each caller handles
// the inversion and a zero sum in its own way.
void p2GearJoint::ComputeJacobians(const p2SolverContext& data, float* coordinateA, float* coordinateB) {
    p2Vec2 cA = data.positions[m_a.index].c;
    float aA = data.positions[m_a.index].a;
    p2Vec2 cB = data.positions[m_b.index].c;
    float aB = data.positions[m_b.index].a;
    p2Vec2 cC = data.positions[m_c.index].c;
    float aC = data.positions[m_c.index].a;
    p2Vec2 cD = data.positions[m_d.index].c;
    float aD = data.positions[m_d.index].a;
    p2Rotation qA(aA), qB(aB), qC(aC), qD(aD);

    float mass = 0.0f;
    if (m_typeA == e_revoluteJoint) {
        m_JvAC.SetZero();
        // Both weights are positive here because the callers subtract the ground's terms from the
        // body's.
        m_JwA = 1.0f;
        m_JwC = 1.0f;
        mass += m_a.invI + m_c.invI;
        *coordinateA = aA - aC - m_referenceAngleA;
    } else {
        p2Vec2 u = p2Mul(qC, m_localAxisC);
        p2Vec2 rC = p2Mul(qC, m_localAnchorC - m_c.localCenter);
        p2Vec2 rA = p2Mul(qA, m_localAnchorA - m_a.localCenter);
        m_JvAC = u;
        m_JwC = p2Cross(rC, u);
        m_JwA = p2Cross(rA, u);
        mass += m_c.invMass + m_a.invMass + m_c.invI * m_JwC * m_JwC + m_a.invI * m_JwA * m_JwA;
        // Both points are measured from C's centre of mass, so that offset cancels in the
        // difference and the coordinate matches the one ReadSide took from body origins.
        p2Vec2 pC = m_localAnchorC - m_c.localCenter;
        p2Vec2 pA = p2MulT(qC, rA + (cA - cC));
        *coordinateA = p2Dot(pA - pC, m_localAxisC);
    }

    if (m_typeB == e_revoluteJoint) {
        m_JvBD.SetZero();
        m_JwB = m_ratio;
        m_JwD = m_ratio;
        // The ratio counts twice, once in the velocity measured and once in the impulse applied,
        // so a ratio of 2 makes this side weigh 4 times as much.
        mass += m_ratio * m_ratio * (m_b.invI + m_d.invI);
        *coordinateB = aB - aD - m_referenceAngleB;
    } else {
        p2Vec2 u = p2Mul(qD, m_localAxisD);
        p2Vec2 rD = p2Mul(qD, m_localAnchorD - m_d.localCenter);
        p2Vec2 rB = p2Mul(qB, m_localAnchorB - m_b.localCenter);
        m_JvBD = m_ratio * u;
        m_JwD = m_ratio * p2Cross(rD, u);
        m_JwB = m_ratio * p2Cross(rB, u);
        // The linear terms need the squared ratio written out because u has unit weight, while
        // m_JwD and m_JwB already contain the ratio and bring it in by being squared.
        mass += m_ratio * m_ratio * (m_d.invMass + m_b.invMass) + m_d.invI * m_JwD * m_JwD +
                m_b.invI * m_JwB * m_JwB;
        p2Vec2 pD = m_localAnchorD - m_d.localCenter;
        p2Vec2 pB = p2MulT(qD, rB + (cB - cD));
        *coordinateB = p2Dot(pB - pD, m_localAxisD);
    }
    m_mass = mass;
}

void p2GearJoint::PrepareVelocitySolve(const p2SolverContext& data) {
    m_a.Cache(m_bodyA);
    m_b.Cache(m_bodyB);
    m_c.Cache(m_bodyC);
    m_d.Cache(m_bodyD);
    float coordinateA, coordinateB;
    ComputeJacobians(data, &coordinateA, &coordinateB);
    // From here until the next prepare, m_mass is the inverse. If none of the four bodies can
    // respond, it is 0 and SolveVelocity applies nothing.
    m_mass = m_mass > 0.0f ? 1.0f / m_mass : 0.0f;

    p2Vec2 vA = data.velocities[m_a.index].v;
    float wA = data.velocities[m_a.index].w;
    p2Vec2 vB = data.velocities[m_b.index].v;
    float wB = data.velocities[m_b.index].w;
    p2Vec2 vC = data.velocities[m_c.index].v;
    float wC = data.velocities[m_c.index].w;
    p2Vec2 vD = data.velocities[m_d.index].v;
    float wD = data.velocities[m_d.index].w;
    if (data.step.warmStarting) {
        // Unlike the other joints, the carried impulse is not rescaled.
        vA += (m_a.invMass * m_impulse) * m_JvAC;
        wA += m_a.invI * m_impulse * m_JwA;
        vB += (m_b.invMass * m_impulse) * m_JvBD;
        wB += m_b.invI * m_impulse * m_JwB;
        // C and D take the opposite sign to A and B, since their motion lowers the coordinates;
        // SolveVelocity and SolvePosition follow the same convention.
        vC -= (m_c.invMass * m_impulse) * m_JvAC;
        wC -= m_c.invI * m_impulse * m_JwC;
        vD -= (m_d.invMass * m_impulse) * m_JvBD;
        wD -= m_d.invI * m_impulse * m_JwD;
    } else {
        m_impulse = 0.0f;
    }
    data.velocities[m_a.index].v = vA;
    data.velocities[m_a.index].w = wA;
    data.velocities[m_b.index].v = vB;
    data.velocities[m_b.index].w = wB;
    data.velocities[m_c.index].v = vC;
    data.velocities[m_c.index].w = wC;
    data.velocities[m_d.index].v = vD;
    data.velocities[m_d.index].w = wD;
}

void p2GearJoint::SolveVelocity(const p2SolverContext& data) {
    p2Vec2 vA = data.velocities[m_a.index].v;
    float wA = data.velocities[m_a.index].w;
    p2Vec2 vB = data.velocities[m_b.index].v;
    float wB = data.velocities[m_b.index].w;
    p2Vec2 vC = data.velocities[m_c.index].v;
    float wC = data.velocities[m_c.index].w;
    p2Vec2 vD = data.velocities[m_d.index].v;
    float wD = data.velocities[m_d.index].w;

    // Rate of change of coordinate A plus ratio times coordinate B, with the ratio already inside
    // the B and D Jacobians. It must be zero for the constant to hold.
    float Cdot = p2Dot(m_JvAC, vA - vC) + p2Dot(m_JvBD, vB - vD);
    Cdot += (m_JwA * wA - m_JwC * wC) + (m_JwB * wB - m_JwD * wD);
    float impulse = -m_mass * Cdot;
    // The total is not clamped, because the gear has to push in both directions.
    m_impulse += impulse;

    vA += (m_a.invMass * impulse) * m_JvAC;
    wA += m_a.invI * impulse * m_JwA;
    vB += (m_b.invMass * impulse) * m_JvBD;
    wB += m_b.invI * impulse * m_JwB;
    vC -= (m_c.invMass * impulse) * m_JvAC;
    wC -= m_c.invI * impulse * m_JwC;
    vD -= (m_d.invMass * impulse) * m_JvBD;
    wD -= m_d.invI * impulse * m_JwD;
    data.velocities[m_a.index].v = vA;
    data.velocities[m_a.index].w = wA;
    data.velocities[m_b.index].v = vB;
    data.velocities[m_b.index].w = wB;
    data.velocities[m_c.index].v = vC;
    data.velocities[m_c.index].w = wC;
    data.velocities[m_d.index].v = vD;
    data.velocities[m_d.index].w = wD;
}

bool p2GearJoint::SolvePosition(const p2SolverContext& data) {
    // The velocity-step Jacobians are rebuilt from the current positions; keep their effective mass apart.
    float velocityMass = m_mass;
    float coordinateA, coordinateB;
    ComputeJacobians(data, &coordinateA, &coordinateB);
    float mass = m_mass;
    m_mass = velocityMass;

    // With a constant of 1, ratio 0.25 and coordinates 0.6 and 2, the error is 0.1; a mass sum of
    // 2 then gives an impulse of -0.05. The local mass is the plain sum, hence the division.
    float C = (coordinateA + m_ratio * coordinateB) - m_constant;
    float impulse = mass > 0.0f ? -C / mass : 0.0f;

    p2Vec2 cA = data.positions[m_a.index].c;
    float aA = data.positions[m_a.index].a;
    p2Vec2 cB = data.positions[m_b.index].c;
    float aB = data.positions[m_b.index].a;
    p2Vec2 cC = data.positions[m_c.index].c;
    float aC = data.positions[m_c.index].a;
    p2Vec2 cD = data.positions[m_d.index].c;
    float aD = data.positions[m_d.index].a;
    cA += (m_a.invMass * impulse) * m_JvAC;
    aA += m_a.invI * impulse * m_JwA;
    cB += (m_b.invMass * impulse) * m_JvBD;
    aB += m_b.invI * impulse * m_JwB;
    cC -= (m_c.invMass * impulse) * m_JvAC;
    aC -= m_c.invI * impulse * m_JwC;
    cD -= (m_d.invMass * impulse) * m_JvBD;
    aD -= m_d.invI * impulse * m_JwD;
    data.positions[m_a.index].c = cA;
    data.positions[m_a.index].a = aA;
    data.positions[m_b.index].c = cB;
    data.positions[m_b.index].a = aB;
    data.positions[m_c.index].c = cC;
    data.positions[m_c.index].a = aC;
    data.positions[m_d.index].c = cD;
    data.positions[m_d.index].a = aD;
    return true; // never holds the position iterations back
}

void p2GearJoint::Dump() {
    DumpHead("p2GearJointDef");
    // The coupled joints are written as entries of a joints array by m_index, so those indices
    // must be current before this runs.
    p2Log("  jd.joint1 = joints[%d];\n", (int)m_joint1->m_index);
    p2Log("  jd.joint2 = joints[%d];\n", (int)m_joint2->m_index);
    p2Log("  jd.ratio = %.15lef;\n", (double)m_ratio);
    DumpTail();
}
