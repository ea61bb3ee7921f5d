/*
 * Solves a slider as up to three coupled rows: offset across the axis, relative angle and, while a
 * limit is active, translation along the axis; the motor is solved apart from them.
 * PrepareVelocitySolve caches body data, geometry and limit state and replays the stored impulses.
 * SolveVelocity reuses those values and adds to the impulses. SolvePosition rebuilds the geometry
 * from the current positions but still reads the cached body data, so it too depends on the
 * prepare step. Where the float matrix has lost its digits, both solvers rebuild it in double.
 */
#include "Runtime/Physics2D/Library/p2PrismaticJoint.h"

#include "Runtime/Physics2D/Library/p2Body.h"
#include "Runtime/Physics2D/Library/p2SolverTuning.h"

namespace { namespace ORVEX_FILE_ID {

// Returned by value, so the position solve can work out fresh geometry without overwriting what
// the velocity solve saved in the joint.
struct PrismaticGeometry {
    p2Vec2 rA, rB, d, axis, perp;
    float a1, a2, s1, s2;
    p2Mat33 K;
};

// Axis, perpendicular, lever terms and the constraint matrix at the given positions.
PrismaticGeometry ComputeGeometry(const p2PrismaticJoint& j, const p2Vec2& cA, float aA, const p2Vec2& cB,
                                  float aB) {
    PrismaticGeometry g;
    p2Rotation qA(aA), qB(aB);
    // The body caches must be filled already: the mass centres here and the inverse masses below
    // come from them.
    g.rA = p2Mul(qA, j.m_localAnchorA - j.m_a.localCenter);
    g.rB = p2Mul(qB, j.m_localAnchorB - j.m_b.localCenter);
    // Runs from anchor A to anchor B; its part along the axis is the joint's translation.
    g.d = (cB + g.rB) - (cA + g.rA);
    g.axis = p2Mul(qA, j.m_localXAxisA);
    g.perp = p2Mul(qA, j.m_localYAxisA);
    // The lever on body A reaches from its mass centre to anchor B, not to its own anchor, because
    // the axis turns with A while the force acts where B sits. It therefore grows as B slides
    // away.
    g.a1 = p2Cross(g.d + g.rA, g.axis);
    g.a2 = p2Cross(g.rB, g.axis);
    g.s1 = p2Cross(g.d + g.rA, g.perp);
    g.s2 = p2Cross(g.rB, g.perp);

    float mA = j.m_a.invMass, mB = j.m_b.invMass;
    float iA = j.m_a.invI, iB = j.m_b.invI;
    // Rows and columns are ordered perpendicular, angular, axial, the same order as in m_impulse.
    // The matrix is symmetric, so six terms fill it.
    float k11 = mA + mB + iA * g.s1 * g.s1 + iB * g.s2 * g.s2;
    float k12 = iA * g.s1 + iB * g.s2;
    float k13 = iA * g.s1 * g.a1 + iB * g.s2 * g.a2;
    // When both inverse inertias are zero, k12 and k23 are zero as well, so the replacement value
    // only keeps the matrix invertible and does not affect the other rows.
    float k22 = iA + iB;
    if (k22 == 0.0f)
        k22 = 1.0f; // bodies that cannot rotate
    float k23 = iA * g.a1 + iB * g.a2;
    float k33 = mA + mB + iA * g.a1 * g.a1 + iB * g.a2 * g.a2;
    g.K.ex.Set(k11, k12, k13);
    g.K.ey.Set(k12, k22, k23);
    g.K.ez.Set(k13, k23, k33);
    return g;
}

// The constraint matrix again in double from the same terms. A body slid far along its axis has a
// lever s1 so long that k11 = mA + iA s1^2 keeps nothing of mA in float, and k11 k22 - k12^2 cancels
// to rounding: the float solve gives impulses of no sense, and the body leaves its axis.
p2WideSym33 Widen(float mA, float mB, float iA, float iB, float s1, float s2, float a1, float a2) {
    // The casts come before the sums, or the digits would be gone already. With mA = 1, iA = 1, s1
    // = 10000 and a fixed body B, k11 is 100000001 and the 2 x 2 determinant is 1; float rounds
    // k11 to 100000000 and the determinant to 0.
    const double m = double(mA) + double(mB);
    p2WideSym33 k;
    k.k11 = m + double(iA) * s1 * s1 + double(iB) * s2 * s2;
    k.k12 = double(iA) * s1 + double(iB) * s2;
    k.k13 = double(iA) * s1 * a1 + double(iB) * s2 * a2;
    k.k22 = double(iA) + double(iB);
    if (k.k22 == 0.0)
        k.k22 = 1.0;
    k.k23 = double(iA) * a1 + double(iB) * a2;
    k.k33 = m + double(iA) * a1 * a1 + double(iB) * a2 * a2;
    return k;
}

// Tests the perpendicular and angular block alone, yet the answer also decides how the three-row
// system is solved.
bool LosesFloatDigits22(const p2Mat33& K) { return p2LosesFloatDigits22(K.ex.x, K.ey.x, K.ex.y, K.ey.y); }

// An impulse (perpendicular, angular, axial) as the push on the bodies and the turn about each.
struct SliderImpulse {
    // Body B receives P and LB with a plus sign, body A receives P and LA with a minus sign, each
    // scaled by its own inverse mass or inertia.
    p2Vec2 P;
    float LA, LB;
};

// From a block that lost its digits the perpendicular and angular parts are huge and of opposite
// sense, and each body's turn, their sum, is what is left of them: summed in float it is rounding
// alone, and a heavy body that cannot be turned cheaply was spun off its axis. Summed in double.
SliderImpulse Applied(const p2WideVec3& x, const p2Vec2& perp, const p2Vec2& axis, float s1, float s2, float a1, float a2) {
    SliderImpulse out;
    out.P = p2Vec2(float(x.x * perp.x + x.z * axis.x), float(x.x * perp.y + x.z * axis.y));
    out.LA = float(x.x * s1 + x.y + x.z * a1);
    out.LB = float(x.x * s2 + x.y + x.z * a2);
    return out;
}

// The same in float, for a block that keeps its digits.
SliderImpulse Applied(const p2Vec3& x, const p2Vec2& perp, const p2Vec2& axis, float s1, float s2, float a1, float a2) {
    return SliderImpulse{x.x * perp + x.z * axis, x.x * s1 + x.y + x.z * a1, x.x * s2 + x.y + x.z * a2};
}

}} // namespace

p2PrismaticJoint::p2PrismaticJoint(const p2PrismaticJointDef* def) : p2Joint(def) {
    m_localAnchorA = def->localAnchorA;
    m_localAnchorB = def->localAnchorB;
    m_localXAxisA = def->localAxisA;
    // Unit length makes a projection onto the axis a distance, so the limits can be compared with
    // it directly.
    m_localXAxisA.Normalize();
    // The axis turned a quarter turn counter-clockwise: (1, 0) gives (0, 1).
    m_localYAxisA = p2Cross(1.0f, m_localXAxisA);
    m_referenceAngle = def->referenceAngle;
    // The impulses start at zero, so the first warm start adds nothing.
    m_impulse.SetZero();
    m_motorMass = 0.0f;
    m_motorImpulse = 0.0f;
    m_lowerTranslation = def->lowerTranslation;
    m_upperTranslation = def->upperTranslation;
    m_maxMotorForce = def->maxMotorForce;
    m_motorSpeed = def->motorSpeed;
    m_enableLimit = def->enableLimit;
    m_enableMotor = def->enableMotor;
    m_limitState = e_inactiveLimit;
    m_axis.SetZero();
    m_perp.SetZero();
}

p2Vec2 p2PrismaticJoint::WorldAnchorA() const {
    return m_bodyA->GetWorldPoint(m_localAnchorA);
}

p2Vec2 p2PrismaticJoint::WorldAnchorB() const {
    return m_bodyB->GetWorldPoint(m_localAnchorB);
}

// Uses the bodies' transforms rather than m_axis, which is zero until the first prepare step. The
// result is positive when anchor B lies ahead of anchor A along the axis.
float p2PrismaticJoint::GetJointTranslation() const {
    p2Vec2 pA = m_bodyA->GetWorldPoint(m_localAnchorA);
    p2Vec2 pB = m_bodyB->GetWorldPoint(m_localAnchorB);
    p2Vec2 axis = p2Mul(m_bodyA->m_xf.q, m_localXAxisA);
    return p2Dot(pB - pA, axis);
}

void p2PrismaticJoint::PrepareVelocitySolve(const p2SolverContext& data) {
    using namespace ORVEX_FILE_ID;
    // Both caches come first, since ComputeGeometry and the array indices below read them.
    m_a.Cache(m_bodyA);
    m_b.Cache(m_bodyB);
    p2Vec2 cA = data.positions[m_a.index].c;
    float aA = data.positions[m_a.index].a;
    p2Vec2 vA = data.velocities[m_a.index].v;
    float wA = data.velocities[m_a.index].w;
    p2Vec2 cB = data.positions[m_b.index].c;
    float aB = data.positions[m_b.index].a;
    p2Vec2 vB = data.velocities[m_b.index].v;
    float wB = data.velocities[m_b.index].w;
    float mA = m_a.invMass, mB = m_b.invMass;
    float iA = m_a.invI, iB = m_b.invI;

    PrismaticGeometry g = ComputeGeometry(*this, cA, aA, cB, aB);
    m_axis = g.axis;
    m_perp = g.perp;
    m_a1 = g.a1;
    m_a2 = g.a2;
    m_s1 = g.s1;
    m_s2 = g.s2;
    m_K = g.K;
    // The same sum as k33, then inverted. It stays 0 when neither body can respond along the axis,
    // and the motor then produces no impulse instead of dividing by zero.
    m_motorMass = mA + mB + iA * m_a1 * m_a1 + iB * m_a2 * m_a2;
    if (m_motorMass > 0.0f)
        m_motorMass = 1.0f / m_motorMass;

    if (m_enableLimit) {
        float translation = p2Dot(m_axis, g.d);
        // Limits this close together act as a lock: the axial impulse may take either sign and the
        // motor is skipped.
        if (std::fabs(m_upperTranslation - m_lowerTranslation) < 2.0f * p2LinearSlop) {
            m_limitState = e_equalLimits;
        } else if (translation <= m_lowerTranslation) {
            // An impulse stored under another limit state may push the wrong way, so it is dropped
            // on arrival. While the joint rests on the same limit it is kept for the warm start.
            if (m_limitState != e_atLowerLimit)
                m_impulse.z = 0.0f;
            m_limitState = e_atLowerLimit;
        } else if (translation >= m_upperTranslation) {
            if (m_limitState != e_atUpperLimit)
                m_impulse.z = 0.0f;
            m_limitState = e_atUpperLimit;
        } else {
            m_limitState = e_inactiveLimit;
            m_impulse.z = 0.0f;
        }
    } else {
        m_limitState = e_inactiveLimit;
        m_impulse.z = 0.0f;
    }
    // A motor that was switched off must not have its last impulse replayed below.
    if (!m_enableMotor)
        m_motorImpulse = 0.0f;

    if (data.step.warmStarting) {
        // The totals are scaled before they are applied, so what is stored equals what the bodies
        // receive and the later clamps work on true totals.
        m_impulse *= data.step.dtRatio;
        m_motorImpulse *= data.step.dtRatio;
        // Limit and motor both push along the axis, so one sum serves for the force and both
        // turns.
        float axial = m_motorImpulse + m_impulse.z;
        p2Vec2 P = m_impulse.x * m_perp + axial * m_axis;
        float LA = m_impulse.x * m_s1 + m_impulse.y + axial * m_a1;
        float LB = m_impulse.x * m_s2 + m_impulse.y + axial * m_a2;
        vA -= mA * P;
        wA -= iA * LA;
        vB += mB * P;
        wB += iB * LB;
    } else {
        // The clamps in SolveVelocity act on running totals, which must not carry over impulses
        // that were not applied in this step.
        m_impulse.SetZero();
        m_motorImpulse = 0.0f;
    }
    data.velocities[m_a.index].v = vA;
    data.velocities[m_a.index].w = wA;
    data.velocities[m_b.index].v = vB;
    data.velocities[m_b.index].w = wB;
}

void p2PrismaticJoint::SolveVelocity(const p2SolverContext& data) {
    using namespace ORVEX_FILE_ID;
    p2Vec2 vA = data.velocities[m_a.index].v;
    float wA = data.velocities[m_a.index].w;
    p2Vec2 vB = data.velocities[m_b.index].v;
    float wB = data.velocities[m_b.index].w;
    float mA = m_a.invMass, mB = m_b.invMass;
    float iA = m_a.invI, iB = m_b.invI;

    // The motor goes first so that the constraint rows, solved after it, have the last word on the
    // velocities.
    if (m_enableMotor && m_limitState != e_equalLimits) {
        float Cdot = p2Dot(m_axis, vB - vA) + m_a2 * wB - m_a1 * wA;
        float impulse = m_motorMass * (m_motorSpeed - Cdot);
        float oldImpulse = m_motorImpulse;
        float maxImpulse = data.step.dt * m_maxMotorForce;
        // Clamps the running total, not the increment. With a maximum of 10, a total of 8 and a
        // new impulse of 5, the total becomes 10 and only 2 is applied.
        m_motorImpulse = p2Clamp(m_motorImpulse + impulse, -maxImpulse, maxImpulse);
        impulse = m_motorImpulse - oldImpulse;
        p2Vec2 P = impulse * m_axis;
        float LA = impulse * m_a1;
        float LB = impulse * m_a2;
        vA -= mA * P;
        wA -= iA * LA;
        vB += mB * P;
        wB += iB * LB;
    }

    // Taken after the motor has changed the velocities: drift speed across the axis, then relative
    // spin.
    p2Vec2 Cdot1(p2Dot(m_perp, vB - vA) + m_s2 * wB - m_s1 * wA, wB - wA);
    const bool wide = LosesFloatDigits22(m_K);
    // Built only for a block that lost its digits.
    const auto k = [&] { return Widen(mA, mB, iA, iB, m_s1, m_s2, m_a1, m_a2); };
    SliderImpulse applied;
    if (m_enableLimit && m_limitState != e_inactiveLimit) {
        float Cdot2 = p2Dot(m_axis, vB - vA) + m_a2 * wB - m_a1 * wA;
        p2Vec3 Cdot(Cdot1.x, Cdot1.y, Cdot2);
        p2Vec3 f1 = m_impulse;
        // A trial solve of all three rows. Its axial part may be cut by the clamp below, after
        // which the other two parts no longer fit and are solved again.
        p2Vec3 df = wide ? k().Solve33(-Cdot) : m_K.Solve33(-Cdot);
        m_impulse += df;
        // A lower limit can only push B forwards and an upper one only backwards. Equal limits
        // pass through unclamped.
        if (m_limitState == e_atLowerLimit)
            m_impulse.z = p2MaxT(m_impulse.z, 0.0f);
        else if (m_limitState == e_atUpperLimit)
            m_impulse.z = p2MinT(m_impulse.z, 0.0f);

        // Moves the axial change that was really allowed to the right-hand side. At a lower limit
        // with an old total of 2 and a trial change of -5, the total is clamped from -3 to 0, so
        // the change used here is -2.
        p2Vec2 b = -Cdot1 - (m_impulse.z - f1.z) * p2Vec2(m_K.ez.x, m_K.ez.y);
        if (wide) {
            const p2WideVec3 r = k().WideSolve22(b);
            m_impulse.x = float(r.x + f1.x);
            m_impulse.y = float(r.y + f1.y);
            // Passes the double increments on directly; taking them back from the float totals
            // would bring in the rounding this branch avoids.
            applied = Applied(p2WideVec3{r.x, r.y, double(m_impulse.z - f1.z)}, m_perp, m_axis, m_s1, m_s2, m_a1, m_a2);
        } else {
            // The solve yields an increment, so the earlier totals are added back. The difference
            // taken below is then what the bodies receive.
            p2Vec2 f2r = m_K.Solve22(b) + p2Vec2(f1.x, f1.y);
            m_impulse.x = f2r.x;
            m_impulse.y = f2r.y;
            df = m_impulse - f1;
            applied = Applied(df, m_perp, m_axis, m_s1, m_s2, m_a1, m_a2);
        }
    } else if (wide) {
        const p2WideVec3 df = k().WideSolve22(-Cdot1);
        m_impulse.x = float(m_impulse.x + df.x);
        m_impulse.y = float(m_impulse.y + df.y);
        applied = Applied(df, m_perp, m_axis, m_s1, m_s2, m_a1, m_a2);
    } else {
        // With no active limit there is no axial row, so the impulse has no part along the axis.
        p2Vec2 df = m_K.Solve22(-Cdot1);
        m_impulse.x += df.x;
        m_impulse.y += df.y;
        applied.P = df.x * m_perp;
        applied.LA = df.x * m_s1 + df.y;
        applied.LB = df.x * m_s2 + df.y;
    }
    vA -= mA * applied.P;
    wA -= iA * applied.LA;
    vB += mB * applied.P;
    wB += iB * applied.LB;
    data.velocities[m_a.index].v = vA;
    data.velocities[m_a.index].w = wA;
    data.velocities[m_b.index].v = vB;
    data.velocities[m_b.index].w = wB;
}

bool p2PrismaticJoint::SolvePosition(const p2SolverContext& data) {
    using namespace ORVEX_FILE_ID;
    p2Vec2 cA = data.positions[m_a.index].c;
    float aA = data.positions[m_a.index].a;
    p2Vec2 cB = data.positions[m_b.index].c;
    float aB = data.positions[m_b.index].a;
    float mA = m_a.invMass, mB = m_b.invMass;
    float iA = m_a.invI, iB = m_b.invI;

    // Rebuilt on each call, because this and other constraints may have moved the bodies since the
    // last one.
    PrismaticGeometry g = ComputeGeometry(*this, cA, aA, cB, aB);
    // The offset across the axis and the angle away from the reference angle; both are zero for a
    // well-aligned slider.
    p2Vec2 C1(p2Dot(g.perp, g.d), aB - aA - m_referenceAngle);
    float linearError = std::fabs(C1.x);
    float angularError = std::fabs(C1.y);

    bool active = false;
    float C2 = 0.0f;
    if (m_enableLimit) {
        // Bounds the axial correction of a single call, so a deep overshoot is worked off over
        // several calls.
        const float maxCorrection = p2GetSolverTuning().maxLinearCorrection;
        float translation = p2Dot(g.axis, g.d);
        if (std::fabs(m_upperTranslation - m_lowerTranslation) < 2.0f * p2LinearSlop) {
            // Locked at its limits, not at the origin of the axis.
            C2 = p2Clamp(translation - m_lowerTranslation, -maxCorrection, maxCorrection);
            linearError = p2MaxT(linearError, std::fabs(translation - m_lowerTranslation));
            active = true;
        } else if (translation <= m_lowerTranslation) {
            // Leaves one slop of overshoot uncorrected, so the joint keeps touching its limit.
            // With a slop of 0.005, a lower limit of 0 and a translation of -0.02, C2 is -0.015
            // while the reported error is the full 0.02.
            C2 = p2Clamp(translation - m_lowerTranslation + p2LinearSlop, -maxCorrection, 0.0f);
            linearError = p2MaxT(linearError, m_lowerTranslation - translation);
            active = true;
        } else if (translation >= m_upperTranslation) {
            // Mirrors the lower limit: the correction is zero or positive and again stops one slop
            // beyond the limit.
            C2 = p2Clamp(translation - m_upperTranslation - p2LinearSlop, 0.0f, maxCorrection);
            linearError = p2MaxT(linearError, translation - m_upperTranslation);
            active = true;
        }
    }

    // The errors are negated here, so the solves below take C as it is.
    const p2Vec3 C(-C1.x, -C1.y, -C2);
    SliderImpulse applied;
    if (LosesFloatDigits22(g.K)) {
        // Uses the levers just computed, not the saved m_s1 and its fellows, which belong to the
        // start of the step.
        const p2WideSym33 K = Widen(mA, mB, iA, iB, g.s1, g.s2, g.a1, g.a2);
        applied = Applied(active ? K.WideSolve33(C) : K.WideSolve22(p2Vec2(C.x, C.y)), g.perp, g.axis, g.s1, g.s2, g.a1, g.a2);
    } else {
        p2Vec3 impulse;
        if (active) {
            impulse = g.K.Solve33(C);
        } else {
            p2Vec2 impulse1 = g.K.Solve22(-C1);
            // A zero axial part lets both cases share one way of applying the impulse.
            impulse.Set(impulse1.x, impulse1.y, 0.0f);
        }
        applied = Applied(impulse, g.perp, g.axis, g.s1, g.s2, g.a1, g.a2);
    }

    const p2Vec2 P = applied.P;
    const float LA = applied.LA, LB = applied.LB;
    // Moves positions directly and leaves m_impulse alone, so this correction adds no velocity and
    // is not warm started.
    cA -= mA * P;
    aA -= iA * LA;
    cB += mB * P;
    aB += iB * LB;
    data.positions[m_a.index].c = cA;
    data.positions[m_a.index].a = aA;
    data.positions[m_b.index].c = cB;
    data.positions[m_b.index].a = aB;
    // The errors were measured before the correction, so true means that the joint was already
    // within tolerance on entry.
    return linearError <= p2LinearSlop && angularError <= p2AngularSlop;
}

void p2PrismaticJoint::Dump() {
    DumpHead("p2PrismaticJointDef");
    p2Log("  jd.localAnchorA.Set(%.15lef, %.15lef);\n", (double)m_localAnchorA.x, (double)m_localAnchorA.y);
    p2Log("  jd.localAnchorB.Set(%.15lef, %.15lef);\n", (double)m_localAnchorB.x, (double)m_localAnchorB.y);
    p2Log("  jd.localAxisA.Set(%.15lef, %.15lef);\n", (double)m_localXAxisA.x, (double)m_localXAxisA.y);
    p2Log("  jd.referenceAngle = %.15lef;\n", (double)m_referenceAngle);
    p2Log("  jd.enableLimit = bool(%d);\n", (int)m_enableLimit);
    p2Log("  jd.lowerTranslation = %.15lef;\n", (double)m_lowerTranslation);
    p2Log("  jd.upperTranslation = %.15lef;\n", (double)m_upperTranslation);
    p2Log("  jd.enableMotor = bool(%d);\n", (int)m_enableMotor);
    p2Log("  jd.motorSpeed = %.15lef;\n", (double)m_motorSpeed);
    p2Log("  jd.maxMotorForce = %.15lef;\n", (double)m_maxMotorForce);
    DumpTail();
}
