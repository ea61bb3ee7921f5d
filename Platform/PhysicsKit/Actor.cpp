#include "Platform/PhysicsKit/Actor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "Platform/PhysicsKit/BulletSupport.h"
#include "Platform/PhysicsKit/Joint.h"
#include "Platform/PhysicsKit/Meshes.h"
#include "Platform/PhysicsKit/Scene.h"
#include "Platform/PhysicsKit/Sdk.h"
#include "Platform/PhysicsKit/Shape.h"
#include "Platform/PhysicsKit/KitErrors.h"

namespace PhysicsKit {
namespace { namespace ORVEX_FILE_ID {

constexpr float kPi = 3.14159265f;

// Volume used to share the mass among shapes; meshes, height fields and rays (swept capsules)
// carry none. A ray counted put the centre of mass of a body held by rays and wheels on the ray,
// with almost no inertia about it, and the least torque spun the body away.
float ShapeVolume(const Shape& shape) {
    const ShapeDesc& d = shape.GetDesc();
    if (d.type == kShapeCapsule && (d.capsuleFlags & kCapsuleSwept) != 0) return 0.0f;
    switch (d.type) {
        case kShapeBox: return 8.0f * d.dimensions.x * d.dimensions.y * d.dimensions.z;
        case kShapeSphere: return 4.0f / 3.0f * kPi * d.radius * d.radius * d.radius;
        case kShapeCapsule: return kPi * d.radius * d.radius * d.height + 4.0f / 3.0f * kPi * d.radius * d.radius * d.radius;
        case kShapeConvex: return d.convexMesh->GetVolume();
        default: return 0.0f;
    }
}


// A rotation of zero length has no direction to normalise to.
bool Finite(const Pose& p) {
    const Quaternionf& q = p.rotation;
    const float length = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    return IsFinite(p.position) && std::isfinite(length) && length > 1e-12f;
}

// A velocity, force or torque that is no number would carry the body out of the simulation for good.
bool RefuseNonFinite(const Vector3f& v, const char* what) {
    if (IsFinite(v)) return false;
    PHYSICS_KIT_ERROR(std::string("Physics kit: refused a non-finite ") + what);
    return true;
}

using Rate = std::array<double, 3>;

Rate InDouble(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// Per axis, as the library's linear and angular factors apply.
Rate Scaled(const Rate& v, const btVector3& factor) { return {v[0] * factor.x(), v[1] * factor.y(), v[2] * factor.z()}; }

Rate Times(const btMatrix3x3& m, const Rate& v) {
    Rate out;
    for (int row = 0; row < 3; ++row) out[row] = m[row].x() * v[0] + m[row].y() * v[1] + m[row].z() * v[2];
    return out;
}

Rate Cross(const Rate& a, const Rate& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

void Add(Rate& sum, const Rate& v, double scale) {
    for (int axis = 0; axis < 3; ++axis) sum[axis] += v[axis] * scale;
}

// The largest spin whose squared length a float still holds.
constexpr float kLargestMeasurableSpin = 1e19f;

// The spin slowed to at most `cap`, its length taken in double: past some 10^19 its squared length
// overflowed a float, read as infinite, and the cap stopped the body instead of slowing it.
btVector3 CappedSpin(const btVector3& spin, float cap) {
    const Rate r = InDouble(spin);
    const double length = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
    return cap >= 0.0f && length > cap ? spin * float(cap / length) : spin;
}

btVector3 OverStep(const Rate& rate, float dt) {
    return btVector3(float(rate[0] * dt), float(rate[1] * dt), float(rate[2] * dt));
}

// An impulse's change of velocity, refused when it would carry the body past the float range: the
// velocity read back as infinity until the next step stopped the body.
bool AddVelocities(btRigidBody& body, const btVector3& linear, const btVector3& angular) {
    const btVector3 v = body.getLinearVelocity() + linear, w = body.getAngularVelocity() + angular;
    if (!IsFinite(FromBt(v)) || !IsFinite(FromBt(w))) {
        PHYSICS_KIT_ERROR("Physics kit: refused a push that would move the body past the number range");
        return false;
    }
    body.setLinearVelocity(v);
    body.setAngularVelocity(w);
    return true;
}

double Determinant(const Rate& a, const Rate& b, const Rate& c) {
    const Rate bc = Cross(b, c);
    return a[0] * bc[0] + a[1] * bc[1] + a[2] * bc[2];
}

// x with the columns j x = r, or false when j is singular.
bool Solve(const Rate (&j)[3], const Rate& r, Rate& x) {
    const double det = Determinant(j[0], j[1], j[2]);
    if (!(std::fabs(det) > 0.0) || !std::isfinite(det)) return false;
    x = {Determinant(r, j[1], j[2]) / det, Determinant(j[0], r, j[2]) / det, Determinant(j[0], j[1], r) / det};
    return true;
}

// The body-space spin after a time h of free rotation by the implicit midpoint rule, which keeps
// both the energy and the size of the angular momentum: I (x - w) + h m x I m = 0, m = (w + x) / 2.
Rate FreeRotationStep(const Rate& i, const Rate& w, double h) {
    Rate x = w;
    for (int iteration = 0; iteration < 8; ++iteration) {
        const Rate m = {(w[0] + x[0]) * 0.5, (w[1] + x[1]) * 0.5, (w[2] + x[2]) * 0.5};
        const Rate im = {i[0] * m[0], i[1] * m[1], i[2] * m[2]}, turning = Cross(m, im);
        const Rate residual = {i[0] * (x[0] - w[0]) + h * turning[0], i[1] * (x[1] - w[1]) + h * turning[1],
                               i[2] * (x[2] - w[2]) + h * turning[2]};
        // Its derivative's columns: I + h / 2 (skew(m) I - skew(I m)).
        Rate j[3];
        for (int col = 0; col < 3; ++col) {
            Rate unit{}, scaled{};
            unit[col] = 1.0;
            scaled[col] = i[col];
            const Rate a = Cross(m, scaled), b = Cross(im, unit);
            for (int row = 0; row < 3; ++row) j[col][row] = (row == col ? i[col] : 0.0) + h * 0.5 * (a[row] - b[row]);
        }
        Rate change;
        if (!Solve(j, residual, change)) return w;
        double size = 0.0, moved = 0.0;
        for (int axis = 0; axis < 3; ++axis) {
            x[axis] -= change[axis];
            size += std::fabs(x[axis]);
            moved += std::fabs(change[axis]);
        }
        if (moved <= 1e-12 * size) break;
    }
    return x;
}

// The spin after a step of free rotation, in which the angular momentum, not the spin, keeps its
// direction. The library's own step of it bled energy (a fifth or more in ten seconds for a box of
// a metre) and lost its solve below some 1e-7 of the inertias' product (a decimetre or so), where a
// box tumbling free kept its world spin as it turned and gained energy up to its inertias' ratio.
btVector3 FreeRotation(const btRigidBody& body, float dt) {
    const btVector3 spin = body.getAngularVelocity();
    const btQuaternion q = body.getWorldTransform().getRotation();
    const Rate i = InDouble(body.getLocalInertia());
    Rate w = InDouble(quatRotate(q.inverse(), spin));
    // Steps short enough for the midpoint rule's solve to converge; a spin too fast for 64 of them
    // is left as it is.
    const double turn = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]) * dt;
    if (!(turn <= 32.0)) return spin;
    const int steps = std::max(1, int(std::ceil(turn / 0.5)));
    for (int step = 0; step < steps; ++step) w = FreeRotationStep(i, w, double(dt) / steps);
    const btVector3 turned = quatRotate(q, btVector3(float(w[0]), float(w[1]), float(w[2])));
    return IsFinite(FromBt(turned)) ? turned : spin;
}

// Setting and moving refuse a pose alike, so a script sees the same error for either.
bool RefuseNonFinite(const Pose& pose) {
    if (Finite(pose)) return false;
    PHYSICS_KIT_ERROR("Physics kit: refused a non-finite actor pose");
    return true;
}

// A pose whose centre of mass, held off the actor's origin, falls past the float range: the body
// would sit at infinity and bring its transform there.
bool RefuseUnplaceable(const Pose& pose, const Pose& massLocalPose) {
    if (RefuseNonFinite(pose)) return true;
    if (IsFinite(FromBt((ToBt(pose) * ToBt(massLocalPose)).getOrigin()))) return false;
    PHYSICS_KIT_ERROR("Physics kit: refused an actor pose whose centre of mass lies past the number range");
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

bool BodyDesc::IsValid() const {
    return std::isfinite(mass) && mass >= 0.0f && massSpaceInertia.x >= 0.0f && massSpaceInertia.y >= 0.0f &&
           massSpaceInertia.z >= 0.0f && linearDamping >= 0.0f && angularDamping >= 0.0f && wakeUpCounter >= 0.0f &&
           solverIterationCount >= 1;
}

Actor::Actor(Scene& scene, const BodyDesc* body, const Pose& globalPose, float density)
    : m_Scene(scene), m_Density(density) {
    m_Compound = std::make_unique<btCompoundShape>(true);
    if (body) {
        m_Mass = body->mass;
        m_Inertia = body->massSpaceInertia;
        m_MassLocalPose = body->massLocalPose;
        m_LinearDamping = body->linearDamping;
        m_AngularDamping = body->angularDamping;
        m_MaxAngularVelocity = body->maxAngularVelocity;
        m_SleepLinear = body->sleepLinearVelocity;
        m_SleepAngular = body->sleepAngularVelocity;
        m_SolverIterations = body->solverIterationCount;
        btRigidBody::btRigidBodyConstructionInfo info(m_Mass, nullptr, m_Compound.get(), ToBt(m_Inertia));
        info.m_linearDamping = 0.0f;  // damping is the kit's own (FinishStep)
        info.m_angularDamping = 0.0f;
        info.m_friction = 0.5f;
        auto rigid = std::make_unique<btRigidBody>(info);
        m_Body = rigid.get();
        m_Object = std::move(rigid);
        m_Body->setLinearVelocity(ToBt(body->linearVelocity));
        m_Body->setAngularVelocity(ToBt(body->angularVelocity));
        // The kit takes the step of free rotation itself, for every body (ApplyPushes).
        m_Body->setFlags(m_Body->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    } else {
        m_Object = std::make_unique<btCollisionObject>();
        m_Object->setCollisionShape(m_Compound.get());
    }
    m_Object->setUserPointer(this);
    m_Object->setUserIndex(kObjectActor);
    m_Object->setCollisionFlags(m_Object->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    btTransform world = ToBt(globalPose) * ToBt(m_MassLocalPose);
    m_Object->setWorldTransform(world);
    m_Object->setInterpolationWorldTransform(world);
    if (body) {
        SetBodyFlags(body->flags);
        WakeUp(body->wakeUpCounter);
    }
}

Actor::~Actor() {
    Detach();
    m_Shapes.clear();
}

void Actor::Attach() {
    if (m_Attached) return;
    btDiscreteDynamicsWorld& world = m_Scene.GetWorld().world;
    if (m_Body) {
        world.addRigidBody(m_Body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        m_Body->setGravity(ReadBodyFlag(kBodyDisableGravity) ? btVector3(0, 0, 0) : ToBt(m_Scene.GetGravity()));
    } else {
        world.addCollisionObject(m_Object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    }
    m_Attached = true;
}

void Actor::Detach() {
    if (!m_Attached) return;
    WakeTouching();
    btDiscreteDynamicsWorld& world = m_Scene.GetWorld().world;
    if (m_Body)
        world.removeRigidBody(m_Body);
    else
        world.removeCollisionObject(m_Object.get());
    m_Attached = false;
}

Pose Actor::GetGlobalPose() const {
    return FromBt(m_Object->getWorldTransform() * ToBt(m_MassLocalPose).inverse());
}

bool Actor::SetGlobalPose(const Pose& pose) {
    if (ORVEX_FILE_ID::RefuseUnplaceable(pose, m_MassLocalPose)) return false;
    btTransform world = ToBt(pose) * ToBt(m_MassLocalPose);
    m_Object->setWorldTransform(world);
    m_Object->setInterpolationWorldTransform(world);
    m_Moved = true;
    WakeTouching();
    // A body placed anew is woken, its wake counter full, to fall or settle where it was put:
    // asleep, or about to sleep from resting where it was, it hung there, and its transform, which
    // only awake bodies are written back to, kept the old place.
    WakeUp();
    if (m_Attached) m_Scene.GetWorld().world.UpdateBounds(*m_Object);
    return true;
}

bool Actor::SetGlobalPosition(const Vector3f& position) {
    Pose pose = GetGlobalPose();
    pose.position = position;
    return SetGlobalPose(pose);
}

bool Actor::SetGlobalOrientation(const Quaternionf& rotation) {
    Pose pose = GetGlobalPose();
    pose.rotation = rotation;
    return SetGlobalPose(pose);
}

bool Actor::MoveGlobalPose(const Pose& pose) {
    if (!IsKinematic()) {
        PHYSICS_KIT_ERROR("Physics kit: kinematic moves need a kinematic actor");
        return false;
    }
    if (ORVEX_FILE_ID::RefuseUnplaceable(pose, m_MassLocalPose)) return false;
    // The library joins no island through a kinematic body: what hangs on it would sleep on.
    WakeJointed();
    m_TargetStart = GetGlobalPose();
    m_Target = pose;
    m_HasTarget = true;
    return true;
}

bool Actor::MoveGlobalPosition(const Vector3f& position) {
    Pose pose = m_HasTarget ? m_Target : GetGlobalPose();
    pose.position = position;
    return MoveGlobalPose(pose);
}

bool Actor::MoveGlobalOrientation(const Quaternionf& rotation) {
    Pose pose = m_HasTarget ? m_Target : GetGlobalPose();
    pose.rotation = rotation;
    return MoveGlobalPose(pose);
}

Shape* Actor::CreateShape(const ShapeDesc& desc) {
    std::unique_ptr<btCollisionShape> geometry = Shape::BuildGeometry(desc);
    if (!geometry) return nullptr;
    m_Shapes.push_back(std::make_unique<Shape>(*this, desc, std::move(geometry)));
    m_Shapes.back()->serial = m_Scene.NextSerial();
    RebuildCompound();
    return m_Shapes.back().get();
}

void Actor::ReleaseShape(Shape& shape) {
    auto it = std::find_if(m_Shapes.begin(), m_Shapes.end(), [&](const std::unique_ptr<Shape>& s) { return s.get() == &shape; });
    if (it == m_Shapes.end()) return;
    m_Scene.OnShapeReleased(shape);
    std::unique_ptr<Shape> keep = std::move(*it);
    m_Shapes.erase(it);
    RebuildCompound();
}

// A body that sleeps on this actor keeps its contacts with it: when this actor is placed anew, its
// shapes change or it leaves the scene, such a body is woken to fall or settle again, or it hung in
// the air.
void Actor::WakeTouching() {
    // An awake dynamic body shares its island with what it touches, which the next step wakes with it.
    if (!m_Attached || (m_Body && m_Body->getInvMass() != 0.0f && m_Body->isActive())) return;
    btDispatcher& dispatcher = m_Scene.GetWorld().dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        if (manifold->getNumContacts() == 0) continue;
        const btCollisionObject* other = manifold->getBody0() == m_Object.get()   ? manifold->getBody1()
                                         : manifold->getBody1() == m_Object.get() ? manifold->getBody0()
                                                                                   : nullptr;
        Actor* actor = other != nullptr ? ActorOf(other) : nullptr;
        // Its wake counter full: a body about to fall asleep fell asleep in the next step.
        if (actor != nullptr && actor != this) actor->WakeUp();
    }
    WakeJointed();
}

// A body asleep on a joint to this actor is woken, its wake counter full, or it hung where it was
// when this actor moved away or left.
void Actor::WakeJointed() {
    for (const std::unique_ptr<Joint>& joint : m_Scene.GetJoints()) {
        if (!joint->UsesActor(*this)) continue;
        for (int i = 0; i < 2; ++i)
            if (Actor* other = joint->GetActor(i); other != nullptr && other != this) other->WakeUp();
    }
}

void Actor::RebuildCompound() {
    WakeTouching();
    // A body asleep with its own shapes changed stayed sunk into what it rested on or hung above it.
    if (m_Attached) WakeUp();
    while (m_Compound->getNumChildShapes() > 0) m_Compound->removeChildShapeByIndex(m_Compound->getNumChildShapes() - 1);
    btTransform toMass = ToBt(m_MassLocalPose).inverse();
    for (const std::unique_ptr<Shape>& shape : m_Shapes) {
        shape->childIndex = m_Compound->getNumChildShapes();
        m_Compound->addChildShape(toMass * ToBt(shape->GetLocalPose()) * GeometryOffset(*shape), shape->GetGeometry());
    }
    m_Compound->recalculateLocalAabb();
    if (m_Attached) {
        SceneWorld& w = m_Scene.GetWorld();
        w.world.UpdateBounds(*m_Object);
        if (m_Object->getBroadphaseHandle())
            w.broadphase.getOverlappingPairCache()->cleanProxyFromPairs(m_Object->getBroadphaseHandle(), &w.dispatcher);
    }
}

uint32_t Actor::SolidGroupMask() const {
    uint32_t mask = 0;
    for (const std::unique_ptr<Shape>& shape : m_Shapes)
        if (!shape->IsTrigger()) mask |= 1u << shape->GetGroup();
    return mask;
}

void Actor::SetBodyFlags(uint32_t flags) {
    if (!m_Body) return;
    bool wasKinematic = IsKinematic();
    m_BodyFlags = flags;
    btVector3 linear(flags & kBodyFreezePositionX ? 0 : 1, flags & kBodyFreezePositionY ? 0 : 1, flags & kBodyFreezePositionZ ? 0 : 1);
    btVector3 angular(flags & kBodyFreezeRotationX ? 0 : 1, flags & kBodyFreezeRotationY ? 0 : 1, flags & kBodyFreezeRotationZ ? 0 : 1);
    m_Body->setLinearFactor(linear);
    m_Body->setAngularFactor(angular);
    // The library scales only what is added to the speeds: a body frozen in motion kept the speed
    // it had along the frozen axes and went on moving or turning.
    m_Body->setLinearVelocity(m_Body->getLinearVelocity() * linear);
    m_Body->setAngularVelocity(m_Body->getAngularVelocity() * angular);
    if (flags & kBodyDisableGravity) {
        m_Body->setFlags(m_Body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        m_Body->setGravity(btVector3(0, 0, 0));
    } else {
        m_Body->setFlags(m_Body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        m_Body->setGravity(ToBt(m_Scene.GetGravity()));
    }
    bool kinematic = IsKinematic();
    if (kinematic == wasKinematic) {
        ApplyMassToBody();
        return;
    }
    // The broad phase decides pairs by kind, so a change of kind re-enters the world.
    bool attached = m_Attached;
    Detach();
    if (kinematic) {
        m_Body->setCollisionFlags(m_Body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        m_Body->setLinearVelocity(btVector3(0, 0, 0));
        m_Body->setAngularVelocity(btVector3(0, 0, 0));
        m_Body->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        m_Body->setCollisionFlags(m_Body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        m_Body->forceActivationState(ACTIVE_TAG);
        m_HasTarget = false;
    }
    ApplyMassToBody();
    if (attached) Attach();
}

void Actor::ApplyMassToBody() {
    if (!m_Body) return;
    if (IsKinematic())
        m_Body->setMassProps(0.0f, btVector3(0, 0, 0));
    else
        m_Body->setMassProps(m_Mass, ToBt(m_Inertia));
    m_Body->updateInertiaTensor();
}

float Actor::GetMaxAngularVelocity() const {
    return m_MaxAngularVelocity >= 0.0f ? m_MaxAngularVelocity : m_Scene.GetSdk().GetParameter(kParamMaxAngularVelocity);
}

void Actor::SetMass(float mass) {
    if (!m_Body || !std::isfinite(mass) || mass < 0.0f) return;
    m_Mass = mass;
    ApplyMassToBody();
}

void Actor::SetMassSpaceInertiaTensor(const Vector3f& inertia) {
    if (!m_Body || inertia.x < 0.0f || inertia.y < 0.0f || inertia.z < 0.0f) return;
    m_Inertia = inertia;
    ApplyMassToBody();
}

void Actor::SetCMassOffsetLocalPose(const Pose& pose) {
    if (!m_Body) return;
    Pose actorPose = GetGlobalPose();
    m_MassLocalPose = pose;
    btTransform world = ToBt(actorPose) * ToBt(m_MassLocalPose);
    m_Object->setWorldTransform(world);
    m_Object->setInterpolationWorldTransform(world);
    RebuildCompound();
}

Vector3f Actor::GetCMassGlobalPosition() const { return FromBt(m_Object->getWorldTransform().getOrigin()); }

bool Actor::UpdateMassFromShapes(float density, float totalMass) {
    using namespace ORVEX_FILE_ID;
    // As SetMass: a mass that is not finite made the pose no number; the mass before stays.
    if (!m_Body || !std::isfinite(totalMass) || !std::isfinite(density)) return false;
    btCompoundShape solid(false);
    std::vector<float> volumes;
    float total = 0.0f;
    for (const std::unique_ptr<Shape>& shape : m_Shapes) {
        float volume = shape->IsTrigger() ? 0.0f : ShapeVolume(*shape);
        if (volume <= 0.0f) continue;
        solid.addChildShape(ToBt(shape->GetLocalPose()) * GeometryOffset(*shape), shape->GetGeometry());
        volumes.push_back(volume);
        total += volume;
    }
    // Nothing with volume (wheels alone, the rest gone or triggers) at a given mass: the plain frame
    // rather than that of the shapes last weighed, which the body went on turning about.
    if (total == 0.0f && totalMass > 0.0f) {
        m_Mass = totalMass;
        m_Inertia = Vector3f(1.0f, 1.0f, 1.0f);
        SetCMassOffsetLocalPose(Pose());
        ApplyMassToBody();
        return true;
    }
    // A volume past the float range leaves no share to spread: each came out as no number.
    if (!(total > 0.0f && std::isfinite(total))) return false;
    float mass = totalMass > 0.0f ? totalMass : (density > 0.0f ? density : m_Density) * total;
    std::vector<btScalar> masses;
    for (float volume : volumes) masses.push_back(mass * volume / total);
    btTransform principal;
    btVector3 inertia;
    solid.calculatePrincipalAxisTransform(masses.data(), principal, inertia);
    // So does an inertia past it: the body's frame came out as no number.
    if (!std::isfinite(mass) || !IsFinite(FromBt(inertia)) || !Finite(FromBt(principal))) return false;
    // A centre of mass moved to a shape far off an actor that stands far out leaves the range.
    if (RefuseUnplaceable(GetGlobalPose(), FromBt(principal))) return false;
    m_Mass = mass;
    m_Inertia = FromBt(inertia);
    SetCMassOffsetLocalPose(FromBt(principal));
    ApplyMassToBody();
    return true;
}

Vector3f Actor::GetLinearVelocity() const { return m_Body ? FromBt(m_Body->getLinearVelocity()) : Vector3f(); }
Vector3f Actor::GetAngularVelocity() const { return m_Body ? FromBt(m_Body->getAngularVelocity()) : Vector3f(); }

void Actor::SetLinearVelocity(const Vector3f& velocity) {
    if (!m_Body || IsKinematic() || ORVEX_FILE_ID::RefuseNonFinite(velocity, "velocity")) return;
    m_Body->setLinearVelocity(ToBt(velocity) * m_Body->getLinearFactor());
    WakeUp();
}

void Actor::SetAngularVelocity(const Vector3f& velocity) {
    if (!m_Body || IsKinematic() || ORVEX_FILE_ID::RefuseNonFinite(velocity, "angular velocity")) return;
    m_Body->setAngularVelocity(ToBt(velocity) * m_Body->getAngularFactor());
    WakeUp();
}

Vector3f Actor::GetPointVelocity(const Vector3f& worldPoint) const {
    if (!m_Body) return Vector3f();
    return FromBt(m_Body->getVelocityInLocalPoint(ToBt(worldPoint) - m_Body->getCenterOfMassPosition()));
}

void Actor::ApplyForce(const Vector3f& force, ForceMode mode, const Vector3f* position, bool wakeUp) {
    using namespace ORVEX_FILE_ID;
    if (!m_Body || IsKinematic() || RefuseNonFinite(force, "force")) return;
    if (position && RefuseNonFinite(*position, "force position")) return;
    btVector3 f = ToBt(force);
    btVector3 arm = position ? ToBt(*position) - m_Body->getCenterOfMassPosition() : btVector3(0, 0, 0);
    switch (mode) {
        case kForce:
        case kAcceleration: {
            const Rate pushed = InDouble(f);
            const double mass = mode == kAcceleration ? double(m_Mass) : 1.0;
            Add(m_LinearRate, Scaled(pushed, m_Body->getLinearFactor()), mass * m_Body->getInvMass());
            if (position) {
                const Rate torque = Scaled(Cross(InDouble(arm), pushed), m_Body->getAngularFactor());
                Add(m_AngularRate, Times(m_Body->getInvInertiaTensorWorld(), torque), mass);
            }
            break;
        }
        case kImpulse:
        case kVelocityChange: {
            if (m_Body->getInvMass() == 0.0f) break;
            // A velocity change is not made an impulse through the mass: for a heavy body the
            // product overflowed, though the change itself was in range.
            const btVector3 pushed = f * m_Body->getLinearFactor();
            const btVector3 linear = mode == kVelocityChange ? pushed : pushed * m_Body->getInvMass();
            btVector3 angular(0, 0, 0);
            if (position) {
                angular = m_Body->getInvInertiaTensorWorld() * arm.cross(pushed) * m_Body->getAngularFactor();
                if (mode == kVelocityChange) angular *= m_Mass;
            }
            if (!AddVelocities(*m_Body, linear, angular)) return;
            break;
        }
        default: PHYSICS_KIT_ERROR("Physics kit: unknown force mode"); return;
    }
    if (wakeUp) WakeUp();
}

void Actor::ApplyTorque(const Vector3f& torque, ForceMode mode, bool wakeUp) {
    if (!m_Body || IsKinematic() || ORVEX_FILE_ID::RefuseNonFinite(torque, "torque")) return;
    btVector3 t = ToBt(torque);
    // Accelerations and velocity changes scale by the world inertia; a velocity change is scaled on
    // its direction alone and by its size after the inertia is taken out again, so that a heavy
    // body's inertia times a large change does not overflow on the way.
    const btMatrix3x3& basis = m_Body->getWorldTransform().getBasis();
    const btMatrix3x3 inertia =
        basis * btMatrix3x3(m_Inertia.x, 0, 0, 0, m_Inertia.y, 0, 0, 0, m_Inertia.z) * basis.transpose();
    const float size = std::fabs(t[t.closestAxis()]);
    switch (mode) {
        case kForce:
        case kAcceleration: {
            using namespace ORVEX_FILE_ID;
            const Rate turning = mode == kForce ? InDouble(t) : Times(inertia, InDouble(t));
            Add(m_AngularRate, Times(m_Body->getInvInertiaTensorWorld(), Scaled(turning, m_Body->getAngularFactor())), 1.0);
            break;
        }
        case kImpulse:
        case kVelocityChange: {
            const btVector3 unit = size > 0.0f ? t / size : t;
            const btVector3 turned = mode == kImpulse ? unit : inertia * unit;
            const btVector3 change = m_Body->getInvInertiaTensorWorld() * turned * size * m_Body->getAngularFactor();
            if (!ORVEX_FILE_ID::AddVelocities(*m_Body, btVector3(0, 0, 0), change)) return;
            break;
        }
        default: PHYSICS_KIT_ERROR("Physics kit: unknown force mode"); return;
    }
    if (wakeUp) WakeUp();
}

void Actor::AddForce(const Vector3f& force, ForceMode mode, bool wakeUp) { ApplyForce(force, mode, nullptr, wakeUp); }

void Actor::AddLocalForce(const Vector3f& force, ForceMode mode, bool wakeUp) {
    ApplyForce(FromBt(quatRotate(ToBt(GetGlobalPose().rotation), ToBt(force))), mode, nullptr, wakeUp);
}

void Actor::AddTorque(const Vector3f& torque, ForceMode mode, bool wakeUp) { ApplyTorque(torque, mode, wakeUp); }

void Actor::AddLocalTorque(const Vector3f& torque, ForceMode mode, bool wakeUp) {
    ApplyTorque(FromBt(quatRotate(ToBt(GetGlobalPose().rotation), ToBt(torque))), mode, wakeUp);
}

void Actor::AddForceAtPosition(const Vector3f& force, const Vector3f& position, ForceMode mode, bool wakeUp) {
    ApplyForce(force, mode, &position, wakeUp);
}

bool Actor::IsSleeping() const {
    if (!m_Body) return true;
    return !IsKinematic() && !m_Body->isActive();
}

void Actor::WakeUp(float wakeCounter) {
    if (!m_Body || IsKinematic()) return;
    m_Body->activate(true);
    m_Body->setDeactivationTime(std::max(0.0f, gDeactivationTime - wakeCounter));
}

void Actor::PutToSleep() {
    if (!m_Body || IsKinematic()) return;
    m_Body->setLinearVelocity(btVector3(0, 0, 0));
    m_Body->setAngularVelocity(btVector3(0, 0, 0));
    m_Body->setActivationState(ISLAND_SLEEPING);
}

bool Actor::SaveBodyDesc(BodyDesc& desc) const {
    if (!m_Body) return false;
    desc.massLocalPose = m_MassLocalPose;
    desc.massSpaceInertia = m_Inertia;
    desc.mass = m_Mass;
    desc.linearVelocity = GetLinearVelocity();
    desc.angularVelocity = GetAngularVelocity();
    desc.wakeUpCounter = IsSleeping() ? 0.0f : std::max(0.0f, gDeactivationTime - m_Body->getDeactivationTime());
    desc.linearDamping = m_LinearDamping;
    desc.angularDamping = m_AngularDamping;
    desc.maxAngularVelocity = m_MaxAngularVelocity;
    desc.flags = m_BodyFlags;
    desc.sleepLinearVelocity = m_SleepLinear;
    desc.sleepAngularVelocity = m_SleepAngular;
    desc.solverIterationCount = m_SolverIterations;
    return true;
}

void Actor::PrepareStep(float dt, float fraction) {
    if (!m_Body) return;
    if (IsKinematic()) {
        if (!m_HasTarget) return;
        btTransform from = m_Object->getWorldTransform();
        btTransform start = ToBt(m_TargetStart), target = ToBt(m_Target);
        // Blended, not start plus the difference: the difference of two far-apart finite places
        // overflowed and left the body, and its transform, at no number.
        btTransform pose(start.getRotation().slerp(target.getRotation(), fraction),
                         start.getOrigin() * (1.0f - fraction) + target.getOrigin() * fraction);
        btTransform to = pose * ToBt(m_MassLocalPose);
        btVector3 linear, angular;
        btTransformUtil::calculateVelocity(from, to, dt, linear, angular);
        m_Body->setLinearVelocity(linear);
        m_Body->setAngularVelocity(angular);
        m_Body->setInterpolationWorldTransform(from);
        m_Body->setWorldTransform(to);
        return;
    }
    const Sdk& sdk = m_Scene.GetSdk();
    float sleepLinear = m_SleepLinear >= 0.0f ? m_SleepLinear : std::sqrt(sdk.GetParameter(kParamSleepLinearVelocitySquared));
    float sleepAngular = m_SleepAngular >= 0.0f ? m_SleepAngular : std::sqrt(sdk.GetParameter(kParamSleepAngularVelocitySquared));
    m_Body->setSleepingThresholds(sleepLinear, sleepAngular);
    // Continuous collision: a body that would move more than its largest skeleton sphere in this
    // step sweeps that sphere first and slows down to arrive where it would hit.
    float skeleton = 0.0f;
    if (sdk.GetParameter(kParamContinuousCollision) != 0.0f)
        for (const std::unique_ptr<Shape>& shape : m_Shapes)
            if (shape->GetDesc().ccdSkeleton) skeleton = std::max(skeleton, shape->GetDesc().ccdSkeleton->GetRadius());
    Vector3f motion = FromBt(m_Body->getLinearVelocity() * dt);
    if (skeleton > 0.0f && m_Body->isActive() && Magnitude(motion) > skeleton) {
        Vector3f centre = GetCMassGlobalPosition();
        uint32_t groups = 0;
        for (const std::unique_ptr<Shape>& shape : m_Shapes)
            for (uint16_t g = 0; g < 32; ++g)
                if (!shape->IsTrigger() && m_Scene.GetGroupCollisionFlag(shape->GetGroup(), g)) groups |= 1u << g;
        SweepHit hit;
        if (m_Scene.SweepCapsule(centre, centre, skeleton, motion, groups, hit, this))
            m_Body->setLinearVelocity(m_Body->getLinearVelocity() * hit.t);
    }
    for (const std::unique_ptr<Shape>& shape : m_Shapes)
        if (shape->GetType() == kShapeWheel) shape->UpdateWheel(dt);
}

void Actor::ApplyPushes(float dt) {
    // As the library integrates its own forces: only into a body that is awake, and only what was
    // pushed this step.
    if (!m_Body || IsKinematic() || !m_Body->isActive()) return;
    constexpr std::array<double, 3> kNone{};
    if (m_LinearRate != kNone) m_Body->setLinearVelocity(m_Body->getLinearVelocity() + ORVEX_FILE_ID::OverStep(m_LinearRate, dt));
    if (m_AngularRate != kNone) m_Body->setAngularVelocity(m_Body->getAngularVelocity() + ORVEX_FILE_ID::OverStep(m_AngularRate, dt));
    // Only a body free to turn every way about finite inertias: a frozen axis or one of no inertia
    // (an infinite one to the library) holds the spin's direction itself.
    const btVector3 inertia = m_Body->getLocalInertia();
    const bool frozen = (m_BodyFlags & (kBodyFreezeRotationX | kBodyFreezeRotationY | kBodyFreezeRotationZ)) != 0;
    if (!frozen && inertia.x() > 0.0f && inertia.y() > 0.0f && inertia.z() > 0.0f)
        m_Body->setAngularVelocity(ORVEX_FILE_ID::FreeRotation(*m_Body, dt));
    // The library measures the spin in float before it integrates it, and stops a body whose spin
    // it cannot measure.
    if (!std::isfinite(m_Body->getAngularVelocity().length())) {
        const float cap = GetMaxAngularVelocity();
        const float limit = cap >= 0.0f ? std::min(cap, ORVEX_FILE_ID::kLargestMeasurableSpin) : ORVEX_FILE_ID::kLargestMeasurableSpin;
        m_Body->setAngularVelocity(ORVEX_FILE_ID::CappedSpin(m_Body->getAngularVelocity(), limit));
        PHYSICS_KIT_ERROR("Physics kit: a spin too fast to measure was slowed to the largest angular velocity");
    }
}

void Actor::FinishStep(float dt) {
    if (!m_Body) return;
    if (IsKinematic()) {
        if (m_HasTarget) m_Body->setInterpolationWorldTransform(m_Body->getWorldTransform());
        return;
    }
    if (!m_Body->isActive()) return;
    // Damping scales velocity by (1 - damping x dt), never below zero; then the angular cap.
    btVector3 linear = m_Body->getLinearVelocity() * std::max(0.0f, 1.0f - m_LinearDamping * dt);
    btVector3 angular = m_Body->getAngularVelocity() * std::max(0.0f, 1.0f - m_AngularDamping * dt);
    m_Body->setLinearVelocity(linear);
    m_Body->setAngularVelocity(ORVEX_FILE_ID::CappedSpin(angular, GetMaxAngularVelocity()));
}

void Actor::ClearForces() {
    m_LinearRate = {};
    m_AngularRate = {};
    if (IsKinematic()) {
        if (m_HasTarget && m_Body) {
            m_Body->setLinearVelocity(btVector3(0, 0, 0));
            m_Body->setAngularVelocity(btVector3(0, 0, 0));
        }
        m_HasTarget = false;
    }
}

}  // namespace PhysicsKit
