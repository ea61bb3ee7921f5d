/*
 * Implements the rigid body: its pose and sweep, its mass data, and the fixtures it owns in a
 * linked list. Changes of type, transform or fixtures are ignored while the world is locked.
 * Fixture and type changes lead to ResetMassData, which derives mass, centre and inertia anew from
 * the fixtures and the owner's callbacks. The pose is held twice, as m_xf for the body origin and
 * as m_sweep for the centre of mass, and the methods that change one bring the other into line.
 */
#include "Runtime/Physics2D/Library/p2Body.h"

#include <new>

#include "Runtime/Physics2D/Library/p2Contact.h"
#include "Runtime/Physics2D/Library/p2Fixture.h"
#include "Runtime/Physics2D/Library/p2Joint.h"
#include "Runtime/Physics2D/Library/p2World.h"
#include "Runtime/Physics2D/Library/p2WorldCallbacks.h"

namespace { namespace ORVEX_FILE_ID {

// The solvers work in single precision: a body whose inertia is far below its mass times the square
// of its joint's lever (a circle of the least radius off its body's origin, on a hinge) loses its
// joint to rounding and spins off. No polygon the colliders admit has less than this per unit of
// mass; only circles under a radius of about 0.014 are raised to it.
constexpr float kLeastInertiaPerMass = 1e-4f;

}} // namespace

p2Body::p2Body(const p2BodyDef* def, p2World* world) {
    m_flags = 0;
    if (def->bullet)
        m_flags |= e_bulletFlag;
    if (def->fixedRotation)
        m_flags |= e_fixedRotationFlag;
    if (def->allowSleep)
        m_flags |= e_autoSleepFlag;
    if (def->awake)
        m_flags |= e_awakeFlag;
    if (def->active)
        m_flags |= e_activeFlag;

    m_world = world;
    m_xf.p = def->position;
    m_xf.q.Set(def->angle);
    m_sweep.localCenter.SetZero();
    m_sweep.c0 = m_xf.p;
    m_sweep.c = m_xf.p;
    m_sweep.a0 = def->angle;
    m_sweep.a = def->angle;
    m_sweep.alpha0 = 0.0f;

    m_jointList = nullptr;
    m_contactList = nullptr;
    m_prev = nullptr;
    m_next = nullptr;
    m_islandIndex = 0;

    m_linearVelocity = def->linearVelocity;
    m_angularVelocity = def->angularVelocity;
    m_linearDamping = def->linearDamping;
    m_angularDamping = def->angularDamping;
    m_gravityScale = def->gravityScale;
    m_force.SetZero();
    m_torque = 0.0f;
    m_sleepTime = 0.0f;

    m_type = def->type;
    // A dynamic body starts with unit mass so that it can move before it has fixtures. Its inverse
    // inertia stays 0, so torque does not turn it until ResetMassData has run.
    if (m_type == p2_dynamicBody) {
        m_mass = 1.0f;
        m_invMass = 1.0f;
    } else {
        m_mass = 0.0f;
        m_invMass = 0.0f;
    }
    m_I = 0.0f;
    m_invI = 0.0f;
    m_userData = def->userData;
    m_fixtureList = nullptr;
    m_fixtureCount = 0;
}

void p2Body::SetType(p2BodyType type) {
    if (m_world->IsLocked() || m_type == type)
        return;
    m_type = type;
    ResetMassData();
    // A static body has no motion left to sweep, so both ends of the sweep are made equal before
    // the fixtures' boxes are brought up to date.
    if (m_type == p2_staticBody) {
        m_linearVelocity.SetZero();
        m_angularVelocity = 0.0f;
        m_sweep.a0 = m_sweep.a;
        m_sweep.c0 = m_sweep.c;
        SynchronizeFixtures();
    }
    SetAwake(true);
    m_force.SetZero();
    m_torque = 0.0f;

    // Contacts made under the old type are dropped. The next link is read first because ce0
    // belongs to the contact being destroyed.
    p2ContactLink* ce = m_contactList;
    while (ce) {
        p2ContactLink* ce0 = ce;
        ce = ce->next;
        m_world->m_contactManager.Destroy(ce0->contact);
    }
    m_contactList = nullptr;

    // The proxies are touched although their boxes have not moved, since the pairs they had are
    // gone.
    p2BroadPhase* broadPhase = &m_world->m_contactManager.m_broadPhase;
    for (p2Fixture* f = m_fixtureList; f; f = f->m_next) {
        for (int32_t i = 0; i < f->m_proxyCount; ++i)
            broadPhase->TouchProxy(f->m_proxies[i].proxyId);
    }
}

void p2Body::SetTransform(const p2Vec2& position, float angle) {
    if (m_world->IsLocked())
        return;
    m_xf.q.Set(angle);
    m_xf.p = position;
    // The move is a jump, not a sweep: start and end of the sweep are set equal, and the fixtures
    // get the same transform twice.
    m_sweep.c = p2Mul(m_xf, m_sweep.localCenter);
    m_sweep.a = angle;
    m_sweep.c0 = m_sweep.c;
    m_sweep.a0 = angle;
    p2BroadPhase* broadPhase = &m_world->m_contactManager.m_broadPhase;
    for (p2Fixture* f = m_fixtureList; f; f = f->m_next)
        f->Synchronize(broadPhase, m_xf, m_xf);
}

void p2Body::SetFixedRotation(bool flag) {
    bool status = (m_flags & e_fixedRotationFlag) != 0;
    if (status == flag)
        return;
    if (flag)
        m_flags |= e_fixedRotationFlag;
    else
        m_flags &= ~e_fixedRotationFlag;
    // The spin is cleared before ResetMassData, which uses the angular velocity to correct the
    // linear one and sets or clears the inverse inertia by the new flag.
    m_angularVelocity = 0.0f;
    ResetMassData();
}

void p2Body::ResetMassData() {
    m_mass = 0.0f;
    m_invMass = 0.0f;
    m_I = 0.0f;
    m_invI = 0.0f;
    m_sweep.localCenter.SetZero();

    // Zero inverse mass and inertia keep the solver from pushing these bodies, and the centre of
    // mass falls back to the body origin.
    if (m_type == p2_staticBody || m_type == p2_kinematicBody) {
        m_sweep.c0 = m_xf.p;
        m_sweep.c = m_xf.p;
        m_sweep.a0 = m_sweep.a;
        return;
    }

    const p2OwnerAccess& owner = p2GetOwnerAccess();
    float m = 0.0f;
    float inertia = 0.0f;
    p2Vec2 localCenter(0.0f, 0.0f);
    // The inertia about the centre of mass is gathered about the first fixture's centre: taken
    // about the body origin, float loses the inertia of small fixtures far from the origin.
    p2Vec2 reference(0.0f, 0.0f);
    bool referenced = false;
    float referenceInertia = 0.0f;
    for (p2Fixture* f = m_fixtureList; f; f = f->m_next) {
        // Fixtures without density, and those the owner reports as triggers, add neither mass nor
        // inertia and do not shift the centre.
        if (f->m_density == 0.0f)
            continue;
        if (owner.fixtureIsTrigger && f->m_userData && owner.fixtureIsTrigger(f->m_userData))
            continue;
        p2MassData massData;
        f->GetShape()->ComputeMass(&massData, f->m_density);
        m += massData.mass;
        localCenter += massData.mass * massData.center;
        inertia += massData.I;
        if (!referenced) {
            reference = massData.center;
            referenced = true;
        }
        // Parallel axis theorem: two fixtures of mass 1 and own inertia 0.1, centred at x = 100
        // and x = 102, gather 0.1 + (0.1 + 4) = 4.2 about the first centre. The common centre lies
        // 1 away from it, so the shift below takes off 2 * 1 and leaves 2.2.
        const p2Vec2 offset = massData.center - reference;
        referenceInertia += massData.centroidI + massData.mass * p2Dot(offset, offset);
    }
    if (m > 0.0f) {
        localCenter *= 1.0f / m;
    } else {
        // With no mass from fixtures, m becomes 1 and the centre stays at the body origin.
        m = 1.0f;
        localCenter.SetZero();
    }

    // An owner decides the mass; the fixtures only place the centre and shape the inertia.
    float ownerMass = owner.bodyMass && m_userData ? owner.bodyMass(m_userData) : m;
    if (m_flags & e_fixedRotationFlag) {
        m_mass = ownerMass;
        m_I = 0.0f;
        m_invI = 0.0f;
    } else if (inertia > 0.0f) {
        const p2Vec2 shift = localCenter - reference;
        m_I = referenceInertia - m * p2Dot(shift, shift);
        m_mass = ownerMass;
        // The inertia grows with the owner's mass: fixtures of mass 2 and inertia 0.5 under an
        // owner mass of 6 give 1.5. The floor is then 0.0006. For a disc, inertia per mass is half
        // the radius squared, which reaches 1e-4 at a radius of about 0.014.
        m_I *= ownerMass / m;
        m_I = p2MaxT(m_I, ownerMass * ORVEX_FILE_ID::kLeastInertiaPerMass);
        m_invI = 1.0f / m_I;
    } else {
        m_I = 1.0f;
        m_invI = 1.0f;
        m_mass = ownerMass;
    }
    m_invMass = 1.0f / m_mass;

    p2Vec2 oldCenter = m_sweep.c;
    m_sweep.localCenter = localCenter;
    m_sweep.c = p2Mul(m_xf, m_sweep.localCenter);
    m_sweep.c0 = m_sweep.c;
    // The linear velocity is that of the centre of mass. When the centre shifts on a spinning
    // body, the spin's share at the new point is added, so the body's points keep the velocity
    // they had.
    m_linearVelocity += p2Cross(m_angularVelocity, m_sweep.c - oldCenter);
}

// Returns null while the world is locked. The new fixture becomes the head of the list, and mass
// is recomputed only when it has density.
p2Fixture* p2Body::CreateFixture(const p2FixtureDef* def) {
    if (m_world->IsLocked())
        return nullptr;
    p2BlockAllocator* allocator = &m_world->m_blockAllocator;
    void* memory = allocator->Allocate(sizeof(p2Fixture));
    p2Fixture* fixture = new (memory) p2Fixture;
    fixture->Create(allocator, this, def);
    if (m_flags & e_activeFlag)
        fixture->CreateProxies(&m_world->m_contactManager.m_broadPhase, m_xf);

    fixture->m_next = m_fixtureList;
    m_fixtureList = fixture;
    ++m_fixtureCount;
    fixture->m_body = this;
    if (fixture->m_density > 0.0f)
        ResetMassData();
    m_world->m_flags |= p2World::e_newFixture;
    return fixture;
}

void p2Body::DestroyFixture(p2Fixture* fixture) {
    if (m_world->IsLocked() || fixture == nullptr || fixture->m_body != this)
        return;

    // Walking the address of each link lets the head be removed in the same way as a later
    // fixture.
    p2Fixture** node = &m_fixtureList;
    while (*node != nullptr) {
        if (*node == fixture) {
            *node = fixture->m_next;
            break;
        }
        node = &(*node)->m_next;
    }

    // The contacts refer to the fixture, so they go before its proxies and memory do.
    p2ContactLink* edge = m_contactList;
    while (edge) {
        p2Contact* c = edge->contact;
        edge = edge->next;
        if (fixture == c->GetFixtureA() || fixture == c->GetFixtureB())
            m_world->m_contactManager.Destroy(c);
    }

    p2BlockAllocator* allocator = &m_world->m_blockAllocator;
    if (m_flags & e_activeFlag)
        fixture->DestroyProxies(&m_world->m_contactManager.m_broadPhase);
    fixture->Destroy(allocator);
    fixture->m_body = nullptr;
    fixture->m_next = nullptr;
    fixture->~p2Fixture();
    // The size has to match the one used in CreateFixture, as the allocator picks the free list by
    // it.
    allocator->Free(fixture, sizeof(p2Fixture));
    --m_fixtureCount;
    // Runs last, when the list no longer holds the fixture.
    ResetMassData();
}

void p2Body::SynchronizeFixtures() {
    // Rebuilds the transform at the start of the sweep from the centre of mass. With localCenter
    // (1, 0), a0 a quarter turn and c0 (5, 5), the rotated centre is (0, 1) and the origin (5, 4).
    // Synchronize gets both ends of the motion.
    p2Transform xf1;
    xf1.q.Set(m_sweep.a0);
    xf1.p = m_sweep.c0 - p2Mul(xf1.q, m_sweep.localCenter);
    p2BroadPhase* broadPhase = &m_world->m_contactManager.m_broadPhase;
    for (p2Fixture* f = m_fixtureList; f; f = f->m_next)
        f->Synchronize(broadPhase, xf1, m_xf);
}

void p2Body::SetAwake(bool flag) {
    if (flag) {
        // Waking a body that is already awake does not restart its sleep timer.
        if ((m_flags & e_awakeFlag) == 0) {
            m_flags |= e_awakeFlag;
            m_sleepTime = 0.0f;
        }
    } else {
        // Velocities and gathered forces are cleared, so the body does not resume old motion when
        // it wakes.
        m_flags &= ~e_awakeFlag;
        m_sleepTime = 0.0f;
        m_linearVelocity.SetZero();
        m_angularVelocity = 0.0f;
        m_force.SetZero();
        m_torque = 0.0f;
    }
}

bool p2Body::ShouldCollide(const p2Body* other) const {
    if (m_type == p2_staticBody && other->m_type == p2_staticBody)
        return false;
    // One joint between the two bodies with m_collideConnected off is enough to stop them
    // colliding, even if another joint between them allows it.
    for (p2JointLink* jn = m_jointList; jn; jn = jn->next) {
        if (jn->other == other && !jn->joint->m_collideConnected)
            return false;
    }
    return true;
}
