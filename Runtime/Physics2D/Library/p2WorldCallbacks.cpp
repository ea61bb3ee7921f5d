/*
 * Decides whether fixtures collide from their groups and bit masks, and holds the one owner-access
 * table.
 */
#include "Runtime/Physics2D/Library/p2WorldCallbacks.h"

#include "Runtime/Physics2D/Library/p2Fixture.h"

bool p2ContactFilter::ShouldCollide(p2Fixture* fixtureA, p2Fixture* fixtureB) {
    const p2CollisionFilter& filterA = fixtureA->m_filter;
    const p2CollisionFilter& filterB = fixtureB->m_filter;
    // A shared non-zero group overrides the masks: two fixtures in group -1 never collide.
    if (filterA.groupIndex == filterB.groupIndex && filterA.groupIndex != 0)
        return filterA.groupIndex > 0;
    return (filterA.maskBits & filterB.categoryBits) != 0 && (filterA.categoryBits & filterB.maskBits) != 0;
}

p2OwnerAccess& p2GetOwnerAccess() {
    static p2OwnerAccess access = {nullptr, nullptr};
    return access;
}
