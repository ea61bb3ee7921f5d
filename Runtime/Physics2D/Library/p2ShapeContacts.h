/*
 * Generates contact classes that differ only in name and in the Evaluate defined for them. They
 * add no data to p2Contact, and their constructors just forward the fixtures and child indices.
 */
#pragma once
// The seven contact classes, one per supported pair of shape types.
#include "Runtime/Physics2D/Library/p2Contact.h"

// Create and Destroy are static with the same signature in each class, so their addresses can be
// stored in one table and chosen by shape types. Destroy takes a base pointer and must be the one
// of the class that was created.
#define P2_DECLARE_CONTACT(Name)                                                                       \
    class Name : public p2Contact {                                                                    \
    public:                                                                                            \
        Name(p2Fixture* fixtureA, int32_t indexA, p2Fixture* fixtureB, int32_t indexB)                 \
            : p2Contact(fixtureA, indexA, fixtureB, indexB) {}                                         \
        static p2Contact* Create(p2Fixture* fixtureA, int32_t indexA, p2Fixture* fixtureB, int32_t indexB, \
                                 p2BlockAllocator* allocator);                                         \
        static void Destroy(p2Contact* contact, p2BlockAllocator* allocator);                          \
        void Evaluate(p2Manifold* manifold, const p2Transform& xfA, const p2Transform& xfB) override;  \
    };

P2_DECLARE_CONTACT(p2CircleContact)
P2_DECLARE_CONTACT(p2PolygonAndCircleContact)
P2_DECLARE_CONTACT(p2PolygonContact)
P2_DECLARE_CONTACT(p2EdgeAndCircleContact)
P2_DECLARE_CONTACT(p2EdgeAndPolygonContact)
P2_DECLARE_CONTACT(p2ChainAndCircleContact)
P2_DECLARE_CONTACT(p2ChainAndPolygonContact)

#undef P2_DECLARE_CONTACT
