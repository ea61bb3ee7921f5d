// The key of a pair of 2-D colliders, the one with the lower instance ID first, and its hash.
#pragma once
#include <cstddef>
#include <cstdint>

class Collider2D;

struct ColliderPair2D {
    Collider2D* first = nullptr;
    Collider2D* second = nullptr;
    bool operator==(const ColliderPair2D& other) const { return first == other.first && second == other.second; }
    bool Contains(const Collider2D* collider) const { return first == collider || second == collider; }
};

// Orders the two colliders by instance ID.
ColliderPair2D MakeColliderPair2D(Collider2D* a, Collider2D* b);
// The two reserved keys of the hash containers.
ColliderPair2D EmptyColliderPair2D();
ColliderPair2D DeletedColliderPair2D();

struct ColliderPairHash2D {
    size_t operator()(const ColliderPair2D& pair) const;
};
