/*
 * Solves a hinge by accumulated impulses: two rows hold the anchors together, a third keeps the
 * angle within its limits, and a separate motor row drives the relative spin. PrepareVelocitySolve
 * has to run first, since it caches the bodies, levers, mass matrix and limit state that the other
 * two solve steps read. SolveVelocity then changes velocities and SolvePosition corrects the drift
 * that is left, both through the context's arrays at the cached body indices. Where a float matrix
 * would lose its digits, the same system is built and solved in double.
 */
#include "Runtime/Physics2D/Library/p2RevoluteJoint.h"

#include "Runtime/Physics2D/Library/p2Body.h"
#include "Runtime/Physics2D/Library/p2SolverTuning.h"

namespace { namespace ORVEX_FILE_ID {

// The matrix K again in double from the same terms. A lever long beside a light body's inertia makes
// k11 = mA + iA rA.y^2 keep nothing of mA in float, so the block's determinant cancels to rounding
// and the solve gives impulses of no sense: the body spins off its hinge.
p2WideSym33 Widen(float mA, float mB, float iA, float iB, const p2Vec2& rA, const p2Vec2& rB) {
    // Widening the first factor of each term makes the whole product and sum run in double. With
    // masses adding to 1 and a lever term of 1e8, float gives back 1e8, while double keeps
    // 100000001.
    const double m = double(mA) + double(mB);
    p2WideSym33 k;
    k.k11 = m + double(iA) * rA.y * rA.y + double(iB) * rB.y * rB.y;
    k.k12 = -double(iA) * rA.y * rA.x - double(iB) * rB.y * rB.x;
    k.k13 = -double(iA) * rA.y - double(iB) * rB.y;
    k.k22 = m + double(iA) * rA.x * rA.x + double(iB) * rB.x * rB.x;
    k.k23 = double(iA) * rA.x + double(iB) * rB.x;
    k.k33 = double(iA) + double(iB);
    return k;
}

bool LosesFloatDigits22(const p2Mat33& K) { return p2LosesFloatDigits22(K.ex.x, K.ey.x, K.ex.y, K.ey.y); }

}} // namespace

p2RevoluteJoint::p2RevoluteJoint(const p2RevoluteJointDef* def) : p2Joint(def) {
    m_localAnchorA = def->localAnchorA;
    m_localAnchorB = def->localAnchorB;
    m_referenceAngle = def->referenceAngle;
    m_impulse.SetZero();
    m_motorImpulse = 0.0f;
    m_lowerAngle = def->lowerAngle;
    m_upperAngle = def->upperAngle;
    m_maxMotorTorque = def->maxMotorTorque;
    m_motorSpeed = def->motorSpeed;
    m_enableLimit = def->enableLimit;
    m_enableMotor = def->enableMotor;
    m_limitState = e_inactiveLimit;
}

p2Vec2 p2RevoluteJoint::WorldAnchorA() const {
    return m_bodyA->GetWorldPoint(m_localAnchorA);
}

p2Vec2 p2RevoluteJoint::WorldAnchorB() const {
    return m_bodyB->GetWorldPoint(m_localAnchorB);
}

// The difference is not wrapped here, so whole turns count: one extra turn of B adds 2 pi. The
// solve steps use the same formula on the context's angles.
float p2RevoluteJoint::GetJointAngle() const {
    return m_bodyB->m_sweep.a - m_bodyA->m_sweep.a - m_referenceAngle;
}

// Rebuilds what depends on the current pose, while m_impulse, m_motorImpulse and m_limitState
// carry over from the step before.
void p2RevoluteJoint::PrepareVelocitySolve(const p2SolverContext& data) {
    m_a.Cache(m_bodyA);
    m_b.Cache(m_bodyB);
    float aA = data.positions[m_a.index].a;
    p2Vec2 vA = data.velocities[m_a.index].v;
    float wA = data.velocities[m_a.index].w;
    float aB = data.positions[m_b.index].a;
    p2Vec2 vB = data.velocities[m_b.index].v;
    float wB = data.velocities[m_b.index].w;
    p2Rotation qA(aA), qB(aB);
    // Solver positions are mass centres, so each anchor is taken relative to localCenter before it
    // is rotated into world axes.
    m_rA = p2Mul(qA, m_localAnchorA - m_a.localCenter);
    m_rB = p2Mul(qB, m_localAnchorB - m_b.localCenter);

    float mA = m_a.invMass, mB = m_b.invMass;
    float iA = m_a.invI, iB = m_b.invI;
    // With no inverse inertia on either side the angular row is all zeros and the 3x3 system has
    // no inverse, so limit and motor are left out.
    bool fixedRotation = (iA + iB == 0.0f);

    // Symmetric matrix: x and y stand for the anchors' relative velocity, z for the relative spin.
    // Inverse masses 1 and 1, iA = 2, iB = 0 and rA = (0, 1) give ex.x = 4, ey.y = 2 and ez.x =
    // -2.
    m_mass.ex.x = mA + mB + m_rA.y * m_rA.y * iA + m_rB.y * m_rB.y * iB;
    m_mass.ey.x = -m_rA.y * m_rA.x * iA - m_rB.y * m_rB.x * iB;
    m_mass.ez.x = -m_rA.y * iA - m_rB.y * iB;
    m_mass.ex.y = m_mass.ey.x;
    m_mass.ey.y = mA + mB + m_rA.x * m_rA.x * iA + m_rB.x * m_rB.x * iB;
    m_mass.ez.y = m_rA.x * iA + m_rB.x * iB;
    m_mass.ex.z = m_mass.ez.x;
    m_mass.ey.z = m_mass.ez.y;
    m_mass.ez.z = iA + iB;

    // SolvePosition uses this for the limit too, so it is computed even with the motor off. It
    // stays 0 when neither body can turn.
    m_motorMass = iA + iB;
    if (m_motorMass > 0.0f)
        m_motorMass = 1.0f / m_motorMass;
    if (!m_enableMotor || fixedRotation)
        m_motorImpulse = 0.0f;

    if (m_enableLimit && !fixedRotation) {
        float jointAngle = aB - aA - m_referenceAngle;
        // A range narrower than two slops is treated as a locked angle: limits 0 and 0.05 count as
        // equal, because 0.05 is below about 0.07.
        if (std::fabs(m_upperAngle - m_lowerAngle) < 2.0f * p2AngularSlop) {
            m_limitState = e_equalLimits;
        } else if (jointAngle <= m_lowerAngle) {
            // An impulse gathered in another state may have the wrong sign for this limit, so it
            // must not be warm started. Staying at the same limit keeps it.
            if (m_limitState != e_atLowerLimit)
                m_impulse.z = 0.0f;
            m_limitState = e_atLowerLimit;
        } else if (jointAngle >= m_upperAngle) {
            if (m_limitState != e_atUpperLimit)
                m_impulse.z = 0.0f;
            m_limitState = e_atUpperLimit;
        } else {
            m_limitState = e_inactiveLimit;
            m_impulse.z = 0.0f;
        }
    } else {
        m_limitState = e_inactiveLimit;
    }

    if (data.step.warmStarting) {
        // The last step's impulses give the iterations a start near the answer, rescaled by
        // dtRatio. They are applied at once because the later clamps work on totals, which have to
        // match what the bodies received.
        m_impulse *= data.step.dtRatio;
        m_motorImpulse *= data.step.dtRatio;
        p2Vec2 P(m_impulse.x, m_impulse.y);
        vA -= mA * P;
        wA -= iA * (p2Cross(m_rA, P) + m_motorImpulse + m_impulse.z);
        vB += mB * P;
        wB += iB * (p2Cross(m_rB, P) + m_motorImpulse + m_impulse.z);
    } else {
        m_impulse.SetZero();
        m_motorImpulse = 0.0f;
    }
    data.velocities[m_a.index].v = vA;
    data.velocities[m_a.index].w = wA;
    data.velocities[m_b.index].v = vB;
    data.velocities[m_b.index].w = wB;
}

void p2RevoluteJoint::SolveVelocity(const p2SolverContext& data) {
    using namespace ORVEX_FILE_ID;
    p2Vec2 vA = data.velocities[m_a.index].v;
    float wA = data.velocities[m_a.index].w;
    p2Vec2 vB = data.velocities[m_b.index].v;
    float wB = data.velocities[m_b.index].w;
    float mA = m_a.invMass, mB = m_b.invMass;
    float iA = m_a.invI, iB = m_b.invI;
    bool fixedRotation = (iA + iB == 0.0f);

    // Equal limits already drive the relative spin to zero, so the motor would only fight them. It
    // runs before the limit and point rows, which thus have the last word in each pass.
    if (m_enableMotor && m_limitState != e_equalLimits && !fixedRotation) {
        float Cdot = wB - wA - m_motorSpeed;
        float impulse = -m_motorMass * Cdot;
        float oldImpulse = m_motorImpulse;
        float maxImpulse = data.step.dt * m_maxMotorTorque;
        // Clamps the total, not this pass's share, and applies the difference. With maxImpulse 1,
        // a total of 0.9 and a new 0.3 end at 1.0, so the bodies receive 0.1.
        m_motorImpulse = p2Clamp(m_motorImpulse + impulse, -maxImpulse, maxImpulse);
        impulse = m_motorImpulse - oldImpulse;
        wA -= iA * impulse;
        wB += iB * impulse;
    }

    const bool wide22 = LosesFloatDigits22(m_mass);
    // Built only for a block that lost its digits.
    const auto wide = [&] { return Widen(mA, mB, iA, iB, m_rA, m_rB); };
    if (m_enableLimit && m_limitState != e_inactiveLimit && !fixedRotation) {
        p2Vec2 Cdot1 = vB + p2Cross(wB, m_rB) - vA - p2Cross(wA, m_rA);
        float Cdot2 = wB - wA;
        p2Vec3 Cdot(Cdot1.x, Cdot1.y, Cdot2);
        // Point and limit are solved together because an impulse at the anchor also changes the
        // spin. Lost digits in either the 2x2 block or the full matrix send the solve to double.
        p2Vec3 impulse = -(wide22 || p2LosesFloatDigits33(m_mass) ? wide().Solve33(Cdot) : m_mass.Solve33(Cdot));

        if (m_limitState == e_equalLimits) {
            m_impulse += impulse;
        } else if (m_limitState == e_atLowerLimit || m_limitState == e_atUpperLimit) {
            float newImpulse = m_impulse.z + impulse.z;
            // The lower limit may only push the angle up and the upper only down. At the lower
            // limit a total of 0.2 and a new -0.5 give -0.3, so the limit is dropped.
            bool pulls = m_limitState == e_atLowerLimit ? newImpulse < 0.0f : newImpulse > 0.0f;
            if (pulls) {
                // The limit would pull: drop it and solve the point constraint alone.
                p2Vec2 rhs = -Cdot1 + m_impulse.z * p2Vec2(m_mass.ez.x, m_mass.ez.y);
                // Taking back the old limit impulse z shifts the anchor velocity by -z times the
                // third column; the z term in rhs makes up for that.
                p2Vec2 reduced = wide22 ? wide().Solve22(rhs) : m_mass.Solve22(rhs);
                impulse.x = reduced.x;
                impulse.y = reduced.y;
                impulse.z = -m_impulse.z;
                m_impulse.x += reduced.x;
                m_impulse.y += reduced.y;
                m_impulse.z = 0.0f;
            } else {
                m_impulse += impulse;
            }
        }

        p2Vec2 P(impulse.x, impulse.y);
        vA -= mA * P;
        wA -= iA * (p2Cross(m_rA, P) + impulse.z);
        vB += mB * P;
        wB += iB * (p2Cross(m_rB, P) + impulse.z);
    } else {
        p2Vec2 Cdot = vB + p2Cross(wB, m_rB) - vA - p2Cross(wA, m_rA);
        p2Vec2 impulse = wide22 ? wide().Solve22(-Cdot) : m_mass.Solve22(-Cdot);
        m_impulse.x += impulse.x;
        m_impulse.y += impulse.y;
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

// Levers and matrix are rebuilt from the current angles, but limit state and inverse masses are
// those cached by PrepareVelocitySolve. Each error is measured before its own correction, so a
// call can move the bodies into place and still return false.
bool p2RevoluteJoint::SolvePosition(const p2SolverContext& data) {
    using namespace ORVEX_FILE_ID;
    p2Vec2 cA = data.positions[m_a.index].c;
    float aA = data.positions[m_a.index].a;
    p2Vec2 cB = data.positions[m_b.index].c;
    float aB = data.positions[m_b.index].a;
    float mA = m_a.invMass, mB = m_b.invMass;
    float iA = m_a.invI, iB = m_b.invI;
    bool fixedRotation = (iA + iB == 0.0f);

    float angularError = 0.0f;
    if (m_enableLimit && m_limitState != e_inactiveLimit && !fixedRotation) {
        const float maxCorrection = p2GetSolverTuning().maxAngularCorrection;
        float angle = aB - aA - m_referenceAngle;
        float C = 0.0f;
        if (m_limitState == e_equalLimits) {
            C = p2Clamp(angle - m_lowerAngle, -maxCorrection, maxCorrection);
            angularError = std::fabs(C);
        } else if (m_limitState == e_atLowerLimit) {
            angularError = m_lowerAngle - angle;
            // Aims one slop outside the limit, so a joint resting there needs no further push.
            // With lower limit 0 and angle -0.1, C is about -0.065.
            C = p2Clamp(angle - m_lowerAngle + p2AngularSlop, -maxCorrection, 0.0f);
        } else if (m_limitState == e_atUpperLimit) {
            angularError = angle - m_upperAngle;
            C = p2Clamp(angle - m_upperAngle - p2AngularSlop, 0.0f, maxCorrection);
        }
        // With iA = iB = 1 the motor mass is 0.5, so C = -0.1 gives an impulse of 0.05: A turns by
        // -0.05 and B by 0.05, which closes the 0.1.
        float limitImpulse = -m_motorMass * C;
        aA -= iA * limitImpulse;
        aB += iB * limitImpulse;
    }

    float positionError;
    {
        // Takes the angles after the limit correction, so that the point solve sees the anchors
        // where that turn left them.
        p2Rotation qA(aA), qB(aB);
        p2Vec2 rA = p2Mul(qA, m_localAnchorA - m_a.localCenter);
        p2Vec2 rB = p2Mul(qB, m_localAnchorB - m_b.localCenter);
        p2Vec2 C = cB + rB - cA - rA;
        positionError = C.Length();
        p2Mat22 K;
        K.ex.x = mA + mB + iA * rA.y * rA.y + iB * rB.y * rB.y;
        K.ex.y = -iA * rA.x * rA.y - iB * rB.x * rB.y;
        K.ey.x = K.ex.y;
        K.ey.y = mA + mB + iA * rA.x * rA.x + iB * rB.x * rB.x;
        p2Vec2 impulse = p2LosesFloatDigits22(K.ex.x, K.ey.x, K.ex.y, K.ey.y) ? -Widen(mA, mB, iA, iB, rA, rB).Solve22(C)
                                                                             : -K.Solve(C);
        cA -= mA * impulse;
        aA -= iA * p2Cross(rA, impulse);
        cB += mB * impulse;
        aB += iB * p2Cross(rB, impulse);
    }
    data.positions[m_a.index].c = cA;
    data.positions[m_a.index].a = aA;
    data.positions[m_b.index].c = cB;
    data.positions[m_b.index].a = aB;
    return positionError <= p2LinearSlop && angularError <= p2AngularSlop;
}

void p2RevoluteJoint::Dump() {
    DumpHead("p2RevoluteJointDef");
    // The conversion is %.15le; the f after it is plain text, so 1 prints as the float literal
    // 1.000000000000000e+00f.
    p2Log("  jd.localAnchorA.Set(%.15lef, %.15lef);\n", (double)m_localAnchorA.x, (double)m_localAnchorA.y);
    p2Log("  jd.localAnchorB.Set(%.15lef, %.15lef);\n", (double)m_localAnchorB.x, (double)m_localAnchorB.y);
    p2Log("  jd.referenceAngle = %.15lef;\n", (double)m_referenceAngle);
    p2Log("  jd.enableLimit = bool(%d);\n", (int)m_enableLimit);
    p2Log("  jd.lowerAngle = %.15lef;\n", (double)m_lowerAngle);
    p2Log("  jd.upperAngle = %.15lef;\n", (double)m_upperAngle);
    p2Log("  jd.enableMotor = bool(%d);\n", (int)m_enableMotor);
    p2Log("  jd.motorSpeed = %.15lef;\n", (double)m_motorSpeed);
    p2Log("  jd.maxMotorTorque = %.15lef;\n", (double)m_maxMotorTorque);
    DumpTail();
}
