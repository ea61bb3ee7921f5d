/*
 * Checks how a KeyedInterpolator maps a time to the index of the segment between two neighbouring
 * keys. WithKeys builds a curve over a fresh array of times, and the tests then query FindSegment,
 * in places after planting a value in cachedSegment. N keys give segments 0 to N - 2, and a time
 * on an inner key belongs to the segment that ends there.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>

#include "Managed/MeshKit/KeyedInterpolator.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

namespace { namespace ORVEX_FILE_ID {

using MeshKit::KeyedInterpolator;

ScriptRef<KeyedInterpolator> WithKeys(std::initializer_list<float> times) {
    ScriptRef<KeyedInterpolator> curve = New<KeyedInterpolator>();
    curve->keys = ScriptArrayOf<float>::Create(int32_t(times.size()));
    int32_t i = 0;
    for (float t : times) (*curve->keys)[i++] = t;
    return curve;
}

TEST(KeyedInterpolatorSearch, EveryTimeFindsTheSegmentHoldingItClampedToTheEnds) {
    ScriptRef<KeyedInterpolator> curve = WithKeys({0, 1, 2, 3});
    // Time 2 ends segment 1 and starts segment 2, and the earlier one is expected. Time 10 lies
    // past the last key and clamps to 2, the last of the three segments.
    const struct { float time; int32_t segment; } cases[] = {
        {-5, 0}, {0, 0}, {0.5f, 0}, {1, 0}, {1.5f, 1}, {2, 1}, {2.5f, 2}, {3, 2}, {10, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(curve->FindSegment(c.time), c.segment) << c.time;

    ScriptRef<KeyedInterpolator> one = WithKeys({0, 1});
    for (float t : {-1.0f, 0.0f, 0.5f, 1.0f, 7.0f}) EXPECT_EQ(one->FindSegment(t), 0) << t;

    ScriptRef<KeyedInterpolator> many = WithKeys({0, 1, 2, 3, 4, 5, 6, 7});
    for (int32_t s = 0; s < 7; ++s) EXPECT_EQ(many->FindSegment(float(s) + 0.5f), s) << s;
}

TEST(KeyedInterpolatorSearch, TheCachedSegmentAnswersInsideItAndTheSearchAtItsEnd) {
    ScriptRef<KeyedInterpolator> curve = WithKeys({0, 1, 2, 3});
    curve->cachedSegment = 1;
    EXPECT_EQ(curve->FindSegment(1.2f), 1);
    EXPECT_EQ(curve->FindSegment(2), 1);
    // Asked directly, the search agrees with the cached answer on the shared key 2.
    EXPECT_EQ(curve->SearchSegment(2, -1, 3), 1);
    // A cache left from longer keys is no index error.
    curve->cachedSegment = 9;
    EXPECT_EQ(curve->FindSegment(1.5f), 1);
    // Nor is the largest int, as a file may hold it: the test of the cache once wrapped over it.
    curve->cachedSegment = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(curve->FindSegment(1.5f), 1);
}

TEST(KeyedInterpolatorSearch, FewerThanTwoKeysIsAnIndexErrorAndTheBaseEvaluatesNeutral) {
    // A single key has no neighbour to form a segment with, so even a time before it raises.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([] { WithKeys({1})->FindSegment(0); }), "IndexOutOfRangeException");
    ScriptRef<KeyedInterpolator> curve = WithKeys({0, 1});
    EXPECT_EQ(curve->EvaluateValue(0.5f), 0);
    const OrvexEngine::Vector3 point = curve->EvaluatePoint(0.5f);
    EXPECT_EQ(point.x, 0);
    EXPECT_EQ(point.y, 0);
    EXPECT_EQ(point.z, 0);
}

}}  // namespace ::ORVEX_FILE_ID
