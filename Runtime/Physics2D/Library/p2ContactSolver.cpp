/*
 * Solves the contacts of one island by impulses, first on the velocities of its bodies and then on
 * their positions. The constructor gathers what the passes need into two parallel arrays, one for
 * each kind of constraint, with bodies named by their place in the island's shared position and
 * velocity arrays. PrepareVelocityConstraints must run next, before WarmStart and the repeated
 * velocity passes, because it fills in the normals, arms and effective masses. StoreImpulses then
 * hands the totals back to the manifolds, where the next solver's constructor finds them. The
 * position passes need only the constructor's data and the current positions.
 */
#include "Runtime/Physics2D/Library/p2ContactSolver.h"

#include "Runtime/Physics2D/Library/p2Body.h"
#include "Runtime/Physics2D/Library/p2Contact.h"
#include "Runtime/Physics2D/Library/p2Fixture.h"
#include "Runtime/Physics2D/Library/p2Prefetch.h"
#include "Runtime/Physics2D/Library/p2SolverTuning.h"
#include "Runtime/Physics2D/Library/p2StackAllocator.h"

// The geometry stays in body-local coordinates, so that each position pass can work out the
// overlap afresh as the bodies move. The point count is this constraint's own: it stays at the
// manifold's count when PrepareVelocityConstraints lowers the one of the velocity constraint.
struct p2ContactPositionConstraint {
    p2Vec2 localPoints[p2MaxManifoldPoints];
    p2Vec2 localNormal;
    p2Vec2 localPoint;
    int32_t indexA;
    int32_t indexB;
    float invMassA, invMassB;
    p2Vec2 localCenterA, localCenterB;
    float invIA, invIB;
    int32_t type;
    float radiusA, radiusB;
    int32_t pointCount;
};

namespace { namespace ORVEX_FILE_ID {

constexpr float kMaxConditionNumber = 1000.0f;
// How far ahead the walks of the island's contacts fetch them: an island's contacts lie apart in memory.
constexpr int32_t kContactsAhead = 8;

// Asks for nothing once the index ahead would pass the end: of 10 contacts, only the steps at 0
// and 1 fetch ahead.
__attribute__((always_inline)) inline void PrefetchManifoldAhead(p2Contact* const* contacts, int32_t index,
                                                                 int32_t count) {
    if (index + kContactsAhead < count)
        p2PrefetchObject(contacts[index + kContactsAhead]->GetManifold());
}

// One contact point in world space at the transforms given. The normal has to lead from A to B, as
// SolvePositions moves A against it and B along it. A negative separation is an overlap.
struct p2PositionSolverManifold {
    p2Vec2 normal;
    p2Vec2 point;
    float separation;

    // Circles have a single point, so the index counts only for the face cases.
    void Initialize(const p2ContactPositionConstraint* pc, const p2Transform& xfA, const p2Transform& xfB,
                    int32_t index) {
        switch (pc->type) {
            case p2ManifoldCircles: {
                p2Vec2 pointA = p2Mul(xfA, pc->localPoint);
                p2Vec2 pointB = p2Mul(xfB, pc->localPoints[0]);
                normal = pointB - pointA;
                normal.Normalize();
                point = 0.5f * (pointA + pointB);
                // The distance of the centres less both radii: centres 1.5 apart with radii of 1
                // and 1 give -0.5.
                separation = p2Dot(pointB - pointA, normal) - pc->radiusA - pc->radiusB;
                break;
            }
            // The plane belongs to A and the clipped points to B, so each goes through its own
            // body's transform. The face B case swaps these roles.
            case p2ManifoldFaceA: {
                normal = p2Mul(xfA.q, pc->localNormal);
                p2Vec2 planePoint = p2Mul(xfA, pc->localPoint);
                p2Vec2 clipPoint = p2Mul(xfB, pc->localPoints[index]);
                separation = p2Dot(clipPoint - planePoint, normal) - pc->radiusA - pc->radiusB;
                point = clipPoint;
                break;
            }
            case p2ManifoldFaceB: {
                normal = p2Mul(xfB.q, pc->localNormal);
                p2Vec2 planePoint = p2Mul(xfB, pc->localPoint);
                p2Vec2 clipPoint = p2Mul(xfA, pc->localPoints[index]);
                separation = p2Dot(clipPoint - planePoint, normal) - pc->radiusA - pc->radiusB;
                point = clipPoint;
                // Turned round only after the separation was measured along B's own face normal.
                // Turning it earlier would flip the sign of that distance.
                normal = -normal;
                break;
            }
            // A zero normal makes every impulse along it zero, so a manifold of another type moves
            // nothing.
            default:
                normal.SetZero();
                point.SetZero();
                separation = 0.0f;
                break;
        }
    }
};

}} // namespace

// The bodies must already have their island indices, and the manifolds must be current, since both
// are copied here. The position, velocity and contact arrays stay the caller's and must outlive
// the solver.
p2ContactSolver::p2ContactSolver(p2ContactSolverDef* def) {
    using namespace ORVEX_FILE_ID;
    m_step = def->step;
    m_allocator = def->allocator;
    m_count = def->count;
    m_positionConstraints = (p2ContactPositionConstraint*)m_allocator->Allocate(
        (int32_t)((int64_t)m_count * (int64_t)sizeof(p2ContactPositionConstraint)));
    m_velocityConstraints = (p2ContactVelocityConstraint*)m_allocator->Allocate(
        (int32_t)((int64_t)m_count * (int64_t)sizeof(p2ContactVelocityConstraint)));
    m_positions = def->positions;
    m_velocities = def->velocities;
    m_contacts = def->contacts;

    for (int32_t i = 0; i < m_count; ++i) {
        // The contact itself two strides ahead, then what it reaches one stride ahead.
        p2PrefetchAhead(m_contacts, i, m_count, 2 * kContactsAhead);
        if (i + kContactsAhead < m_count)
            m_contacts[i + kContactsAhead]->PrefetchReach();
        p2Contact* contact = m_contacts[i];
        // An impact's island marks its contacts: unmarked here, where they are read anyway, and not in
        // a walk of their own after the solve has put them out of the cache.
        contact->m_flags &= ~p2Contact::e_islandFlag;
        p2Fixture* fixtureA = contact->m_fixtureA;
        p2Fixture* fixtureB = contact->m_fixtureB;
        float radiusA = fixtureA->GetShape()->m_radius;
        float radiusB = fixtureB->GetShape()->m_radius;
        p2Body* bodyA = fixtureA->GetBody();
        p2Body* bodyB = fixtureB->GetBody();
        p2Manifold* manifold = contact->GetManifold();
        int32_t pointCount = manifold->pointCount;

        p2ContactVelocityConstraint* vc = m_velocityConstraints + i;
        vc->friction = contact->m_friction;
        vc->restitution = contact->m_restitution;
        vc->tangentSpeed = contact->m_tangentSpeed;
        // The place in m_positions and m_velocities. Two contacts that share a body thereby read
        // and write the same entry, which is how one contact's correction reaches the next.
        vc->indexA = bodyA->m_islandIndex;
        vc->indexB = bodyB->m_islandIndex;
        vc->invMassA = bodyA->m_invMass;
        vc->invMassB = bodyB->m_invMass;
        vc->invIA = bodyA->m_invI;
        vc->invIB = bodyB->m_invI;
        vc->contactIndex = i;
        vc->pointCount = pointCount;
        // The matrices are filled later, and only for two points that can be solved together.
        vc->K.SetZero();
        vc->normalMass.SetZero();
        vc->normal.SetZero();

        p2ContactPositionConstraint* pc = m_positionConstraints + i;
        pc->indexA = bodyA->m_islandIndex;
        pc->indexB = bodyB->m_islandIndex;
        pc->invMassA = bodyA->m_invMass;
        pc->invMassB = bodyB->m_invMass;
        pc->localCenterA = bodyA->m_sweep.localCenter;
        pc->localCenterB = bodyB->m_sweep.localCenter;
        pc->invIA = bodyA->m_invI;
        pc->invIB = bodyB->m_invI;
        pc->localNormal = manifold->localNormal;
        pc->localPoint = manifold->localPoint;
        pc->pointCount = pointCount;
        pc->radiusA = radiusA;
        pc->radiusB = radiusB;
        pc->type = manifold->type;

        for (int32_t j = 0; j < pointCount; ++j) {
            p2ManifoldPoint* cp = manifold->points + j;
            p2VelocityConstraintPoint* vcp = vc->points + j;
            // The last step's impulses are a good first guess. The ratio fits them to a changed
            // step length: a stored impulse of 4 with a ratio of 0.5 starts at 2.
            if (m_step.warmStarting) {
                vcp->normalImpulse = m_step.dtRatio * cp->normalImpulse;
                vcp->tangentImpulse = m_step.dtRatio * cp->tangentImpulse;
            } else {
                // The passes add to these totals and clamp them, so they need a defined start even
                // without a first guess.
                vcp->normalImpulse = 0.0f;
                vcp->tangentImpulse = 0.0f;
            }
            vcp->rA.SetZero();
            vcp->rB.SetZero();
            vcp->normalMass = 0.0f;
            vcp->tangentMass = 0.0f;
            vcp->velocityBias = 0.0f;
            pc->localPoints[j] = cp->localPoint;
        }
    }
}

// Freed in the reverse order of their allocation, as a stack allocator needs.
p2ContactSolver::~p2ContactSolver() {
    m_allocator->Free(m_velocityConstraints);
    m_allocator->Free(m_positionConstraints);
}

// Runs once, before any impulse is applied: the restitution below must see the velocities at which
// the bodies met, not those WarmStart leaves.
void p2ContactSolver::PrepareVelocityConstraints() {
    using namespace ORVEX_FILE_ID;
    const float velocityThreshold = p2GetSolverTuning().velocityThreshold;
    for (int32_t i = 0; i < m_count; ++i) {
        PrefetchManifoldAhead(m_contacts, i, m_count);
        p2ContactVelocityConstraint* vc = m_velocityConstraints + i;
        p2ContactPositionConstraint* pc = m_positionConstraints + i;
        float radiusA = pc->radiusA;
        float radiusB = pc->radiusB;
        p2Manifold* manifold = m_contacts[vc->contactIndex]->GetManifold();
        int32_t indexA = vc->indexA;
        int32_t indexB = vc->indexB;
        float mA = vc->invMassA, mB = vc->invMassB;
        float iA = vc->invIA, iB = vc->invIB;
        p2Vec2 localCenterA = pc->localCenterA;
        p2Vec2 localCenterB = pc->localCenterB;

        p2Vec2 cA = m_positions[indexA].c;
        float aA = m_positions[indexA].a;
        p2Vec2 vA = m_velocities[indexA].v;
        float wA = m_velocities[indexA].w;
        p2Vec2 cB = m_positions[indexB].c;
        float aB = m_positions[indexB].a;
        p2Vec2 vB = m_velocities[indexB].v;
        float wB = m_velocities[indexB].w;

        p2Transform xfA, xfB;
        xfA.q.Set(aA);
        xfB.q.Set(aB);
        // The island's positions are centres of mass, while a transform needs the body's origin.
        // With the centre at (5, 0), a local centre of (1, 0) and no rotation, the origin is (4,
        // 0).
        xfA.p = cA - p2Mul(xfA.q, localCenterA);
        xfB.p = cB - p2Mul(xfB.q, localCenterB);

        p2WorldManifold worldManifold;
        worldManifold.Initialize(manifold, xfA, radiusA, xfB, radiusB);
        vc->normal = worldManifold.normal;

        int32_t pointCount = vc->pointCount;
        for (int32_t j = 0; j < pointCount; ++j) {
            p2VelocityConstraintPoint* vcp = vc->points + j;
            // Arms run from the centre of mass, about which the angular velocities and inverse
            // inertias are taken.
            vcp->rA = worldManifold.points[j] - cA;
            vcp->rB = worldManifold.points[j] - cB;

            float rnA = p2Cross(vcp->rA, vc->normal);
            float rnB = p2Cross(vcp->rB, vc->normal);
            // How much the relative normal speed changes per unit of impulse. Two bodies of
            // inverse mass 1 hit without leverage give 2, hence an effective mass of 0.5. When
            // neither body can move the sum is 0, and the guard turns that into no impulse instead
            // of a division by zero.
            float kNormal = mA + mB + iA * rnA * rnA + iB * rnB * rnB;
            vcp->normalMass = kNormal > 0.0f ? 1.0f / kNormal : 0.0f;

            // WarmStart and SolveVelocityConstraints derive the tangent from the normal in the
            // same way. All three must agree, or a stored tangent impulse would push in another
            // direction.
            p2Vec2 tangent = p2Cross(vc->normal, 1.0f);
            float rtA = p2Cross(vcp->rA, tangent);
            float rtB = p2Cross(vcp->rB, tangent);
            float kTangent = mA + mB + iA * rtA * rtA + iB * rtB * rtB;
            vcp->tangentMass = kTangent > 0.0f ? 1.0f / kTangent : 0.0f;

            // A negative relative speed means approach. At -10 with a restitution of 0.5 the bias
            // is 5, the separating speed the solver then aims for. Approaches slower than the
            // threshold get no bounce, which lets resting contacts settle.
            vcp->velocityBias = 0.0f;
            float vRel = p2Dot(vc->normal, vB + p2Cross(wB, vcp->rB) - vA - p2Cross(wA, vcp->rA));
            if (vRel < -velocityThreshold)
                vcp->velocityBias = -vc->restitution * vRel;
        }

        // An impulse at one point also changes the normal speed at the other, by k12 per unit. The
        // block solver needs this coupling as a matrix.
        if (vc->pointCount == 2) {
            p2VelocityConstraintPoint* vcp1 = vc->points + 0;
            p2VelocityConstraintPoint* vcp2 = vc->points + 1;
            float rn1A = p2Cross(vcp1->rA, vc->normal);
            float rn1B = p2Cross(vcp1->rB, vc->normal);
            float rn2A = p2Cross(vcp2->rA, vc->normal);
            float rn2B = p2Cross(vcp2->rB, vc->normal);
            float k11 = mA + mB + iA * rn1A * rn1A + iB * rn1B * rn1B;
            float k22 = mA + mB + iA * rn2A * rn2A + iB * rn2B * rn2B;
            float k12 = mA + mB + iA * rn1A * rn2A + iB * rn1B * rn2B;
            // Nearly coincident points make the determinant vanish and the inverse useless. With
            // k11 = k22 = 2 and k12 = 1.999 the determinant is about 0.004, so 4 is compared with
            // 3.999 and the pair is refused. With k12 = 1 it is 3, and the pair is kept.
            if (k11 * k11 < ORVEX_FILE_ID::kMaxConditionNumber * (k11 * k22 - k12 * k12)) {
                vc->K.ex.Set(k11, k12);
                vc->K.ey.Set(k12, k22);
                vc->normalMass = vc->K.GetInverse();
            } else {
                // Ill-conditioned: solve as one point.
                vc->pointCount = 1;
            }
        }
    }
}

// Applies the starting impulses to the velocities, so that the totals in the constraints match
// what the bodies have received. The velocity passes rely on that, as they apply only differences
// from those totals. Without warm starting the totals are 0 and nothing changes.
void p2ContactSolver::WarmStart() {
    for (int32_t i = 0; i < m_count; ++i) {
        p2ContactVelocityConstraint* vc = m_velocityConstraints + i;
        int32_t indexA = vc->indexA;
        int32_t indexB = vc->indexB;
        float mA = vc->invMassA, iA = vc->invIA;
        float mB = vc->invMassB, iB = vc->invIB;
        p2Vec2 vA = m_velocities[indexA].v;
        float wA = m_velocities[indexA].w;
        p2Vec2 vB = m_velocities[indexB].v;
        float wB = m_velocities[indexB].w;
        p2Vec2 normal = vc->normal;
        p2Vec2 tangent = p2Cross(normal, 1.0f);
        for (int32_t j = 0; j < vc->pointCount; ++j) {
            p2VelocityConstraintPoint* vcp = vc->points + j;
            p2Vec2 P = vcp->normalImpulse * normal + vcp->tangentImpulse * tangent;
            // A receives the opposite of B's impulse, here and in the other passes, which keeps
            // the pair's momentum.
            wA -= iA * p2Cross(vcp->rA, P);
            vA -= mA * P;
            wB += iB * p2Cross(vcp->rB, P);
            vB += mB * P;
        }
        m_velocities[indexA].v = vA;
        m_velocities[indexA].w = wA;
        m_velocities[indexB].v = vB;
        m_velocities[indexB].w = wB;
    }
}

// One pass over the contacts, meant to be repeated. Each contact starts from the velocities the
// previous ones left, so a pass disturbs contacts already solved and the error shrinks over
// several. Limits apply to the accumulated impulse and not to the single change, so a later pass
// can take back what an earlier one gave too much.
void p2ContactSolver::SolveVelocityConstraints() {
    for (int32_t i = 0; i < m_count; ++i) {
        p2ContactVelocityConstraint* vc = m_velocityConstraints + i;
        int32_t indexA = vc->indexA;
        int32_t indexB = vc->indexB;
        float mA = vc->invMassA, iA = vc->invIA;
        float mB = vc->invMassB, iB = vc->invIB;
        int32_t pointCount = vc->pointCount;
        p2Vec2 vA = m_velocities[indexA].v;
        float wA = m_velocities[indexA].w;
        p2Vec2 vB = m_velocities[indexB].v;
        float wB = m_velocities[indexB].w;
        p2Vec2 normal = vc->normal;
        p2Vec2 tangent = p2Cross(normal, 1.0f);
        float friction = vc->friction;

        // Friction first: its bound uses the previous iteration's normal impulse.
        for (int32_t j = 0; j < pointCount; ++j) {
            p2VelocityConstraintPoint* vcp = vc->points + j;
            p2Vec2 dv = vB + p2Cross(wB, vcp->rB) - vA - p2Cross(wA, vcp->rA);
            // Friction works towards this surface speed instead of a standstill, as on a conveyor
            // belt.
            float vt = p2Dot(dv, tangent) - vc->tangentSpeed;
            float lambda = vcp->tangentMass * (-vt);
            // With friction 0.5 and a normal impulse of 4 the limit is 2. A total of 1.5 and a
            // wish for 1 more end at 2, so only 0.5 is applied.
            float maxFriction = friction * vcp->normalImpulse;
            float newImpulse = p2Clamp(vcp->tangentImpulse + lambda, -maxFriction, maxFriction);
            lambda = newImpulse - vcp->tangentImpulse;
            vcp->tangentImpulse = newImpulse;
            p2Vec2 P = lambda * tangent;
            vA -= mA * P;
            wA -= iA * p2Cross(vcp->rA, P);
            vB += mB * P;
            wB += iB * p2Cross(vcp->rB, P);
        }

        // A contact must come with one or two points, since any count but 1 takes the two-point
        // branch.
        if (pointCount == 1) {
            p2VelocityConstraintPoint* vcp = vc->points + 0;
            p2Vec2 dv = vB + p2Cross(wB, vcp->rB) - vA - p2Cross(wA, vcp->rA);
            float vn = p2Dot(dv, normal);
            float lambda = -vcp->normalMass * (vn - vcp->velocityBias);
            // The total may not pull the bodies together, but a single change may be negative:
            // from a total of 3, a change of -5 ends at 0 and applies -3.
            float newImpulse = p2MaxT(vcp->normalImpulse + lambda, 0.0f);
            lambda = newImpulse - vcp->normalImpulse;
            vcp->normalImpulse = newImpulse;
            p2Vec2 P = lambda * normal;
            vA -= mA * P;
            wA -= iA * p2Cross(vcp->rA, P);
            vB += mB * P;
            wB += iB * p2Cross(vcp->rB, P);
        } else {
            // Block solver: the two points' normal impulses together, as a small linear
            // complementarity problem tried case by case.
            p2VelocityConstraintPoint* cp1 = vc->points + 0;
            p2VelocityConstraintPoint* cp2 = vc->points + 1;
            // The totals so far. The unknown x below stands for the new totals, not for the
            // change.
            p2Vec2 a(cp1->normalImpulse, cp2->normalImpulse);
            p2Vec2 dv1 = vB + p2Cross(wB, cp1->rB) - vA - p2Cross(wA, cp1->rA);
            p2Vec2 dv2 = vB + p2Cross(wB, cp2->rB) - vA - p2Cross(wA, cp2->rA);
            float vn1 = p2Dot(dv1, normal);
            float vn2 = p2Dot(dv2, normal);
            p2Vec2 b(vn1 - cp1->velocityBias, vn2 - cp2->velocityBias);
            // Takes out the effect of the impulses already applied, so that K * x + b is the
            // normal speed, less its bias, under totals x. For each point, the impulse and that
            // speed must both be at least 0, and one of them must be 0.
            b -= p2Mul(vc->K, a);

            p2Vec2 x;
            bool found = false;
            // First case: both points push and both speeds come out at 0. A negative impulse would
            // mean pulling, so the next case is tried.
            x = -p2Mul(vc->normalMass, b);
            if (x.x >= 0.0f && x.y >= 0.0f) {
                found = true;
            } else {
                // Second case: only the first point pushes, and the second must not approach. With
                // k11 = k22 = 2, k12 = 1 and b = (-4, 1), the first case gives (3, -2) and fails.
                // Here x is (2, 0) and the second speed 1 * 2 + 1 = 3, which holds.
                x.Set(-cp1->normalMass * b.x, 0.0f);
                vn2 = vc->K.ex.y * x.x + b.y;
                if (x.x >= 0.0f && vn2 >= 0.0f) {
                    found = true;
                } else {
                    // Third case: the mirror of the second, with only the second point pushing.
                    x.Set(0.0f, -cp2->normalMass * b.y);
                    vn1 = vc->K.ey.x * x.y + b.x;
                    if (x.y >= 0.0f && vn1 >= 0.0f) {
                        found = true;
                    } else {
                        // Last case: neither point pushes, which holds when both already separate
                        // fast enough.
                        x.SetZero();
                        if (b.x >= 0.0f && b.y >= 0.0f)
                            found = true;
                    }
                }
            }
            // Rounding can make all four cases fail. The velocities and totals then stay as they
            // were, still matching each other, and the next pass tries again.
            if (found) {
                p2Vec2 d = x - a;
                p2Vec2 P1 = d.x * normal;
                p2Vec2 P2 = d.y * normal;
                vA -= mA * (P1 + P2);
                wA -= iA * (p2Cross(cp1->rA, P1) + p2Cross(cp2->rA, P2));
                vB += mB * (P1 + P2);
                wB += iB * (p2Cross(cp1->rB, P1) + p2Cross(cp2->rB, P2));
                cp1->normalImpulse = x.x;
                cp2->normalImpulse = x.y;
            }
        }

        // Written back before the next contact, which may share a body, reads them.
        m_velocities[indexA].v = vA;
        m_velocities[indexA].w = wA;
        m_velocities[indexB].v = vB;
        m_velocities[indexB].w = wB;
    }
}

// Belongs after the last velocity pass. It goes by the velocity constraint's count, so a point
// dropped in preparation is not written.
void p2ContactSolver::StoreImpulses() {
    using namespace ORVEX_FILE_ID;
    for (int32_t i = 0; i < m_count; ++i) {
        PrefetchManifoldAhead(m_contacts, i, m_count);
        p2ContactVelocityConstraint* vc = m_velocityConstraints + i;
        p2Manifold* manifold = m_contacts[vc->contactIndex]->GetManifold();
        for (int32_t j = 0; j < vc->pointCount; ++j) {
            manifold->points[j].normalImpulse = vc->points[j].normalImpulse;
            manifold->points[j].tangentImpulse = vc->points[j].tangentImpulse;
        }
    }
}

// One pass that pushes overlapping bodies apart by moving them directly, leaving velocities alone.
// Returns whether the deepest overlap met during the pass was within tolerance, so the caller can
// stop repeating it.
bool p2ContactSolver::SolvePositions(int32_t toiIndexA, int32_t toiIndexB, bool toi) {
    using namespace ORVEX_FILE_ID;
    const p2SolverTuning& tuning = p2GetSolverTuning();
    const float baumgarte = toi ? tuning.toiBaumgarte : tuning.baumgarte;
    const float maxCorrection = tuning.maxLinearCorrection;
    float minSeparation = 0.0f;

    for (int32_t i = 0; i < m_count; ++i) {
        p2ContactPositionConstraint* pc = m_positionConstraints + i;
        int32_t indexA = pc->indexA;
        int32_t indexB = pc->indexB;
        p2Vec2 localCenterA = pc->localCenterA;
        p2Vec2 localCenterB = pc->localCenterB;
        int32_t pointCount = pc->pointCount;

        // An inverse mass of 0 makes a body immovable. With toi set, only the two bodies named may
        // move, and the others act as fixed obstacles.
        float mA = 0.0f, iA = 0.0f, mB = 0.0f, iB = 0.0f;
        if (!toi || indexA == toiIndexA || indexA == toiIndexB) {
            mA = pc->invMassA;
            iA = pc->invIA;
        }
        if (!toi || indexB == toiIndexA || indexB == toiIndexB) {
            mB = pc->invMassB;
            iB = pc->invIB;
        }

        p2Vec2 cA = m_positions[indexA].c;
        float aA = m_positions[indexA].a;
        p2Vec2 cB = m_positions[indexB].c;
        float aB = m_positions[indexB].a;

        for (int32_t j = 0; j < pointCount; ++j) {
            // Rebuilt for each point, because correcting the previous point has moved and turned
            // the bodies.
            p2Transform xfA, xfB;
            xfA.q.Set(aA);
            xfB.q.Set(aB);
            xfA.p = cA - p2Mul(xfA.q, localCenterA);
            xfB.p = cB - p2Mul(xfB.q, localCenterB);

            p2PositionSolverManifold psm;
            psm.Initialize(pc, xfA, xfB, j);
            p2Vec2 normal = psm.normal;
            p2Vec2 point = psm.point;
            float separation = psm.separation;
            p2Vec2 rA = point - cA;
            p2Vec2 rB = point - cB;
            // Taken before this point's correction. As it starts at 0, gaps do not count.
            minSeparation = p2MinT(minSeparation, separation);

            // Removes only part of the overlap beyond the slop, and never more than the limit, to
            // avoid overshooting. With a factor of 0.2 and a slop of 0.005, a separation of -0.105
            // gives -0.02. One of -0.003 would give a positive value and is clamped to 0, so
            // bodies are not drawn together.
            float C = p2Clamp(baumgarte * (separation + p2LinearSlop), -maxCorrection, 0.0f);
            float rnA = p2Cross(rA, normal);
            float rnB = p2Cross(rB, normal);
            float K = mA + mB + iA * rnA * rnA + iB * rnB * rnB;
            // The same effective mass as for velocities, but the result is a displacement: C =
            // -0.02 with K = 2 gives 0.01, which moves two bodies of inverse mass 1 apart by 0.01
            // each.
            float impulse = K > 0.0f ? -C / K : 0.0f;
            p2Vec2 P = impulse * normal;
            cA -= mA * P;
            aA -= iA * p2Cross(rA, P);
            cB += mB * P;
            aB += iB * p2Cross(rB, P);
        }

        m_positions[indexA].c = cA;
        m_positions[indexA].a = aA;
        m_positions[indexB].c = cB;
        m_positions[indexB].a = aB;
    }
    // The correction stops at one slop of overlap, so asking for 0 would never succeed. With a
    // slop of 0.005 the bounds are -0.015, or -0.0075 for the stricter toi pass.
    return minSeparation >= (toi ? -1.5f : -3.0f) * p2LinearSlop;
}

bool p2ContactSolver::SolvePositionConstraints() {
    // The indices are not looked at when toi is false, so every body may move.
    return SolvePositions(-1, -1, false);
}

// The indices are places in the island, like those in the constraints.
bool p2ContactSolver::SolveTOIPositionConstraints(int32_t toiIndexA, int32_t toiIndexB) {
    return SolvePositions(toiIndexA, toiIndexB, true);
}
