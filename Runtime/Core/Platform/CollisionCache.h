// Results of particle collision rays, kept per voxel and dominant direction: an open-addressing
// table of 32-byte buckets with quadratic probing. Entries are stored or overwritten, never
// removed one by one.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Platform/DynamicArray.h"

// Stored and returned exactly as given (for the particles: a plane's normal and distance).
struct CollisionCachePayload {
    float values[4];
};

class CollisionCache {
public:
    CollisionCache();

    bool Store(const Vector3f& position, const Vector3f& direction, const CollisionCachePayload& payload,
               int32_t valueA, int32_t valueB, float cellSize);
    bool Find(const Vector3f& position, const Vector3f& direction, CollisionCachePayload& payload,
              int32_t& valueA, int32_t& valueB, float cellSize) const;
    // Back to an empty table of 32 buckets.
    void Clear();
    size_t GetCount() const { return m_Count + (m_HasEmptyKeyEntry ? 1 : 0); }

    // The key of a position and direction: the voxel's hash with the direction code in its low bits.
    static uint64_t MakeKey(const Vector3f& position, const Vector3f& direction, float cellSize);

private:
    struct Bucket {
        uint64_t key;
        CollisionCachePayload payload;
        int32_t valueA;
        int32_t valueB;
    };
    static_assert(sizeof(Bucket) == 32, "buckets are 32 bytes");

    // The bucket holding `key`, or else the empty bucket where it belongs.
    size_t Probe(uint64_t key) const;
    void Rehash(size_t bucketCount);

    dynamic_array<Bucket> m_Buckets;
    size_t m_Count = 0;
    // A real key that equals the empty marker cannot live in the table; it is kept here.
    bool m_HasEmptyKeyEntry = false;
    Bucket m_EmptyKeyEntry = {};
};
