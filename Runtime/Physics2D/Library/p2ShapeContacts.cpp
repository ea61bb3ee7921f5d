/*
 * Connects pairs of fixtures to the collision routine for their shape types. Create builds a
 * contact in block allocator memory, Evaluate casts both shapes to their concrete types and fills
 * the manifold, and Destroy undoes Create. Chains have no routine of their own here: one child
 * edge is extracted and handled as an ordinary edge.
 */
#include "Runtime/Physics2D/Library/p2ShapeContacts.h"

#include <new>

#include "Runtime/Physics2D/Library/p2BlockAllocator.h"
#include "Runtime/Physics2D/Library/p2ChainShape.h"
#include "Runtime/Physics2D/Library/p2CircleShape.h"
#include "Runtime/Physics2D/Library/p2EdgeShape.h"
#include "Runtime/Physics2D/Library/p2PolygonShape.h"

namespace { namespace ORVEX_FILE_ID {

// Placement new builds the contact inside the allocator's block, so it must be released through
// DestroyIn and not with delete.
template <typename T>
p2Contact* CreateIn(p2BlockAllocator* allocator, p2Fixture* fixtureA, int32_t indexA, p2Fixture* fixtureB,
                    int32_t indexB) {
    void* mem = allocator->Allocate(sizeof(T));
    return new (mem) T(fixtureA, indexA, fixtureB, indexB);
}

// T must be the class used at creation: it selects the destructor and gives Free the same size
// that Allocate was asked for. The destructor has to run before the memory goes back.
template <typename T> void DestroyIn(p2BlockAllocator* allocator, p2Contact* contact) {
    static_cast<T*>(contact)->~T();
    allocator->Free(contact, sizeof(T));
}

// The cast is unchecked, so fixture A must really hold an A. The order of fixtures matters: a
// polygon and circle contact needs the polygon first.
template <typename A> const A* ShapeA(const p2Contact* c) {
    return static_cast<const A*>(c->m_fixtureA->GetShape());
}
template <typename B> const B* ShapeB(const p2Contact* c) {
    return static_cast<const B*>(c->m_fixtureB->GetShape());
}

}} // namespace

// ChildA and ChildB are pasted into the body of Create, so an argument written as indexA means
// that function's parameter. The void casts quiet unused warnings where 0 is passed instead.
#define P2_DEFINE_CONTACT_LIFETIME(Name, ChildA, ChildB)                                                     \
    p2Contact* Name::Create(p2Fixture* fixtureA, int32_t indexA, p2Fixture* fixtureB, int32_t indexB,        \
                            p2BlockAllocator* allocator) {                                                   \
        (void)indexA;                                                                                        \
        (void)indexB;                                                                                        \
        return ORVEX_FILE_ID::CreateIn<Name>(allocator, fixtureA, ChildA, fixtureB, ChildB);                 \
    }                                                                                                        \
    void Name::Destroy(p2Contact* contact, p2BlockAllocator* allocator) {                                    \
        ORVEX_FILE_ID::DestroyIn<Name>(allocator, contact);                                                  \
    }

// Shapes other than chains are given child 0 whatever index the caller passes; the two chain
// contacts keep the real indices.
P2_DEFINE_CONTACT_LIFETIME(p2CircleContact, 0, 0)
P2_DEFINE_CONTACT_LIFETIME(p2PolygonAndCircleContact, 0, 0)
P2_DEFINE_CONTACT_LIFETIME(p2PolygonContact, 0, 0)
P2_DEFINE_CONTACT_LIFETIME(p2EdgeAndCircleContact, 0, 0)
P2_DEFINE_CONTACT_LIFETIME(p2EdgeAndPolygonContact, 0, 0)
P2_DEFINE_CONTACT_LIFETIME(p2ChainAndCircleContact, indexA, indexB)
P2_DEFINE_CONTACT_LIFETIME(p2ChainAndPolygonContact, indexA, indexB)

#undef P2_DEFINE_CONTACT_LIFETIME

void p2CircleContact::Evaluate(p2Manifold* manifold, const p2Transform& xfA, const p2Transform& xfB) {
    using namespace ORVEX_FILE_ID;
    p2CollideCircles(manifold, ShapeA<p2CircleShape>(this), xfA, ShapeB<p2CircleShape>(this), xfB);
}

void p2PolygonAndCircleContact::Evaluate(p2Manifold* manifold, const p2Transform& xfA, const p2Transform& xfB) {
    using namespace ORVEX_FILE_ID;
    p2CollidePolygonAndCircle(manifold, ShapeA<p2PolygonShape>(this), xfA, ShapeB<p2CircleShape>(this), xfB);
}

void p2PolygonContact::Evaluate(p2Manifold* manifold, const p2Transform& xfA, const p2Transform& xfB) {
    using namespace ORVEX_FILE_ID;
    p2CollidePolygons(manifold, ShapeA<p2PolygonShape>(this), xfA, ShapeB<p2PolygonShape>(this), xfB);
}

void p2EdgeAndCircleContact::Evaluate(p2Manifold* manifold, const p2Transform& xfA, const p2Transform& xfB) {
    using namespace ORVEX_FILE_ID;
    p2CollideEdgeAndCircle(manifold, ShapeA<p2EdgeShape>(this), xfA, ShapeB<p2CircleShape>(this), xfB);
}

void p2EdgeAndPolygonContact::Evaluate(p2Manifold* manifold, const p2Transform& xfA, const p2Transform& xfB) {
    using namespace ORVEX_FILE_ID;
    p2CollideEdgeAndPolygon(manifold, ShapeA<p2EdgeShape>(this), xfA, ShapeB<p2PolygonShape>(this), xfB);
}

// m_indexA selects the chain's child edge. The edge is a local copy rebuilt at each call, and it
// is placed with the chain's own transform xfA.
void p2ChainAndCircleContact::Evaluate(p2Manifold* manifold, const p2Transform& xfA, const p2Transform& xfB) {
    using namespace ORVEX_FILE_ID;
    p2EdgeShape edge;
    ShapeA<p2ChainShape>(this)->GetChildEdge(&edge, m_indexA);
    p2CollideEdgeAndCircle(manifold, &edge, xfA, ShapeB<p2CircleShape>(this), xfB);
}

// Same route as the chain and circle case, with the temporary edge passed to the edge and polygon
// routine.
void p2ChainAndPolygonContact::Evaluate(p2Manifold* manifold, const p2Transform& xfA, const p2Transform& xfB) {
    using namespace ORVEX_FILE_ID;
    p2EdgeShape edge;
    ShapeA<p2ChainShape>(this)->GetChildEdge(&edge, m_indexA);
    p2CollideEdgeAndPolygon(manifold, &edge, xfA, ShapeB<p2PolygonShape>(this), xfB);
}
