#include "Platform/PhysicsKit/Joint.h"

#include <algorithm>
#include <cmath>

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "Platform/PhysicsKit/Actor.h"
#include "Platform/PhysicsKit/BulletSupport.h"
#include "Platform/PhysicsKit/ImplicitSpring.h"
#include "Platform/PhysicsKit/Scene.h"

namespace PhysicsKit {
namespace { namespace ORVEX_FILE_ID {

constexpr float kPi = 3.14159265f;
// A full turn and a little, so that 360 degrees converted to radians passes.
constexpr float kTurnLimit = 2.0f * kPi + 1e-3f;
constexpr float kMaxMotorVelocity = 1e6f;

bool Finite(const Quaternionf& q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }
bool Number(const JointDrive& d) { return !std::isnan(d.spring) && !std::isnan(d.damping) && !std::isnan(d.forceLimit); }
bool Number(const SoftLimit& l) {
    return !std::isnan(l.value) && !std::isnan(l.restitution) && !std::isnan(l.spring) && !std::isnan(l.damping);
}
// A spring or damper of infinite strength pulls its bodies off the number line.
bool FiniteStrength(const JointSpring& s) { return std::isfinite(s.spring) && std::isfinite(s.damper); }
// A soft limit pulls with its spring and damper; a hard one uses neither.
bool FiniteStrength(const SoftLimit& l) { return std::isfinite(l.spring) && (l.spring <= 0.0f || std::isfinite(l.damping)); }

// Joint frame in the actor frame: x along the axis, y along the normal made orthogonal to it.
btMatrix3x3 FrameBasis(const Vector3f& axisIn, const Vector3f& normalIn) {
    btVector3 axis = ToBt(axisIn);
    axis = axis.length2() > 1e-12f ? axis.normalized() : btVector3(1, 0, 0);
    btVector3 normal = ToBt(normalIn);
    normal -= axis * axis.dot(normal);
    if (normal.length2() < 1e-12f) {
        btVector3 unused;
        btPlaneSpace1(axis, normal, unused);
    }
    normal.normalize();
    btVector3 third = axis.cross(normal);
    return btMatrix3x3(axis.x(), normal.x(), third.x(), axis.y(), normal.y(), third.y(), axis.z(), normal.z(), third.z());
}

// The body a joint end acts on (the scene's world anchor for the world or a static actor) and the
// joint frame in that body's frame.
btRigidBody& EndBody(const Actor* actor, SceneWorld& world) {
    return actor && actor->GetBody() ? *actor->GetBody() : world.worldAnchor;
}

btTransform EndFrame(const Actor* actor, const btTransform& actorFrame) {
    if (!actor) return actorFrame;
    if (!actor->GetBody()) return ToBt(actor->GetGlobalPose()) * actorFrame;
    return ToBt(actor->GetCMassLocalPose()).inverse() * actorFrame;
}

btTransform ActorFrame(const JointDesc& desc, int index, bool hingeAxisOnZ) {
    btMatrix3x3 basis = FrameBasis(desc.localAxis[index], desc.localNormal[index]);
    if (hingeAxisOnZ) {
        // The library's hinge turns about z: z = axis, x = normal, y = axis x normal.
        btVector3 axis = basis.getColumn(0), normal = basis.getColumn(1), third = axis.cross(normal);
        basis = btMatrix3x3(normal.x(), third.x(), axis.x(), normal.y(), third.y(), axis.y(), normal.z(), third.z(), axis.z());
    }
    return btTransform(basis, ToBt(desc.localAnchor[index]));
}

btVector3 WorldAnchor(const JointDesc& desc, int index) {
    const Actor* actor = desc.actors[index];
    btVector3 local = ToBt(desc.localAnchor[index]);
    return actor ? ToBt(actor->GetGlobalPose()) * local : local;
}

btVector3 WorldAxis(const JointDesc& desc) {
    const Actor* actor = desc.actors[0];
    btVector3 axis = ToBt(desc.localAxis[0]).normalized();
    return actor ? quatRotate(ToBt(actor->GetGlobalPose().rotation), axis) : axis;
}

btRigidBody* Simulated(const Actor* actor) {
    return actor && actor->GetBody() && !actor->IsKinematic() ? actor->GetBody() : nullptr;
}

float InverseMassAlong(btRigidBody* body, const btVector3& arm, const btVector3& n) {
    if (!body) return 0.0f;
    btVector3 rn = arm.cross(n);
    return body->getInvMass() + rn.dot(body->getInvInertiaTensorWorld() * rn);
}

// Inverse inertia of the relative turn of two bodies (either may be none).
btMatrix3x3 InverseInertiaOfTurn(btRigidBody* a, btRigidBody* b) {
    btMatrix3x3 sum(0, 0, 0, 0, 0, 0, 0, 0, 0);
    if (a) sum = sum + a->getInvInertiaTensorWorld();
    if (b) sum = sum + b->getInvInertiaTensorWorld();
    return sum;
}

// How fast gravity, which the solve adds over the step, moves the first end from the second along n.
float RelativeFall(const btRigidBody* a, const btRigidBody* b, const btVector3& n, float dt) {
    const btVector3 zero(0, 0, 0);
    return ((a ? a->getGravity() : zero) - (b ? b->getGravity() : zero)).dot(n) * dt;
}

btTransform WorldFrame(const JointDesc& desc, int index) {
    btTransform frame = ActorFrame(desc, index, false);
    const Actor* actor = desc.actors[index];
    return actor ? ToBt(actor->GetGlobalPose()) * frame : frame;
}

// Pulls anchor pa (of body a) back towards pb (of body b) by the spring when it lies `error` beyond
// a limit along the unit direction n. Answers the force used.
float PullBack(btRigidBody* a, btRigidBody* b, const btVector3& pa, const btVector3& pb, const btVector3& n, float error,
               const JointSpring& spring, float dt) {
    btVector3 ra = a ? pa - a->getCenterOfMassPosition() : btVector3(0, 0, 0);
    btVector3 rb = b ? pb - b->getCenterOfMassPosition() : btVector3(0, 0, 0);
    btVector3 va = a ? a->getVelocityInLocalPoint(ra) : btVector3(0, 0, 0);
    btVector3 vb = b ? b->getVelocityInLocalPoint(rb) : btVector3(0, 0, 0);
    float relative = (va - vb).dot(n);
    const float effective = InverseMassAlong(a, ra, n) + InverseMassAlong(b, rb, n);
    float force = ImplicitSpringForce(spring.spring, spring.damper, error, relative + RelativeFall(a, b, n, dt), effective, dt);
    if (a) a->applyForce(n * force, ra);
    if (b) b->applyForce(n * -force, rb);
    return std::fabs(force);
}

// Rotation vector (axis times angle, the shorter way) of a quaternion.
btVector3 RotationVector(btQuaternion q) {
    if (q.w() < 0.0f) q = -q;
    btVector3 axis(q.x(), q.y(), q.z());
    float sine = axis.length();
    if (sine < 1e-7f) return axis * 2.0f;
    return axis * (2.0f * std::atan2(sine, q.w()) / sine);
}

// A body moved back onto its joint also loses what it moves out at, relative to the other end: kept,
// a pull the joint could not hold (a second joint, say) added to that speed at each step while the
// body stayed in place, and the body flew off at the speed gathered once released. Along a locked
// axis all the relative motion goes, past a hard limit what widens it. The motion is taken by an
// impulse shared with the other end by their inverse masses (none for an end that cannot move: the
// world, a static or kinematic body), so the pair keeps its momentum and never gains energy.
struct LeavingRow {
    btVector3 n;
    bool whole;  // a locked axis: all the relative motion along n, else only what is outward
};

void StopLeaving(btRigidBody& body, const Actor* end, const btVector3& anchor, const btVector3& otherAnchor,
                 const LeavingRow& row, bool turning) {
    const btVector3 zero(0, 0, 0);
    const btRigidBody* other = end ? end->GetBody() : nullptr;
    btRigidBody* pushed = Simulated(end);
    const btVector3 arm = turning ? zero : anchor - body.getCenterOfMassPosition();
    const btVector3 otherArm = other && !turning ? otherAnchor - other->getCenterOfMassPosition() : zero;
    const btVector3 otherMotion = !other ? zero : turning ? other->getAngularVelocity() : other->getVelocityInLocalPoint(otherArm);
    const btVector3 motion = turning ? body.getAngularVelocity() : body.getVelocityInLocalPoint(arm);
    const float out = (motion - otherMotion).dot(row.n);
    const float inverse = turning ? row.n.dot(InverseInertiaOfTurn(&body, pushed) * row.n)
                                  : InverseMassAlong(&body, arm, row.n) + InverseMassAlong(pushed, otherArm, row.n);
    if ((out <= 0.0f && !row.whole) || out == 0.0f || inverse <= 0.0f) return;
    const btVector3 impulse = row.n * (out / inverse);
    if (turning) {
        body.applyTorqueImpulse(-impulse);
        if (pushed) pushed->applyTorqueImpulse(impulse);
    } else {
        body.applyImpulse(-impulse, arm);
        if (pushed) pushed->applyImpulse(impulse, otherArm);
    }
}

void SetAxisLimit(btGeneric6DofSpring2Constraint& c, int axis, Motion motion, float low, float high) {
    if (motion == kMotionLocked)
        c.setLimit(axis, 0.0f, 0.0f);
    else if (motion == kMotionLimited)
        c.setLimit(axis, low, high);
    else
        c.setLimit(axis, 1.0f, -1.0f);
}

void SetDrive(btGeneric6DofSpring2Constraint& c, int axis, const JointDrive& drive, float target, float velocity) {
    bool position = (drive.driveType & 1) != 0, speed = (drive.driveType & 2) != 0;
    c.enableSpring(axis, position);
    if (position) {
        c.setStiffness(axis, drive.spring);
        c.setDamping(axis, drive.damping);
        c.setEquilibriumPoint(axis, target);
    }
    c.enableMotor(axis, speed);
    if (speed) {
        c.setTargetVelocity(axis, velocity);
        c.setMaxMotorForce(axis, std::min(drive.forceLimit, 1e9f));
    }
}

// The library's six-degree joint with its linear rows made exact, and the locked linear axes and the
// hard spherical limit of the limited ones solved among them, all measured in the second frame. The
// library measures its linear axes in the first frame and shares the two levers of each row out by
// the bodies' masses: against the world (or any end that cannot move) the first body's lever stopped
// at its own anchor, short by the distance slid along a free axis, and a body turning while it slid
// was pushed harder at each step; its drive rows' axes turn with the first frame, so both levers
// reach the second anchor. Locked in the first frame and limited in the second, a turned body slid
// unbounded along the line its locked axes left it, which the limited axis no longer crossed.
struct SixDofConstraint : public btGeneric6DofSpring2Constraint {
    using btGeneric6DofSpring2Constraint::btGeneric6DofSpring2Constraint;

    // Each locked axis (of the second frame) holds the first anchor on the second's plane across it.
    bool locked[3] = {false, false, false};
    // The limited axes (of the second frame) bound the first anchor to a sphere, a disc or a segment
    // about the second. A hard limit is a row of the solve; a soft one the kit's own spring, which
    // pulls along the same row (ApplyLinearLimit).
    bool limited[3] = {false, false, false};
    bool hard = false;
    float limit = 0.0f;
    float restitution = 0.0f;

    // The limit's row when the first anchor lies beyond it: its direction, the two bodies' turning
    // parts and how far beyond it lies. The limited axes turn with the second body, so its turn
    // moves the offset along them too.
    struct LimitRow {
        btVector3 n, angularA, angularB;
        float error;
    };
    bool Beyond(LimitRow& row) const {
        const btTransform& frameA = getCalculatedTransformA();
        const btTransform& frameB = getCalculatedTransformB();
        const btVector3 between = frameA.getOrigin() - frameB.getOrigin();
        btVector3 offset(0, 0, 0);
        for (int i = 0; i < 3; ++i)
            if (limited[i]) offset += frameB.getBasis().getColumn(i) * frameB.getBasis().getColumn(i).dot(between);
        const float distance = offset.length();
        if (!(distance > limit && distance >= 1e-6f)) return false;
        row.n = offset / distance;
        row.error = distance - limit;
        row.angularA = (frameA.getOrigin() - getRigidBodyA().getCenterOfMassPosition()).cross(row.n);
        row.angularB = -(frameB.getOrigin() - getRigidBodyB().getCenterOfMassPosition()).cross(row.n);
        for (int i = 0; i < 3; ++i) {
            if (!limited[i]) continue;
            const btVector3 axis = frameB.getBasis().getColumn(i);
            row.angularB += axis.cross(row.n) * axis.dot(between) + axis.cross(between) * axis.dot(row.n);
        }
        return true;
    }
    // How fast the row's error grows, and its inverse mass.
    float Speed(const LimitRow& row) const {
        const btRigidBody& a = getRigidBodyA();
        const btRigidBody& b = getRigidBodyB();
        return (a.getLinearVelocity() - b.getLinearVelocity()).dot(row.n) + a.getAngularVelocity().dot(row.angularA) +
               b.getAngularVelocity().dot(row.angularB);
    }
    float InverseMass(const LimitRow& row) const {
        const btRigidBody& a = getRigidBodyA();
        const btRigidBody& b = getRigidBodyB();
        return a.getInvMass() + b.getInvMass() + row.angularA.dot(a.getInvInertiaTensorWorld() * row.angularA) +
               row.angularB.dot(b.getInvInertiaTensorWorld() * row.angularB);
    }

    void getInfo1(btConstraintInfo1* info) override {
        btGeneric6DofSpring2Constraint::getInfo1(info);
        info->m_numConstraintRows += int(locked[0]) + int(locked[1]) + int(locked[2]);
        LimitRow limitRow;
        if (hard && Beyond(limitRow)) ++info->m_numConstraintRows;
    }
    void getInfo2(btConstraintInfo2* info) override {
        btGeneric6DofSpring2Constraint::getInfo2(info);
        btConstraintInfo1 rows;
        btGeneric6DofSpring2Constraint::getInfo1(&rows);
        const btVector3 pivotB = getCalculatedTransformB().getOrigin();
        const btVector3 leverA = pivotB - getRigidBodyA().getCenterOfMassPosition();
        const btVector3 leverB = pivotB - getRigidBodyB().getCenterOfMassPosition();
        for (int row = 0; row < rows.m_numConstraintRows; ++row) {
            btScalar* linear = info->m_J1linearAxis + row * info->rowskip;
            const btVector3 axis(linear[0], linear[1], linear[2]);
            if (axis.isZero()) continue;
            SetAngular(info, row, leverA.cross(axis), -leverB.cross(axis));
        }
        int row = rows.m_numConstraintRows;
        // A locked axis turns with the second body, so its turn moves the first anchor's offset
        // along it too: both levers reach the first anchor.
        const btVector3 pivotA = getCalculatedTransformA().getOrigin();
        for (int i = 0; i < 3; ++i) {
            if (!locked[i]) continue;
            const btVector3 n = getCalculatedTransformB().getBasis().getColumn(i);
            SetLinear(info, row, n);
            SetAngular(info, row, (pivotA - getRigidBodyA().getCenterOfMassPosition()).cross(n),
                       -(pivotA - getRigidBodyB().getCenterOfMassPosition()).cross(n));
            info->m_constraintError[row * info->rowskip] = info->erp * info->fps * n.dot(pivotB - pivotA);
            info->m_lowerLimit[row * info->rowskip] = -SIMD_INFINITY;
            info->m_upperLimit[row * info->rowskip] = SIMD_INFINITY;
            ++row;
        }
        LimitRow limitRow;
        if (!hard || !Beyond(limitRow)) return;
        // Pushes only inwards: back by the restitution of the outward speed, and at least by the
        // share of the error the library's own limits correct.
        SetLinear(info, row, limitRow.n);
        SetAngular(info, row, limitRow.angularA, limitRow.angularB);
        const float correction = info->erp * info->fps * limitRow.error;
        info->m_constraintError[row * info->rowskip] = -std::max(std::max(Speed(limitRow), 0.0f) * restitution, correction);
        info->m_lowerLimit[row * info->rowskip] = -SIMD_INFINITY;
        info->m_upperLimit[row * info->rowskip] = 0.0f;
    }

private:
    static void SetLinear(btConstraintInfo2* info, int row, const btVector3& n) {
        for (int k = 0; k < 3; ++k) {
            info->m_J1linearAxis[row * info->rowskip + k] = n[k];
            if (info->m_J2linearAxis) info->m_J2linearAxis[row * info->rowskip + k] = -n[k];
        }
    }
    static void SetAngular(btConstraintInfo2* info, int row, const btVector3& angularA, const btVector3& angularB) {
        for (int k = 0; k < 3; ++k) {
            info->m_J1angularAxis[row * info->rowskip + k] = angularA[k];
            if (info->m_J2angularAxis) info->m_J2angularAxis[row * info->rowskip + k] = angularB[k];
        }
    }
};

// A distance joint in the solve, so that the library keeps its bodies from colliding as it does for
// the other joints, and each end of its range is a row of the solve: pushed back by an impulse each
// before the solve, apart from one another and from the contacts, a rope of them stretched under a
// heavy end by a link's length or more. The type is none of the library's own, which it reads only
// to draw and store constraints.
struct DistanceConstraint : public btTypedConstraint {
    DistanceConstraint(btRigidBody& a, btRigidBody& b, const btVector3& anchorA, const btVector3& anchorB, const DistanceJointDesc& desc)
        : btTypedConstraint(MAX_CONSTRAINT_TYPE, a, b), anchorA(anchorA), anchorB(anchorB), desc(desc) {}

    // Anchors in the bodies' frames.
    btVector3 anchorA, anchorB;
    const DistanceJointDesc& desc;

    // Without a spring the limits are hard, else the spring's to keep (ApplyDistance).
    bool Hard() const { return !((desc.flags & kDistanceSpringEnabled) && desc.spring.spring > 0.0f); }

    // One enabled end of the range: the direction out of the range at the first anchor, and how far
    // beyond it the anchors lie (negative: short of it).
    struct End {
        btVector3 n;
        float error;
    };
    int Ends(End (&ends)[2], btVector3& pa, btVector3& pb) const {
        pa = getRigidBodyA().getCenterOfMassTransform() * anchorA;
        pb = getRigidBodyB().getCenterOfMassTransform() * anchorB;
        const btVector3 delta = pa - pb;
        const float distance = delta.length();
        if (distance < 1e-6f) return 0;
        const btVector3 n = delta / distance;
        int count = 0;
        if (desc.flags & kDistanceMaxEnabled) ends[count++] = {n, distance - desc.maxDistance};
        if (desc.flags & kDistanceMinEnabled) ends[count++] = {-n, desc.minDistance - distance};
        return count;
    }
    // The soft limits' spring pulls from beyond the range only.
    bool Beyond(btVector3& n, btVector3& pa, btVector3& pb, float& error) const {
        End ends[2];
        const int count = Ends(ends, pa, pb);
        for (int i = 0; i < count; ++i)
            if (ends[i].error > 0.0f) {
                n = ends[i].n;
                error = ends[i].error;
                return true;
            }
        return false;
    }

    void getInfo1(btConstraintInfo1* info) override {
        End ends[2];
        btVector3 pa, pb;
        info->m_numConstraintRows = Hard() ? Ends(ends, pa, pb) : 0;
        info->nub = 6 - info->m_numConstraintRows;
    }
    void getInfo2(btConstraintInfo2* info) override {
        End ends[2];
        btVector3 pa, pb;
        const int count = Hard() ? Ends(ends, pa, pb) : 0;
        for (int row = 0; row < count; ++row) {
            const End& end = ends[row];
            const btVector3 angularA = (pa - getRigidBodyA().getCenterOfMassPosition()).cross(end.n);
            const btVector3 angularB = -(pb - getRigidBodyB().getCenterOfMassPosition()).cross(end.n);
            for (int k = 0; k < 3; ++k) {
                info->m_J1linearAxis[row * info->rowskip + k] = end.n[k];
                info->m_J1angularAxis[row * info->rowskip + k] = angularA[k];
                if (info->m_J2linearAxis) info->m_J2linearAxis[row * info->rowskip + k] = -end.n[k];
                if (info->m_J2angularAxis) info->m_J2angularAxis[row * info->rowskip + k] = angularB[k];
            }
            // Pushes only back into the range: beyond it by the share of the error the other limits
            // correct; short of it only what would cross the end within the step, so a taut rope
            // holds its load at rest instead of catching it at every other step.
            info->m_constraintError[row * info->rowskip] = end.error > 0.0f ? -info->erp * info->fps * end.error : -info->fps * end.error;
            info->m_lowerLimit[row * info->rowskip] = -SIMD_INFINITY;
            info->m_upperLimit[row * info->rowskip] = 0.0f;
        }
    }
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0.0f; }
};

// One angular axis of a six-degree joint (0 twist, 1 swing 1, 2 swing 2): its motion, its range
// and the limit of each end. A limit with a spring is soft: the kit's own pass keeps it.
struct AngularRange {
    Motion motion;
    float low, high;
    const SoftLimit* lowLimit;
    const SoftLimit* highLimit;
};

AngularRange AngularRangeOf(const SixDofJointDesc& d, int axis) {
    if (axis == 0) return {d.twistMotion, d.twistLimitLow.value, d.twistLimitHigh.value, &d.twistLimitLow, &d.twistLimitHigh};
    const SoftLimit& limit = axis == 1 ? d.swing1Limit : d.swing2Limit;
    return {axis == 1 ? d.swing1Motion : d.swing2Motion, -limit.value, limit.value, &limit, &limit};
}

bool Soft(const SoftLimit& limit) { return limit.spring > 0.0f; }

// What the library keeps of an angular axis: a soft end is left open to it (the kit's own pass,
// ApplyAngularLimits, keeps that end).
struct LibraryRange {
    Motion motion;
    float low, high;
};

LibraryRange OpenRangeOf(const SixDofJointDesc& d, int axis) {
    const AngularRange range = AngularRangeOf(d, axis);
    const bool softLow = Soft(*range.lowLimit), softHigh = Soft(*range.highLimit);
    return {range.motion == kMotionLimited && softLow && softHigh ? kMotionFree : range.motion, softLow ? -kPi : range.low,
            softHigh ? kPi : range.high};
}

constexpr float kQuarterTurn = kPi * 0.5f - 1e-3f;

// The library reads the turn as three angles, the middle one inside a quarter turn: a middle axis
// that turns past it folds the other two by half a turn, and locked or limited ones are then thrown
// back through that half turn at each step, and near it the three angles lose their axes. The
// middle is the first locked axis, else the first limited inside the quarter turn, else the first
// limited (its range cut to the quarter turn), swing 1 first. A swing 1 range without an end stays
// in the middle, where the cut gives it ends.
int MiddleAxisOf(const SixDofJointDesc& d) {
    auto holds = [&](int axis, int tier) {
        const LibraryRange range = OpenRangeOf(d, axis);
        const bool finite = std::isfinite(range.low) && std::isfinite(range.high);
        if (tier == 0) return range.motion == kMotionLocked || (axis == 1 && range.motion == kMotionLimited && !finite);
        return range.motion == kMotionLimited && finite && (tier == 2 || (range.low >= -kQuarterTurn && range.high <= kQuarterTurn));
    };
    for (int tier = 0; tier < 3; ++tier)
        for (int axis : {1, 2, 0})
            if (holds(axis, tier)) return axis;
    return 1;
}

// The library's order of the three angles that puts the axis in the middle.
RotateOrder OrderWithMiddle(int axis) { return axis == 0 ? RO_YXZ : axis == 2 ? RO_XZY : RO_XYZ; }

// What the library keeps of an angular axis, the middle one inside a quarter turn.
LibraryRange LibraryRangeOf(const SixDofJointDesc& d, int axis) {
    LibraryRange out = OpenRangeOf(d, axis);
    if (axis == MiddleAxisOf(d)) out.low = std::max(out.low, -kQuarterTurn), out.high = std::min(out.high, kQuarterTurn);
    return out;
}

}}  // namespace ::ORVEX_FILE_ID

bool JointDesc::IsValid() const {
    using namespace ORVEX_FILE_ID;
    if (actors[0] == actors[1]) return false;
    bool anyDynamic = (actors[0] && actors[0]->IsDynamic()) || (actors[1] && actors[1]->IsDynamic());
    if (!anyDynamic) return false;
    for (int i = 0; i < 2; ++i)
        if (!IsFinite(localAnchor[i]) || !IsFinite(localAxis[i]) || !IsFinite(localNormal[i])) return false;
    return maxForce > 0.0f && maxTorque > 0.0f && !std::isnan(maxForce) && !std::isnan(maxTorque);
}

bool RevoluteJointDesc::IsValid() const {
    if (!JointDesc::IsValid()) return false;
    // The library keeps a limit as a centre and a half range, so limits reach one turn either way.
    if ((flags & kRevoluteLimitEnabled) &&
        (!(low.value <= high.value) || low.value < -ORVEX_FILE_ID::kTurnLimit || high.value > ORVEX_FILE_ID::kTurnLimit))
        return false;
    if ((flags & kRevoluteSpringEnabled) && !(ORVEX_FILE_ID::FiniteStrength(spring) && std::isfinite(spring.target))) return false;
    return spring.spring >= 0.0f && spring.damper >= 0.0f && motor.maxForce >= 0.0f && !std::isnan(motor.velTarget);
}

bool DistanceJointDesc::IsValid() const {
    if (!JointDesc::IsValid()) return false;
    if (!(minDistance >= 0.0f) || !(maxDistance >= 0.0f)) return false;
    if ((flags & kDistanceMinEnabled) && (flags & kDistanceMaxEnabled) && minDistance > maxDistance) return false;
    // No body can be pushed out to a minimum without an end; a maximum without one never acts.
    if ((flags & kDistanceMinEnabled) && !std::isfinite(minDistance)) return false;
    if ((flags & kDistanceSpringEnabled) && !ORVEX_FILE_ID::FiniteStrength(spring)) return false;
    return spring.spring >= 0.0f && spring.damper >= 0.0f;
}

bool SixDofJointDesc::IsValid() const {
    using namespace ORVEX_FILE_ID;
    if (!JointDesc::IsValid()) return false;
    for (Motion m : {xMotion, yMotion, zMotion, twistMotion, swing1Motion, swing2Motion})
        if (m < kMotionLocked || m > kMotionFree) return false;
    if (!(projectionDistance >= 0.0f) || !(projectionAngle >= 0.0f)) return false;
    for (const JointDrive* d : {&xDrive, &yDrive, &zDrive, &swingDrive, &twistDrive, &slerpDrive})
        if (!Number(*d)) return false;
    for (const SoftLimit* l : {&linearLimit, &swing1Limit, &swing2Limit, &twistLimitLow, &twistLimitHigh})
        if (!Number(*l)) return false;
    // The library's limit of a range without an end makes its bodies no number.
    for (int axis = 0; axis < 3; ++axis) {
        const LibraryRange range = LibraryRangeOf(*this, axis);
        if (range.motion == kMotionLimited && !(std::isfinite(range.low) && std::isfinite(range.high))) return false;
        const AngularRange limits = AngularRangeOf(*this, axis);
        if (limits.motion == kMotionLimited && !(FiniteStrength(*limits.lowLimit) && FiniteStrength(*limits.highLimit))) return false;
    }
    const bool linearLimited = xMotion == kMotionLimited || yMotion == kMotionLimited || zMotion == kMotionLimited;
    if (linearLimited && !FiniteStrength(linearLimit)) return false;
    if (!IsFinite(drivePosition) || !Finite(driveOrientation) || !IsFinite(driveLinearVelocity) || !IsFinite(driveAngularVelocity))
        return false;
    return linearLimit.value >= 0.0f && twistLimitLow.value <= twistLimitHigh.value;
}

Joint::Joint(Scene& scene, const RevoluteJointDesc& desc) : m_Scene(scene), m_Type(kJointRevolute) {
    m_Revolute = desc;
    m_Common = desc;
    Build();
}

Joint::Joint(Scene& scene, const DistanceJointDesc& desc) : m_Scene(scene), m_Type(kJointDistance) {
    m_Distance = desc;
    m_Common = desc;
    Build();
}

Joint::Joint(Scene& scene, const SixDofJointDesc& desc) : m_Scene(scene), m_Type(kJointSixDof) {
    m_SixDof = desc;
    m_Common = desc;
    Build();
}

Joint::~Joint() { Destroy(); }

void Joint::Destroy() {
    if (m_Constraint) m_Scene.GetWorld().world.removeConstraint(m_Constraint.get());
    m_Constraint.reset();
    m_Feedback.reset();
}

void Joint::Build() {
    using namespace ORVEX_FILE_ID;
    Destroy();
    userData = m_Common.userData;
    const Actor* a = m_Common.actors[0];
    const Actor* b = m_Common.actors[1];
    btRigidBody& bodyA = EndBody(a, m_Scene.GetWorld());
    btRigidBody& bodyB = EndBody(b, m_Scene.GetWorld());
    if (m_Type == kJointRevolute) {
        btTransform frameA = EndFrame(a, ActorFrame(m_Common, 0, true));
        btTransform frameB = EndFrame(b, ActorFrame(m_Common, 1, true));
        auto hinge = std::make_unique<btHingeConstraint>(bodyA, bodyB, frameA, frameB);
        // The library's hinge limit has one bounce (its relaxation factor) for both ends.
        float bounce = std::clamp(std::max(m_Revolute.low.restitution, m_Revolute.high.restitution), 0.0f, 1.0f);
        if (m_Revolute.flags & kRevoluteLimitEnabled) hinge->setLimit(m_Revolute.low.value, m_Revolute.high.value, 0.9f, 0.3f, bounce);
        m_Constraint = std::move(hinge);
    } else if (m_Type == kJointSixDof) {
        btTransform frameA = EndFrame(a, ActorFrame(m_Common, 0, false));
        btTransform frameB = EndFrame(b, ActorFrame(m_Common, 1, false));
        auto six = std::make_unique<SixDofConstraint>(bodyA, bodyB, frameA, frameB, OrderWithMiddle(MiddleAxisOf(m_SixDof)));
        const SixDofJointDesc& d = m_SixDof;
        // Locked linear axes are rows of their own (SixDofConstraint); limited ones share one
        // spherical limit: a hard one among the rows, a soft one pulled by the kit's own spring
        // (ApplyLinearLimit). The library leaves all three free.
        const Motion linearMotions[3] = {d.xMotion, d.yMotion, d.zMotion};
        for (int i = 0; i < 3; ++i) {
            SetAxisLimit(*six, i, kMotionFree, 0.0f, 0.0f);
            six->locked[i] = linearMotions[i] == kMotionLocked;
            six->limited[i] = linearMotions[i] == kMotionLimited;
        }
        six->hard = !(d.linearLimit.spring > 0.0f);
        six->limit = d.linearLimit.value;
        // As the angular limits' bounce: more than all of the speed back would gain energy at each bounce.
        six->restitution = std::clamp(d.linearLimit.restitution, 0.0f, 1.0f);
        // The library folds each end into half a turn either way, and a range whose folded ends cross
        // is free: ends beyond half a turn are held there.
        for (int i = 0; i < 3; ++i) {
            const LibraryRange range = LibraryRangeOf(d, i);
            SetAxisLimit(*six, 3 + i, range.motion, std::clamp(range.low, -kPi, kPi), std::clamp(range.high, -kPi, kPi));
        }
        const float position[3] = {d.drivePosition.x, d.drivePosition.y, d.drivePosition.z};
        const float velocity[3] = {d.driveLinearVelocity.x, d.driveLinearVelocity.y, d.driveLinearVelocity.z};
        const JointDrive* linear[3] = {&d.xDrive, &d.yDrive, &d.zDrive};
        for (int i = 0; i < 3; ++i) SetDrive(*six, i, *linear[i], position[i], velocity[i]);
        // Twist and swing drives act per axis; the slerp drive replaces them (ApplySlerpDrive).
        btVector3 euler;
        btMatrix3x3(ToBt(d.driveOrientation)).getEulerZYX(euler[2], euler[1], euler[0]);
        const JointDrive none;
        bool slerp = (d.flags & kSixDofSlerpDrive) != 0;
        const JointDrive* angular[3] = {slerp ? &none : &d.twistDrive, slerp ? &none : &d.swingDrive, slerp ? &none : &d.swingDrive};
        const float spin[3] = {d.driveAngularVelocity.x, d.driveAngularVelocity.y, d.driveAngularVelocity.z};
        for (int i = 0; i < 3; ++i) SetDrive(*six, 3 + i, *angular[i], euler[i], spin[i]);
        const SoftLimit* angularLimits[3] = {&d.twistLimitLow, &d.swing1Limit, &d.swing2Limit};
        for (int i = 0; i < 3; ++i) six->setBounce(3 + i, std::clamp(angularLimits[i]->restitution, 0.0f, 1.0f));
        m_Constraint = std::move(six);
    } else {
        const btVector3 anchorA = EndFrame(a, btTransform(btMatrix3x3::getIdentity(), ToBt(m_Common.localAnchor[0]))).getOrigin();
        const btVector3 anchorB = EndFrame(b, btTransform(btMatrix3x3::getIdentity(), ToBt(m_Common.localAnchor[1]))).getOrigin();
        m_Constraint = std::make_unique<DistanceConstraint>(bodyA, bodyB, anchorA, anchorB, m_Distance);
    }
    if (m_Constraint) {
        m_Feedback = std::make_unique<btJointFeedback>();
        m_Constraint->setJointFeedback(m_Feedback.get());
        m_Constraint->enableFeedback(true);
        m_Scene.GetWorld().world.addConstraint(m_Constraint.get(), (m_Common.jointFlags & kJointCollisionEnabled) == 0);
    }
    for (Actor* actor : m_Common.actors)
        if (actor) actor->WakeUp();
}

bool Joint::SaveToDesc(RevoluteJointDesc& desc) const {
    if (m_Type != kJointRevolute) return false;
    desc = m_Revolute;
    static_cast<JointDesc&>(desc) = m_Common;
    return true;
}

bool Joint::SaveToDesc(DistanceJointDesc& desc) const {
    if (m_Type != kJointDistance) return false;
    desc = m_Distance;
    static_cast<JointDesc&>(desc) = m_Common;
    return true;
}

bool Joint::SaveToDesc(SixDofJointDesc& desc) const {
    if (m_Type != kJointSixDof) return false;
    desc = m_SixDof;
    static_cast<JointDesc&>(desc) = m_Common;
    return true;
}

bool Joint::LoadFromDesc(const RevoluteJointDesc& desc) {
    if (m_Type != kJointRevolute || !desc.IsValid()) return false;
    m_Revolute = desc;
    m_Common = desc;
    Build();
    return true;
}

bool Joint::LoadFromDesc(const DistanceJointDesc& desc) {
    if (m_Type != kJointDistance || !desc.IsValid()) return false;
    m_Distance = desc;
    m_Common = desc;
    Build();
    return true;
}

bool Joint::LoadFromDesc(const SixDofJointDesc& desc) {
    if (m_Type != kJointSixDof || !desc.IsValid()) return false;
    m_SixDof = desc;
    m_Common = desc;
    Build();
    return true;
}

void Joint::SetBreakable(float maxForce, float maxTorque) {
    if (maxForce > 0.0f) m_Common.maxForce = maxForce;
    if (maxTorque > 0.0f) m_Common.maxTorque = maxTorque;
}

float Joint::GetAngle() const {
    auto* hinge = m_Type == kJointRevolute ? static_cast<btHingeConstraint*>(m_Constraint.get()) : nullptr;
    return hinge ? hinge->getHingeAngle() : 0.0f;
}

float Joint::GetVelocity() const {
    using namespace ORVEX_FILE_ID;
    if (m_Type != kJointRevolute) return 0.0f;
    btVector3 axis = WorldAxis(m_Common);
    btVector3 wa = m_Common.actors[0] && m_Common.actors[0]->GetBody() ? m_Common.actors[0]->GetBody()->getAngularVelocity() : btVector3(0, 0, 0);
    btVector3 wb = m_Common.actors[1] && m_Common.actors[1]->GetBody() ? m_Common.actors[1]->GetBody()->getAngularVelocity() : btVector3(0, 0, 0);
    return (wa - wb).dot(axis);
}

void Joint::SetDriveOrientation(const Quaternionf& rotation) {
    if (m_Type != kJointSixDof || !ORVEX_FILE_ID::Finite(rotation)) return;
    m_SixDof.driveOrientation = rotation;
    Build();
}

void Joint::SetDrivePosition(const Vector3f& position) {
    if (m_Type != kJointSixDof || !IsFinite(position)) return;
    m_SixDof.drivePosition = position;
    Build();
}

void Joint::SetDriveLinearVelocity(const Vector3f& velocity) {
    if (m_Type != kJointSixDof || !IsFinite(velocity)) return;
    m_SixDof.driveLinearVelocity = velocity;
    Build();
}

void Joint::SetDriveAngularVelocity(const Vector3f& velocity) {
    if (m_Type != kJointSixDof || !IsFinite(velocity)) return;
    m_SixDof.driveAngularVelocity = velocity;
    Build();
}

void Joint::ApplyRevoluteSpring(float dt) {
    using namespace ORVEX_FILE_ID;
    auto* hinge = static_cast<btHingeConstraint*>(m_Constraint.get());
    if (m_Revolute.flags & kRevoluteMotorEnabled) {
        float velocity = std::clamp(m_Revolute.motor.velTarget, -kMaxMotorVelocity, kMaxMotorVelocity);
        // A free-spinning motor drives up to its target but never brakes a faster spin.
        float spin = GetVelocity();
        bool faster = velocity >= 0.0f ? spin > velocity : spin < velocity;
        hinge->enableAngularMotor(!(m_Revolute.motor.freeSpin && faster), velocity, m_Revolute.motor.maxForce * dt);
    } else {
        hinge->enableMotor(false);
    }
    if (!(m_Revolute.flags & kRevoluteSpringEnabled)) return;
    // The spring pulls the hinge angle towards its target, the damper against the relative spin. The
    // library's angle lives in one turn: a limited hinge reads it around the middle of its limits, so
    // that the limits' whole range is reached, and a free one pulls the shorter way round, so that a
    // target beyond half a turn is not chased round for ever, and its pull does not jump where the
    // angle wraps (which pushed a body turning that way on at each turn).
    const float angle = GetAngle(), target = m_Revolute.spring.target;
    float error = btNormalizeAngle(angle - target);
    if (m_Revolute.flags & kRevoluteLimitEnabled) {
        const float middle = 0.5f * (m_Revolute.low.value + m_Revolute.high.value);
        error = middle + btNormalizeAngle(angle - middle) - target;
    }
    btVector3 axis = WorldAxis(m_Common);
    btRigidBody* a = Simulated(m_Common.actors[0]);
    btRigidBody* b = Simulated(m_Common.actors[1]);
    const float inverse = axis.dot(InverseInertiaOfTurn(a, b) * axis);
    float torque = ImplicitSpringForce(m_Revolute.spring.spring, m_Revolute.spring.damper, error, GetVelocity(), inverse, dt);
    if (a) a->applyTorque(axis * torque);
    if (b) b->applyTorque(axis * -torque);
    m_OwnTorque = m_OwnTorque + FromBt(axis * torque);
}

void Joint::ApplyDistance(float dt) {
    using namespace ORVEX_FILE_ID;
    m_OwnForce = 0.0f;
    auto* limits = static_cast<DistanceConstraint*>(m_Constraint.get());
    btVector3 n, pa, pb;
    float error;
    if (limits->Hard() || !limits->Beyond(n, pa, pb, error)) return;
    // Outside the range the spring pulls back towards it.
    m_OwnForce = PullBack(Simulated(m_Common.actors[0]), Simulated(m_Common.actors[1]), pa, pb, n, error, m_Distance.spring, dt);
}

void Joint::ApplyLinearLimit(float dt) {
    using namespace ORVEX_FILE_ID;
    const SixDofJointDesc& d = m_SixDof;
    auto* six = static_cast<SixDofConstraint*>(m_Constraint.get());
    SixDofConstraint::LimitRow row;
    if (six->hard) return;
    six->calculateTransforms();
    if (!six->Beyond(row)) return;
    btRigidBody* a = Simulated(m_Common.actors[0]);
    btRigidBody* b = Simulated(m_Common.actors[1]);
    const float force = ImplicitSpringForce(d.linearLimit.spring, d.linearLimit.damping, row.error,
                                            six->Speed(row) + RelativeFall(a, b, row.n, dt), six->InverseMass(row), dt);
    if (a) a->applyCentralForce(row.n * force), a->applyTorque(row.angularA * force);
    if (b) b->applyCentralForce(row.n * -force), b->applyTorque(row.angularB * force);
    m_OwnForce = std::max(m_OwnForce, std::fabs(force));
}

void Joint::ApplyAngularLimits(float dt) {
    using namespace ORVEX_FILE_ID;
    btRigidBody* a = Simulated(m_Common.actors[0]);
    btRigidBody* b = Simulated(m_Common.actors[1]);
    auto* six = static_cast<btGeneric6DofSpring2Constraint*>(m_Constraint.get());
    bool computed = false;
    for (int i = 0; i < 3; ++i) {
        AngularRange range = AngularRangeOf(m_SixDof, i);
        if (range.motion != kMotionLimited || !(Soft(*range.lowLimit) || Soft(*range.highLimit))) continue;
        if (!computed) six->calculateTransforms();
        computed = true;
        // The library's angle is the first frame's turn relative to the second about this axis.
        float angle = six->getAngle(i);
        const SoftLimit* limit = nullptr;
        float error = 0.0f;
        if (angle > range.high && Soft(*range.highLimit)) limit = range.highLimit, error = angle - range.high;
        if (angle < range.low && Soft(*range.lowLimit)) limit = range.lowLimit, error = angle - range.low;
        if (!limit) continue;
        btVector3 axis = six->getAxis(i);
        btVector3 spin = (a ? a->getAngularVelocity() : btVector3(0, 0, 0)) - (b ? b->getAngularVelocity() : btVector3(0, 0, 0));
        const float inverse = axis.dot(InverseInertiaOfTurn(a, b) * axis);
        float torque = ImplicitSpringForce(limit->spring, limit->damping, error, spin.dot(axis), inverse, dt);
        if (a) a->applyTorque(axis * torque);
        if (b) b->applyTorque(axis * -torque);
        m_OwnTorque = m_OwnTorque + FromBt(axis * torque);
    }
}

void Joint::Project() {
    using namespace ORVEX_FILE_ID;
    const SixDofJointDesc& d = m_SixDof;
    if (m_State != kJointSimulating || m_Type != kJointSixDof || d.projectionMode == 0) return;
    // The second actor is moved; when it cannot move (the world, static or kinematic), the first.
    int moved = Simulated(m_Common.actors[1]) ? 1 : 0;
    btRigidBody* body = Simulated(m_Common.actors[moved]);
    if (!body) return;
    btTransform frameMoved = WorldFrame(m_Common, moved), frameOther = WorldFrame(m_Common, 1 - moved);
    btMatrix3x3 axes = WorldFrame(m_Common, 1).getBasis();
    // Linear error: the offset along locked axes, and the part of the limited offset beyond a hard
    // limit. A soft limit's stretch is its spring's to take back: moved back at once, the body lost
    // the stretch the spring held and kept the speed it had gained against it.
    btVector3 offset = frameMoved.getOrigin() - frameOther.getOrigin();
    btVector3 linearError(0, 0, 0), limited(0, 0, 0);
    LeavingRow slides[4], turns[3];
    int slideCount = 0, turnCount = 0;
    const Motion motions[3] = {d.xMotion, d.yMotion, d.zMotion};
    for (int i = 0; i < 3; ++i) {
        btVector3 axis = axes.getColumn(i);
        if (motions[i] == kMotionLocked) {
            linearError += axis * axis.dot(offset);
            slides[slideCount++] = {axis, true};
        }
        if (motions[i] == kMotionLimited) limited += axis * axis.dot(offset);
    }
    float reach = limited.length();
    if (reach > d.linearLimit.value && !Soft(d.linearLimit)) {
        linearError += limited * (1.0f - d.linearLimit.value / reach);
        slides[slideCount++] = {limited / reach, false};
    }
    // Angular error: the angle outside each locked range or past a hard end of a limited one.
    auto* six = static_cast<btGeneric6DofSpring2Constraint*>(m_Constraint.get());
    six->calculateTransforms();
    btQuaternion turn = btQuaternion::getIdentity();
    float angularError = 0.0f;
    for (int i = 0; i < 3; ++i) {
        AngularRange range = AngularRangeOf(d, i);
        if (range.motion == kMotionFree) continue;
        float low = range.motion == kMotionLocked ? 0.0f : range.low, high = range.motion == kMotionLocked ? 0.0f : range.high;
        float angle = six->getAngle(i);
        if (range.motion == kMotionLocked) turns[turnCount++] = {six->getAxis(i), true};
        const bool softHigh = range.motion == kMotionLimited && Soft(*range.highLimit);
        const bool softLow = range.motion == kMotionLimited && Soft(*range.lowLimit);
        float error = angle > high && !softHigh ? angle - high : angle < low && !softLow ? angle - low : 0.0f;
        if (error == 0.0f) continue;
        angularError = std::max(angularError, std::fabs(error));
        // The angle is the first frame's turn relative to the second: undo it on the moved side.
        turn = btQuaternion(six->getAxis(i), moved == 1 ? error : -error) * turn;
        // The moved body widens the error turning against the undoing turn.
        if (range.motion == kMotionLimited) turns[turnCount++] = {six->getAxis(i) * ((moved == 1) == (error > 0.0f) ? -1.0f : 1.0f), false};
    }
    if (linearError.length() <= d.projectionDistance && angularError <= d.projectionAngle) return;
    // Turn about the moved anchor, then shift the anchor back.
    btTransform pose = body->getCenterOfMassTransform();
    btVector3 pivot = frameMoved.getOrigin();
    pose.setOrigin(pivot + quatRotate(turn, pose.getOrigin() - pivot) - linearError);
    pose.setRotation((turn * pose.getRotation()).normalized());
    const Actor* other = m_Common.actors[1 - moved];
    for (int i = 0; i < slideCount; ++i) StopLeaving(*body, other, pivot, frameOther.getOrigin(), slides[i], false);
    for (int i = 0; i < turnCount; ++i) StopLeaving(*body, other, pivot, frameOther.getOrigin(), turns[i], true);
    body->setCenterOfMassTransform(pose);
    body->setInterpolationWorldTransform(pose);
    m_Scene.GetWorld().world.UpdateBounds(*body);
}

void Joint::ApplySlerpDrive(float dt) {
    using namespace ORVEX_FILE_ID;
    const SixDofJointDesc& d = m_SixDof;
    const JointDrive& drive = d.slerpDrive;
    btRigidBody* a = Simulated(m_Common.actors[0]);
    btRigidBody* b = Simulated(m_Common.actors[1]);
    if (!(d.flags & kSixDofSlerpDrive) || drive.driveType == 0 || (!a && !b)) return;
    // One torque about the single axis that turns the second frame, relative to the first, to the
    // drive orientation, and one towards the drive angular velocity (given in the first frame).
    btQuaternion rotationA = WorldFrame(m_Common, 0).getRotation();
    btQuaternion relative = rotationA.inverse() * WorldFrame(m_Common, 1).getRotation();
    const float spring = (drive.driveType & 1) ? drive.spring : 0.0f;
    btVector3 torque(0, 0, 0);
    if (spring > 0.0f) torque += quatRotate(rotationA, RotationVector(ToBt(d.driveOrientation).normalized() * relative.inverse())) * spring;
    btVector3 spin = (b ? b->getAngularVelocity() : btVector3(0, 0, 0)) - (a ? a->getAngularVelocity() : btVector3(0, 0, 0));
    btVector3 targetSpin = (drive.driveType & 2) ? quatRotate(rotationA, ToBt(d.driveAngularVelocity)) : btVector3(0, 0, 0);
    // Taken at the end of the step, as ImplicitSpringForce, with the bodies' inertia about each axis.
    const float damping = drive.damping + dt * spring;
    torque += targetSpin * drive.damping - spin * damping;
    btMatrix3x3 response = InverseInertiaOfTurn(a, b) * (dt * damping);
    for (int i = 0; i < 3; ++i) response[i][i] += 1.0f;
    torque = response.inverse() * torque;
    float size = torque.length();
    if (size > drive.forceLimit) torque *= drive.forceLimit / size;
    if (b) b->applyTorque(torque);
    if (a) a->applyTorque(-torque);
    m_OwnTorque = m_OwnTorque - FromBt(torque);
}

void Joint::PrepareStep(float dt) {
    if (m_State != kJointSimulating) return;
    m_OwnForce = 0.0f;
    m_OwnTorque = Vector3f();
    // The solve writes the force only of a joint it has rows of this sub-step.
    if (m_Feedback) *m_Feedback = btJointFeedback();
    if (m_Type == kJointDistance) {
        ApplyDistance(dt);
    } else if (m_Type == kJointRevolute) {
        ApplyRevoluteSpring(dt);
    } else {
        ApplyLinearLimit(dt);
        ApplyAngularLimits(dt);
        ApplySlerpDrive(dt);
    }
}

float Joint::CheckBreak(float) {
    using namespace ORVEX_FILE_ID;
    if (m_OwnForce > m_Common.maxForce) return m_OwnForce;
    if (!m_Feedback) return -1.0f;
    // Measured on a simulated end; the torque is taken about the anchor, not the centre of mass.
    int end = Simulated(m_Common.actors[0]) ? 0 : 1;
    btVector3 force = end == 0 ? m_Feedback->m_appliedForceBodyA : m_Feedback->m_appliedForceBodyB;
    btVector3 torque = end == 0 ? m_Feedback->m_appliedTorqueBodyA : m_Feedback->m_appliedTorqueBodyB;
    float forceSize = force.length();
    if (forceSize > m_Common.maxForce) return forceSize;
    // A distance joint pulls along the line between its anchors, turning neither end about them.
    if (m_Type == kJointDistance) return -1.0f;
    if (btRigidBody* body = Simulated(m_Common.actors[end]))
        torque -= (WorldAnchor(m_Common, end) - body->getCenterOfMassPosition()).cross(force);
    // The kit's own limit, spring and drive torques count as the joint's too.
    torque += end == 0 ? ToBt(m_OwnTorque) : -ToBt(m_OwnTorque);
    float torqueSize = torque.length();
    return torqueSize > m_Common.maxTorque ? torqueSize : -1.0f;
}

void Joint::MarkBroken() {
    m_State = kJointBroken;
    Destroy();
}

}  // namespace PhysicsKit
