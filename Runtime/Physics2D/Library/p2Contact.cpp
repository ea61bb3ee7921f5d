/*
 * Creates, updates and destroys contacts between fixture children. A table indexed by both shape
 * types selects the concrete contact class, and Create may swap the fixtures so that each class
 * sees its shapes in one fixed order. Update then recomputes the manifold, carries impulses over
 * from the old one, sets the touching flag and tells the listener. The links to the two bodies
 * must be filled in between Create and the first Update, since the constructor leaves them null.
 */
#include "Runtime/Physics2D/Library/p2Contact.h"

#include <cmath>

#include "Runtime/Physics2D/Library/p2Body.h"
#include "Runtime/Physics2D/Library/p2Distance.h"
#include "Runtime/Physics2D/Library/p2ShapeContacts.h"
#include "Runtime/Physics2D/Library/p2WorldCallbacks.h"

namespace { namespace ORVEX_FILE_ID {

struct ContactRegister {
    p2ContactCreateFcn* createFcn;
    p2ContactDestroyFcn* destroyFcn;
    // True when the table's row and column match the fixture order that createFcn expects.
    bool primary;
};

struct ContactRegistry {
    ContactRegister entries[p2Shape::e_typeCount][p2Shape::e_typeCount];

    void Add(p2ContactCreateFcn* createFcn, p2ContactDestroyFcn* destroyFcn, p2Shape::Type typeA,
             p2Shape::Type typeB) {
        entries[typeA][typeB] = {createFcn, destroyFcn, true};
        // The mirrored entry lets Create accept the pair in either order. Skipped for equal types,
        // where it would overwrite the primary entry with a non-primary one.
        if (typeA != typeB)
            entries[typeB][typeA] = {createFcn, destroyFcn, false};
    }

    // Value-initialisation nulls the whole table first, so pairs not added here, such as edge with
    // edge, are recognised by a null createFcn.
    ContactRegistry() : entries() {
        Add(p2CircleContact::Create, p2CircleContact::Destroy, p2Shape::e_circle, p2Shape::e_circle);
        Add(p2PolygonAndCircleContact::Create, p2PolygonAndCircleContact::Destroy, p2Shape::e_polygon,
            p2Shape::e_circle);
        Add(p2PolygonContact::Create, p2PolygonContact::Destroy, p2Shape::e_polygon, p2Shape::e_polygon);
        Add(p2EdgeAndCircleContact::Create, p2EdgeAndCircleContact::Destroy, p2Shape::e_edge, p2Shape::e_circle);
        Add(p2EdgeAndPolygonContact::Create, p2EdgeAndPolygonContact::Destroy, p2Shape::e_edge,
            p2Shape::e_polygon);
        Add(p2ChainAndCircleContact::Create, p2ChainAndCircleContact::Destroy, p2Shape::e_chain,
            p2Shape::e_circle);
        Add(p2ChainAndPolygonContact::Create, p2ChainAndPolygonContact::Destroy, p2Shape::e_chain,
            p2Shape::e_polygon);
    }
};

// Filled the first time a contact is created.
const ContactRegistry& GetRegistry() {
    static const ContactRegistry registry;
    return registry;
}

}} // namespace

// GetBodyA and GetBodyB read the link nodes, so they return null until those are set. The zero
// point count matters too, because both Update and Destroy read it.
p2Contact::p2Contact(p2Fixture* fA, int32_t indexA, p2Fixture* fB, int32_t indexB) {
    m_flags = e_enabledFlag | (fA->IsSensor() || fB->IsSensor() ? e_sensorFlag : 0u) |
              (fA->GetShape()->GetType() == p2Shape::e_polygon ? e_polygonAFlag : 0u) |
              (fB->GetShape()->GetType() == p2Shape::e_polygon ? e_polygonBFlag : 0u);
    m_fixtureA = fA;
    m_fixtureB = fB;
    m_indexA = indexA;
    m_indexB = indexB;
    m_proxyIdA = fA->m_proxies[indexA].proxyId;
    m_proxyIdB = fB->m_proxies[indexB].proxyId;
    m_manifold.pointCount = 0;
    m_prev = nullptr;
    m_next = nullptr;
    m_nodeA = {nullptr, nullptr, nullptr, nullptr};
    m_nodeB = {nullptr, nullptr, nullptr, nullptr};
    m_toiCount = 0;
    m_toi = 0.0f;
    m_toiOrder = 0;
    // -1 stands for no place, as 0 is a valid index.
    m_toiQueueIndex = -1;
    m_graphIndex = -1;
    // The geometric mean lets a frictionless fixture win: 0.2 with 0.8 gives 0.4, and 0 with
    // anything gives 0. Restitution takes the larger value, so one bouncy fixture is enough.
    m_friction = std::sqrt(m_fixtureA->m_friction * m_fixtureB->m_friction);
    m_restitution = p2MaxT(m_fixtureA->m_restitution, m_fixtureB->m_restitution);
    m_tangentSpeed = 0.0f;
}

p2Contact* p2Contact::Create(p2Fixture* fixtureA, int32_t indexA, p2Fixture* fixtureB, int32_t indexB,
                             p2BlockAllocator* allocator) {
    using namespace ORVEX_FILE_ID;
    p2Shape::Type type1 = fixtureA->GetShape()->GetType();
    p2Shape::Type type2 = fixtureB->GetShape()->GetType();
    const ContactRegister& entry = GetRegistry().entries[type1][type2];
    // No contact exists for this pair of types; callers must expect null.
    if (entry.createFcn == nullptr)
        return nullptr;
    if (entry.primary)
        return entry.createFcn(fixtureA, indexA, fixtureB, indexB, allocator);
    // A circle given with a polygon arrives here and is created as polygon and circle, so the
    // contact's fixture A can be the caller's fixture B.
    return entry.createFcn(fixtureB, indexB, fixtureA, indexA, allocator);
}

void p2Contact::Destroy(p2Contact* contact, p2BlockAllocator* allocator) {
    using namespace ORVEX_FILE_ID;
    p2Fixture* fixtureA = contact->m_fixtureA;
    p2Fixture* fixtureB = contact->m_fixtureB;
    // Bodies that were resting on each other must wake to react to the lost support. Sensors never
    // held anything up, so they wake nobody.
    if (contact->m_manifold.pointCount > 0 && !fixtureA->IsSensor() && !fixtureB->IsSensor()) {
        fixtureA->GetBody()->SetAwake(true);
        fixtureB->GetBody()->SetAwake(true);
    }
    p2Shape::Type typeA = fixtureA->GetShape()->GetType();
    p2Shape::Type typeB = fixtureB->GetShape()->GetType();
    // Both orders of a pair hold the same destroyFcn, so primary need not be checked. The fixtures
    // and their shapes must still exist at this point.
    GetRegistry().entries[typeA][typeB].destroyFcn(contact, allocator);
}

void p2Contact::Update(p2ContactListener* listener) {
    // Copied before Evaluate overwrites it; the impulse matching and PreSolve both need the
    // previous points.
    p2Manifold oldManifold = m_manifold;
    // Enabling is renewed on each update, so a contact that was disabled stays so only until the
    // next one.
    m_flags |= e_enabledFlag;

    bool touching = false;
    // Must be read before the flag is rewritten below, or begin and end could not be told apart.
    bool wasTouching = (m_flags & e_touchingFlag) != 0;
    bool sensor = IsSensor();
    p2Body* bodyA = GetBodyA();
    p2Body* bodyB = GetBodyB();
    const p2Transform& xfA = bodyA->GetTransform();
    const p2Transform& xfB = bodyB->GetTransform();

    if (sensor) {
        touching = p2TestShapeOverlap(m_fixtureA->GetShape(), m_indexA, m_fixtureB->GetShape(), m_indexB, xfA, xfB);
        // A sensor reports overlap but keeps no points, which leaves nothing for a solver to push
        // on.
        m_manifold.pointCount = 0;
    } else {
        Evaluate(&m_manifold, xfA, xfB);
        touching = m_manifold.pointCount > 0;
        // Carry the accumulated impulses over by feature key.
        for (int32_t i = 0; i < m_manifold.pointCount; ++i) {
            p2ManifoldPoint* mp2 = m_manifold.points + i;
            mp2->normalImpulse = 0.0f;
            mp2->tangentImpulse = 0.0f;
            for (int32_t j = 0; j < oldManifold.pointCount; ++j) {
                const p2ManifoldPoint* mp1 = oldManifold.points + j;
                // An equal key means the same pair of features touches as before, so the old
                // impulses are a good starting guess. A point without a match starts from zero.
                if (mp1->id.key == mp2->id.key) {
                    mp2->normalImpulse = mp1->normalImpulse;
                    mp2->tangentImpulse = mp1->tangentImpulse;
                    break;
                }
            }
        }
        // Both the start and the end of touching change what acts on the bodies, so either one
        // wakes them.
        if (touching != wasTouching) {
            bodyA->SetAwake(true);
            bodyB->SetAwake(true);
        }
    }

    if (touching)
        m_flags |= e_touchingFlag;
    else
        m_flags &= ~e_touchingFlag;

    // Runs after the flag is stored, so IsTouching gives the new state inside the callbacks. The
    // old manifold passed to PreSolve is a local copy and is valid only during that call.
    if (listener) {
        if (!wasTouching && touching)
            listener->BeginContact(this);
        if (wasTouching && !touching)
            listener->EndContact(this);
        if (!sensor && touching)
            listener->PreSolve(this, &oldManifold);
    }
}

// Leaves the output unchanged when the manifold has no points.
void p2Contact::GetWorldManifold(p2WorldManifold* worldManifold) const {
    const p2Body* bodyA = m_fixtureA->GetBody();
    const p2Body* bodyB = m_fixtureB->GetBody();
    worldManifold->Initialize(&m_manifold, bodyA->GetTransform(), m_fixtureA->GetShape()->m_radius,
                              bodyB->GetTransform(), m_fixtureB->GetShape()->m_radius);
}
