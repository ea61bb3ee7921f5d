/*
 * Turns a position and direction into one 64-bit key and keeps the latest result stored under it.
 * Store and Find build the key the same way, so they must be given the same cell size to meet.
 * Both then probe a power-of-two table that Store doubles before it gets half full, which keeps an
 * empty bucket available to end a probe. The one key value that marks empty buckets bypasses the
 * table and has its own slot.
 */
#include "Runtime/Core/Platform/CollisionCache.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "Runtime/Core/Platform/Hash.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint64_t kSeed = 0xDEADBEEF186726FEull;
constexpr size_t kMinimumBuckets = 32;

// floor(value) as a 32-bit integer; out-of-range values clamp and NaN counts as 0.
int32_t VoxelCoordinate(float value) {
    // Rounding down keeps voxels equally wide across zero: -0.5 falls in voxel -1, where a plain
    // cast would put it in 0 with 0.5. The range checks must precede the cast, which is undefined
    // for values that do not fit.
    const double v = std::floor(static_cast<double>(value));
    if (!(v == v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (v <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

uint64_t VoxelHash(int32_t x, int32_t y, int32_t z) {
    const int32_t voxel[3] = {x, y, z};
    return MurmurHash64A(voxel, sizeof(voxel), kSeed);
}

// The key that marks an empty bucket.
uint64_t EmptyKey() {
    // A real key can equal this one: a position beyond the integer range on all three axes clamps
    // to this voxel, and the +x direction code is 0.
    static const uint64_t key = VoxelHash(INT32_MAX, INT32_MAX, INT32_MAX);
    return key;
}

// 0 +x, 1 -x, 2 +y, 3 -y, 4 +z, 5 -z for the largest-magnitude component; x wins ties with y
// and z, y wins ties with z, and a zero component counts as negative.
uint32_t DirectionCode(const Vector3f& d) {
    const float ax = std::fabs(d.x), ay = std::fabs(d.y), az = std::fabs(d.z);
    if (ax >= ay && ax >= az) return d.x > 0.0f ? 0u : 1u;
    if (ay >= az) return d.y > 0.0f ? 2u : 3u;
    return d.z > 0.0f ? 4u : 5u;
}

}}  // namespace ::ORVEX_FILE_ID

CollisionCache::CollisionCache() : m_Buckets(kMemSTL) { Clear(); }

uint64_t CollisionCache::MakeKey(const Vector3f& position, const Vector3f& direction, float cellSize) {
    using namespace ORVEX_FILE_ID;
    // Voxels are four times taller than wide.
    const uint64_t hash = VoxelHash(VoxelCoordinate(position.x / cellSize),
                                    VoxelCoordinate(position.y / (4.0f * cellSize)),
                                    VoxelCoordinate(position.z / cellSize));
    // The codes 0 to 5 differ in the low three bits, so the six directions of one voxel get six
    // different keys.
    return hash ^ DirectionCode(direction);
}

void CollisionCache::Clear() {
    using namespace ORVEX_FILE_ID;
    // Emptied first so that Rehash has nothing to carry over. The constructor relies on this call
    // too, as Probe needs a table with buckets.
    m_Buckets.clear();
    m_Count = 0;
    m_HasEmptyKeyEntry = false;
    Rehash(kMinimumBuckets);
}

size_t CollisionCache::Probe(uint64_t key) const {
    using namespace ORVEX_FILE_ID;
    const uint64_t empty = EmptyKey();
    const size_t mask = m_Buckets.size() - 1;
    size_t i = static_cast<size_t>(key) & mask;
    // Steps 1, 2, 3, ... visit every bucket of a power-of-two table; it is never full.
    for (size_t step = 1; m_Buckets[i].key != key && m_Buckets[i].key != empty; ++step) i = (i + step) & mask;
    return i;
}

// bucketCount must be a power of two for Probe's mask and larger than the number of entries. The
// count stays as it is, since the same entries return.
void CollisionCache::Rehash(size_t bucketCount) {
    using namespace ORVEX_FILE_ID;
    dynamic_array<Bucket> old(kMemSTL);
    old.swap(m_Buckets);
    m_Buckets.resize(bucketCount);
    // The markers must be in place before the first Probe, which stops only at its key or at a
    // marker.
    for (Bucket& bucket : m_Buckets) bucket.key = EmptyKey();
    for (const Bucket& bucket : old) {
        if (bucket.key != EmptyKey()) m_Buckets[Probe(bucket.key)] = bucket;
    }
}

bool CollisionCache::Store(const Vector3f& position, const Vector3f& direction, const CollisionCachePayload& payload,
                           int32_t valueA, int32_t valueB, float cellSize) {
    using namespace ORVEX_FILE_ID;
    const Bucket entry{MakeKey(position, direction, cellSize), payload, valueA, valueB};
    if (entry.key == EmptyKey()) {
        m_EmptyKeyEntry = entry;
        m_HasEmptyKeyEntry = true;
        return true;
    }
    // Keep the used buckets below half of the table.
    if ((m_Count + 1) * 2 >= m_Buckets.size()) Rehash(m_Buckets.size() * 2);
    Bucket& bucket = m_Buckets[Probe(entry.key)];
    if (bucket.key == EmptyKey()) ++m_Count;
    bucket = entry;
    return true;
}

bool CollisionCache::Find(const Vector3f& position, const Vector3f& direction, CollisionCachePayload& payload,
                          int32_t& valueA, int32_t& valueB, float cellSize) const {
    using namespace ORVEX_FILE_ID;
    const uint64_t key = MakeKey(position, direction, cellSize);
    const Bucket* bucket = nullptr;
    // Probing for the marker would stop at an unused bucket and report it as a match.
    if (key == EmptyKey()) {
        bucket = m_HasEmptyKeyEntry ? &m_EmptyKeyEntry : nullptr;
    } else {
        const Bucket& candidate = m_Buckets[Probe(key)];
        bucket = candidate.key == key ? &candidate : nullptr;
    }
    // On a miss the output arguments keep their values.
    if (bucket == nullptr) return false;
    payload = bucket->payload;
    valueA = bucket->valueA;
    valueB = bucket->valueB;
    return true;
}
