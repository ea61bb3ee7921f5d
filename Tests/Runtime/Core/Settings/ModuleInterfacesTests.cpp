/*
 * Covers the slots through which optional modules are reached, and the helpers that compute bounds
 * for ray segments and test them against boxes. The raycast slot is global state, so the test that
 * fills it puts the earlier value back.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Core/Settings/RaycastSegments.h"

namespace { namespace ORVEX_FILE_ID {

TEST(ModuleInterfaces, SlotsStayEmptyUntilAModuleFillsThem) {
    EXPECT_EQ(GetAudioModule(), nullptr);
    EXPECT_EQ(GetAnimationModule(), nullptr);
    IRaycast* const previous = GetRaycastInterface();
    // A made-up address that is only compared and never dereferenced, so it must leave the slot
    // before anything calls through it.
    IRaycast* const module = reinterpret_cast<IRaycast*>(0x10);
    SetRaycastInterface(module);
    EXPECT_EQ(GetRaycastInterface(), module);
    SetRaycastInterface(previous);
}

TEST(RaycastSegments, BoundsCoverEveryEndAndStartInfiniteWhenEmpty) {
    Vector3f minimum, maximum;
    // With no segments the minimum stays at +infinity and the maximum at -infinity, so the first
    // real point would replace both.
    GetSegmentsBounds(nullptr, 0, minimum, maximum);
    const float infinity = std::numeric_limits<float>::infinity();
    EXPECT_EQ(minimum.x, infinity);
    EXPECT_EQ(minimum.z, infinity);
    EXPECT_EQ(maximum.y, -infinity);

    // The extremes come from different ends: x -6 from the second start, y -3 from the first end,
    // y 5 from the first start.
    const RaycastSegment segments[] = {{1, Vector3f(0, 5, -1), Vector3f(2, -3, 4)}, {2, Vector3f(-6, 1, 1), Vector3f(1, 1, 1)}};
    GetSegmentsBounds(segments, 2, minimum, maximum);
    EXPECT_EQ(minimum.x, -6.0f);
    EXPECT_EQ(minimum.y, -3.0f);
    EXPECT_EQ(minimum.z, -1.0f);
    EXPECT_EQ(maximum.x, 2.0f);
    EXPECT_EQ(maximum.y, 5.0f);
    EXPECT_EQ(maximum.z, 4.0f);
}

TEST(RaycastSegments, SegmentBoxesOverlapWhenTheyTouch) {
    // Given as centre and extent, so the first box covers x 9 to 11 and the second x -1 to 1. A
    // segment from x 5 to 8 therefore misses both, and one ending at 9 touches the first.
    const AABB boxes[] = {AABB(Vector3f(10, 0, 0), Vector3f(1, 1, 1)), AABB(Vector3f(0, 0, 0), Vector3f(1, 1, 1))};
    struct Case {
        Vector3f start, end;
        bool hits;
    };
    const Case cases[] = {
        {Vector3f(0.5f, 0.5f, 0.5f), Vector3f(0.5f, 0.5f, 0.5f), true},  // a point inside
        {Vector3f(1, 0, 0), Vector3f(1, 0, 0), true},                    // a point on a face
        {Vector3f(3, 3, 3), Vector3f(3, 3, 3), false},
        {Vector3f(5, 0, 0), Vector3f(8, 0, 0), false},
        {Vector3f(5, 0, 0), Vector3f(9, 0, 0), true},                    // reaches the first box's face
        {Vector3f(3, -2, 0), Vector3f(-3, 2, 0), true},
    };
    for (const Case& c : cases) {
        const RaycastSegment segment{0, c.start, c.end};
        EXPECT_EQ(SegmentBoundsIntersectAny(segment, boxes, 2), c.hits) << c.start.x << "," << c.end.x;
    }
    // A count of 0 gives false even though the point lies inside the second box.
    EXPECT_FALSE(SegmentBoundsIntersectAny(RaycastSegment{0, Vector3f(), Vector3f()}, boxes, 0));
}

}}  // namespace ::ORVEX_FILE_ID
