#include "Runtime/Core/Platform/CollisionCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace { namespace ORVEX_FILE_ID {

CollisionCachePayload Payload(float v) { return CollisionCachePayload{{v, v + 1, v + 2, v + 3}}; }

bool SamePayload(const CollisionCachePayload& a, const CollisionCachePayload& b) {
    for (int i = 0; i < 4; ++i) {
        if (a.values[i] != b.values[i]) return false;
    }
    return true;
}

TEST(CollisionCache, StoresFindsAndOverwritesByVoxelAndDirection) {
    CollisionCache cache;
    const Vector3f down(0, -1, 0);
    EXPECT_TRUE(cache.Store(Vector3f(0.2f, 0.5f, 0.3f), down, Payload(1), 10, 20, 1.0f));
    CollisionCachePayload payload{};
    int32_t a = 0, b = 0;
    // Anywhere in the same voxel, which is four cells tall.
    ASSERT_TRUE(cache.Find(Vector3f(0.9f, 3.9f, 0.0f), down, payload, a, b, 1.0f));
    EXPECT_TRUE(SamePayload(payload, Payload(1)));
    EXPECT_EQ(a, 10);
    EXPECT_EQ(b, 20);
    EXPECT_FALSE(cache.Find(Vector3f(0.5f, 4.1f, 0.5f), down, payload, a, b, 1.0f));
    EXPECT_FALSE(cache.Find(Vector3f(-0.1f, 0.5f, 0.5f), down, payload, a, b, 1.0f));
    EXPECT_FALSE(cache.Find(Vector3f(0.5f, 0.5f, 0.5f), Vector3f(1, 0, 0), payload, a, b, 1.0f));

    cache.Store(Vector3f(0.5f, 0.5f, 0.5f), down, Payload(7), 11, 21, 1.0f);
    ASSERT_TRUE(cache.Find(Vector3f(0.2f, 0.5f, 0.3f), down, payload, a, b, 1.0f));
    EXPECT_TRUE(SamePayload(payload, Payload(7)));
    EXPECT_EQ(a, 11);

    cache.Clear();
    EXPECT_FALSE(cache.Find(Vector3f(0.2f, 0.5f, 0.3f), down, payload, a, b, 1.0f));
}

TEST(CollisionCache, DirectionCodeIsTheDominantAxisAndSign) {
    struct Case {
        Vector3f direction;
        uint64_t code;
    };
    const Case cases[] = {
        {{2, 1, -1}, 0}, {{-2, 1, 1}, 1}, {{0.1f, 3, 1}, 2}, {{0, -3, 1}, 3}, {{0, 1, 5}, 4}, {{0, 1, -5}, 5},
        {{1, 1, 1}, 0},   // x wins ties
        {{0, -2, 2}, 3},  // y wins ties with z
        {{0, 0, 0}, 1},   // zero counts as negative
    };
    const Vector3f position(3.5f, -7.0f, 12.25f);
    const uint64_t plusX = CollisionCache::MakeKey(position, Vector3f(1, 0, 0), 0.5f);
    for (const Case& c : cases) {
        EXPECT_EQ(CollisionCache::MakeKey(position, c.direction, 0.5f) ^ plusX, c.code)
            << c.direction.x << "," << c.direction.y << "," << c.direction.z;
    }
}

TEST(CollisionCache, KeepsEveryEntryThroughGrowth) {
    CollisionCache cache;
    for (int i = 0; i < 2000; ++i) cache.Store(Vector3f(float(i), 0, float(i % 7)), Vector3f(0, 1, 0), Payload(float(i)), i, -i, 1.0f);
    for (int i = 0; i < 2000; ++i) {
        CollisionCachePayload payload{};
        int32_t a = 0, b = 0;
        ASSERT_TRUE(cache.Find(Vector3f(i + 0.5f, 1.0f, (i % 7) + 0.5f), Vector3f(0, 1, 0), payload, a, b, 1.0f)) << i;
        EXPECT_EQ(a, i);
        EXPECT_EQ(b, -i);
        EXPECT_TRUE(SamePayload(payload, Payload(float(i))));
    }
}

TEST(CollisionCache, OutOfRangeAndNanPositionsAreStoredSafely) {
    CollisionCache cache;
    const float huge = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A voxel clamped to the largest coordinate with direction +x has the empty marker's key.
    const Vector3f far(huge, 1e30f, huge);
    const Vector3f plusX(1, 0, 0);
    CollisionCachePayload payload{};
    int32_t a = 0, b = 0;
    EXPECT_FALSE(cache.Find(far, plusX, payload, a, b, 1.0f));
    cache.Store(far, plusX, Payload(3), 1, 2, 1.0f);
    cache.Store(Vector3f(nan, nan, nan), plusX, Payload(4), 5, 6, 1.0f);
    ASSERT_TRUE(cache.Find(far, plusX, payload, a, b, 1.0f));
    EXPECT_TRUE(SamePayload(payload, Payload(3)));
    ASSERT_TRUE(cache.Find(Vector3f(nan, 0.5f, 0.5f), plusX, payload, a, b, 1.0f));  // NaN reads as 0
    EXPECT_EQ(a, 5);
    EXPECT_FALSE(cache.Find(Vector3f(5, 5, 5), plusX, payload, a, b, 1.0f));
}

}}  // namespace ::ORVEX_FILE_ID
