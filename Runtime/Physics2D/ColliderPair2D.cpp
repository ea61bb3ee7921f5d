/*
 * Gives two colliders one key whatever order they are named in, and hashes it by instance ID for
 * the listener's contact table.
 */
#include "Runtime/Physics2D/ColliderPair2D.h"

#include "Runtime/Physics2D/Collider2D.h"

ColliderPair2D MakeColliderPair2D(Collider2D* a, Collider2D* b) {
    // IDs 12 and 5 give the pair (5, 12) from either order, so a contact finds its record even if
    // the fixtures are swapped.
    if (b->GetInstanceID() < a->GetInstanceID()) return {b, a};
    return {a, b};
}

ColliderPair2D EmptyColliderPair2D() { return {}; }
ColliderPair2D DeletedColliderPair2D() {
    // An address with all bits set serves as a marker and is never dereferenced.
    Collider2D* const deleted = reinterpret_cast<Collider2D*>(~uintptr_t(0));
    return {deleted, deleted};
}

size_t ColliderPairHash2D::operator()(const ColliderPair2D& pair) const {
    // The reserved keys carry no instance IDs.
    const auto id = [](const Collider2D* collider) {
        return collider == nullptr || collider == DeletedColliderPair2D().first ? 0u : uint32_t(collider->GetInstanceID());
    };
    const uint32_t a = id(pair.first);
    const uint32_t b = id(pair.second);
    // The mix treats the two IDs differently, so equal pairs hash alike only because
    // MakeColliderPair2D orders them.
    uint32_t h = a + (a << 12) + 0x7ED55D16u;
    h = (h ^ b) ^ (h >> 19) ^ 0xC761C23Cu;
    h = h + (h << 5);
    h = (h - 369570787u) ^ ((h + 0x165667B1u) << 9);
    return h;
}
