// Point, segment and 3-D ray queries against the 2-D colliders.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Physics2D/BoxCollider2D.h"
#include "Runtime/Physics2D/CircleCollider2D.h"
#include "Runtime/Physics2D/EdgeCollider2D.h"
#include "Runtime/Physics2D/Physics2DQueries.h"
#include "Runtime/Physics2D/Physics2DSettings.h"
#include "Runtime/Physics2D/PolygonCollider2D.h"
#include "Tests/Runtime/Physics2D/Physics2DScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::Physics2DScene;

constexpr float kInfinity = INFINITY;

TEST(Queries2D, ARayStartingInsideReportsThatColliderFirstUnlessTheSettingSaysOtherwise) {
    Physics2DScene scene;
    GameObject& disc = scene.Make("disc", Vector3f(0, 0, 0), "CircleCollider2D", nullptr);
    Collider2D& collider = scene.Get<Collider2D>(disc, kClassCollider2D);
    std::vector<RaycastHit2D> hits;
    ASSERT_EQ(Raycast(Vector2f(0, 0), Vector2f(3, 0), ~0u, -kInfinity, kInfinity, hits), 1);
    EXPECT_EQ(hits[0].collider, &collider);
    EXPECT_EQ(hits[0].fraction, 0.0f);
    EXPECT_FLOAT_EQ(hits[0].normal.x, -1.0f);
    scene.settings.SetRaycastsStartInColliders(false);
    EXPECT_EQ(Raycast(Vector2f(0, 0), Vector2f(3, 0), ~0u, -kInfinity, kInfinity, hits), 0);
}

TEST(Queries2D, TriggersAreSkippedWhenTheSettingSaysSo) {
    Physics2DScene scene;
    GameObject& disc = scene.Make("disc", Vector3f(0, 0, 0), "CircleCollider2D", nullptr);
    scene.Get<Collider2D>(disc, kClassCollider2D).SetIsTrigger(true);
    std::vector<RaycastHit2D> hits;
    std::vector<Collider2D*> found;
    EXPECT_EQ(Raycast(Vector2f(-3, 0), Vector2f(3, 0), ~0u, -kInfinity, kInfinity, hits), 1);
    EXPECT_EQ(GetRayIntersection(Vector3f(0, 0, -5), Vector3f(0, 0, 1), kInfinity, ~0u, hits), 1);
    scene.settings.SetRaycastsHitTriggers(false);
    EXPECT_EQ(Raycast(Vector2f(-3, 0), Vector2f(3, 0), ~0u, -kInfinity, kInfinity, hits), 0);
    EXPECT_EQ(OverlapPoint(Vector2f(0, 0), ~0u, -kInfinity, kInfinity, found), 0);
    EXPECT_EQ(GetRayIntersection(Vector3f(0, 0, -5), Vector3f(0, 0, 1), kInfinity, ~0u, hits), 0);
}

TEST(Queries2D, AColliderOfTwoPiecesIsReportedOnceAtItsNearestHit) {
    Physics2DScene scene;
    GameObject& shape = scene.Make("L", Vector3f(0, 0, 0), "PolygonCollider2D", nullptr);
    PolygonCollider2D& collider = scene.Get<PolygonCollider2D>(shape, kClassPolygonCollider2D);
    const Vector2f path[] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    collider.GetPolygonForEditing().SetPath(0, path, 6);
    collider.Recreate(false, nullptr);
    ASSERT_GE(collider.GetFixtures().size(), 2u);
    std::vector<RaycastHit2D> hits;
    ASSERT_EQ(Raycast(Vector2f(0.5f, 5), Vector2f(0.5f, -5), ~0u, -kInfinity, kInfinity, hits), 1);
    EXPECT_NEAR(hits[0].point.y, 2.0f, 0.02f);
    EXPECT_NEAR(hits[0].fraction, 0.3f, 0.01f);
    EXPECT_NEAR(hits[0].distance, 3.0f, 0.02f);
}

TEST(Queries2D, DepthRangeAndLayerMaskFilterWhatIsReported) {
    Physics2DScene scene;
    scene.Make("near", Vector3f(0, 0, 0), "CircleCollider2D", nullptr);
    GameObject& far = scene.Make("far", Vector3f(0, 0, 5), "CircleCollider2D", nullptr);
    far.SetLayer(4);
    std::vector<Collider2D*> found;
    EXPECT_EQ(OverlapPoint(Vector2f(0, 0), ~0u, -kInfinity, kInfinity, found), 2);
    EXPECT_EQ(found[0]->GetGameObject().GetName(), std::string("near"));
    EXPECT_EQ(OverlapPoint(Vector2f(0, 0), ~0u, 6, 1, found), 1);  // swapped bounds
    EXPECT_EQ(found[0], &scene.Get<Collider2D>(far, kClassCollider2D));
    EXPECT_EQ(OverlapPoint(Vector2f(0, 0), ~(1u << 4), -kInfinity, kInfinity, found), 1);
}

TEST(Queries2D, TheRayIntersectionOrdersHitsByWhereTheRayReachesTheirPlanes) {
    Physics2DScene scene;
    GameObject& front = scene.Make("front", Vector3f(0, 0, 0), "CircleCollider2D", nullptr);
    GameObject& back = scene.Make("back", Vector3f(0, 0, 5), "CircleCollider2D", nullptr);
    scene.Make("aside", Vector3f(3, 0, 2), "CircleCollider2D", nullptr);
    std::vector<RaycastHit2D> hits;
    ASSERT_EQ(GetRayIntersection(Vector3f(0, 0, -10), Vector3f(0, 0, 1), kInfinity, ~0u, hits), 2);
    EXPECT_EQ(hits[0].collider->GetGameObjectPtr(), &front);
    EXPECT_EQ(hits[1].collider->GetGameObjectPtr(), &back);
    ASSERT_EQ(GetRayIntersection(Vector3f(0, 0, 10), Vector3f(0, 0, -1), kInfinity, ~0u, hits), 2);
    EXPECT_EQ(hits[0].collider->GetGameObjectPtr(), &back);
    // A direction too long to measure in a float is the same direction.
    ASSERT_EQ(GetRayIntersection(Vector3f(0, 0, 10), Vector3f(0, 0, -1e30f), kInfinity, ~0u, hits), 2);
    EXPECT_EQ(hits[0].collider->GetGameObjectPtr(), &back);
    EXPECT_NEAR(hits[0].distance, 5.0f, 1e-4f);
    EXPECT_EQ(GetRayIntersection(Vector3f(0, 0, 0), Vector3f(1, 0, 0), kInfinity, ~0u, hits), 0);
    // A ray that ends before a plane does not reach it.
    EXPECT_EQ(GetRayIntersection(Vector3f(0, 0, -10), Vector3f(0, 0, 1), 12, ~0u, hits), 1);
    RaycastHit2D nearest[1];
    ASSERT_EQ(GetRayIntersectionNonAlloc(Vector3f(0, 0, -10), Vector3f(0, 0, 1), kInfinity, ~0u, nearest, 1), 1);
    EXPECT_EQ(nearest[0].collider->GetGameObjectPtr(), &front);
    EXPECT_EQ(GetRayIntersectionNonAlloc(Vector3f(0, 0, -10), Vector3f(0, 0, 1), kInfinity, ~0u, nearest, 0), 0);
}

// A point that is no number passes every plane test of a polygon, and the broad phase's box test
// too: it lay inside every box and polygon collider, and casts to or from one reported them.
TEST(Queries2D, APointOrRayThatIsNotFiniteMeetsNothing) {
    Physics2DScene scene;
    scene.Make("disc", Vector3f(0, 0, 0), "CircleCollider2D", nullptr);
    scene.Make("box", Vector3f(3, 0, 1), "BoxCollider2D", nullptr);
    scene.Make("polygon", Vector3f(-3, 0, 2), "PolygonCollider2D", nullptr);
    const float nan = std::nanf("");
    std::vector<Collider2D*> found;
    EXPECT_EQ(OverlapPoint(Vector2f(nan, 0), ~0u, -kInfinity, kInfinity, found), 0);
    EXPECT_EQ(OverlapPoint(Vector2f(3, kInfinity), ~0u, -kInfinity, kInfinity, found), 0);
    const Vector2f ends[][2] = {{{nan, 0}, {10, 0}}, {{-10, 0}, {0, nan}}, {{0, 0}, {kInfinity, 0}}, {{-kInfinity, 0}, {0, 0}}};
    std::vector<RaycastHit2D> hits;
    for (const auto& segment : ends)
        EXPECT_EQ(Raycast(segment[0], segment[1], ~0u, -kInfinity, kInfinity, hits), 0)
            << segment[0].x << "," << segment[0].y << " to " << segment[1].x << "," << segment[1].y;
    EXPECT_EQ(GetRayIntersection(Vector3f(nan, 0, -10), Vector3f(0, 0, 1), kInfinity, ~0u, hits), 0);
    // Finite rays still report what they meet.
    EXPECT_EQ(Raycast(Vector2f(-10, 0), Vector2f(10, 0), ~0u, -kInfinity, kInfinity, hits), 3);
}

}}  // namespace ::ORVEX_FILE_ID

namespace { namespace ORVEX_FILE_ID {

// In float the edge cast of a segment near the ends of the number line overflows: its fraction was
// no number, which passed every test as a hit, and the query reported it with a point of no number.
TEST(Queries2D, ASegmentNearTheEndsOfTheNumberLineMeetsAnEdgeWhereItCrossesIt) {
    Physics2DScene scene;
    GameObject& wall = scene.Make("wall", Vector3f(0, 0, 0), "EdgeCollider2D", nullptr);
    const Vector2f ends[] = {{0, -1}, {0, 1}};
    ASSERT_TRUE(scene.Get<EdgeCollider2D>(wall, kClassEdgeCollider2D).SetPoints(ends, 2));
    struct Case {
        Vector2f start, end;
        float fraction;
    };
    const Case cases[] = {
        {{3e38f, 0}, {-3e38f, 0}, 0.5f},
        {{-3e38f, 0.5f}, {3e38f, 0.5f}, 0.5f},
        {{3e38f, 3e38f}, {-3e38f, -3e38f}, 0.5f},
        // Ordinary rays keep their float results.
        {{-4, 0}, {4, 0}, 0.5f},
        {{-1, 0}, {3, 0}, 0.25f},
    };
    std::vector<RaycastHit2D> hits;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start.x << "," << c.start.y << " to " << c.end.x << "," << c.end.y);
        ASSERT_EQ(Raycast(c.start, c.end, ~0u, -kInfinity, kInfinity, hits), 1);
        EXPECT_FLOAT_EQ(hits[0].fraction, c.fraction);
        EXPECT_NEAR(hits[0].point.x, 0.0f, 1e-3f);
        EXPECT_TRUE(std::isfinite(hits[0].point.y));
        EXPECT_EQ(hits[0].normal.x, c.start.x > 0 ? 1.0f : -1.0f);
    }
    // A segment that passes the edge by still misses it.
    EXPECT_EQ(Raycast(Vector2f(3e38f, 2), Vector2f(-3e38f, 2), ~0u, -kInfinity, kInfinity, hits), 0);
}

// In float the box and polygon casts of a segment whose run overflows, or whose product with a
// diagonal side's normal does, compared no number and missed; so did the circle's, whose cast in
// double took the run from float. A script's long line casts from far away reported nothing there.
TEST(Queries2D, ASegmentNearTheEndsOfTheNumberLineMeetsABoxAPolygonAndACircleWhereItCrossesThem) {
    constexpr float kHalf = 0.70710678f;
    struct Case {
        const char* component;
        Vector2f start, end;
        Vector2f normal;
        float fraction = 0.5f;
    };
    const Case cases[] = {
        {"BoxCollider2D", {3e38f, 0}, {-3e38f, 0}, {1, 0}},
        {"BoxCollider2D", {0.25f, -3e38f}, {0.25f, 3e38f}, {0, -1}},
        {"BoxCollider2D", {-1.5e38f, 0}, {1.5e38f, 0}, {-1, 0}},
        {"PolygonCollider2D", {-3e38f, 0.25f}, {3e38f, 0.25f}, {-kHalf, kHalf}},
        {"PolygonCollider2D", {3e38f, 3e38f}, {-3e38f, -3e38f}, {kHalf, kHalf}},
        {"PolygonCollider2D", {-1.5e38f, -1.5e38f}, {1.5e38f, 1.5e38f}, {-kHalf, -kHalf}},
        {"CircleCollider2D", {3e38f, 0}, {-3e38f, 0}, {1, 0}},
        {"CircleCollider2D", {3e38f, 3e38f}, {-3e38f, -3e38f}, {kHalf, kHalf}},
        {"CircleCollider2D", {0, -3e38f}, {0, 3e38f}, {0, -1}},
        // Ordinary segments keep their float results.
        {"BoxCollider2D", {-4, 0.25f}, {4, 0.25f}, {-1, 0}, 0.4375f},
        {"PolygonCollider2D", {4, 4}, {-4, -4}, {kHalf, kHalf}, 0.4375f},
        {"CircleCollider2D", {0, 4}, {0, -4}, {0, 1}, 0.4375f},
    };
    std::vector<RaycastHit2D> hits;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.component << " " << c.start.x << "," << c.start.y << " to " << c.end.x
                                        << "," << c.end.y);
        Physics2DScene scene;
        GameObject& shape = scene.Make("shape", Vector3f(0, 0, 0), c.component, nullptr);
        if (std::string(c.component) == "PolygonCollider2D") {
            auto& polygon = scene.Get<PolygonCollider2D>(shape, kClassPolygonCollider2D);
            const Vector2f diamond[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
            polygon.GetPolygonForEditing().SetPath(0, diamond, 4);
            polygon.Recreate(false, nullptr);
        }
        ASSERT_EQ(Raycast(c.start, c.end, ~0u, -kInfinity, kInfinity, hits), 1);
        EXPECT_FLOAT_EQ(hits[0].fraction, c.fraction);
        EXPECT_TRUE(std::isfinite(hits[0].point.x) && std::isfinite(hits[0].point.y));
        EXPECT_NEAR(hits[0].normal.x, c.normal.x, 1e-5f);
        EXPECT_NEAR(hits[0].normal.y, c.normal.y, 1e-5f);
        // A segment that passes the shape by still misses it; far along a diagonal the step aside
        // is lost in the rounding of the ends.
        const Vector2f aside(c.normal.y * 2, -c.normal.x * 2);
        const Vector2f start = c.start + aside, end = c.end + aside;
        if (start.x != c.start.x || start.y != c.start.y) {
            EXPECT_EQ(Raycast(start, end, ~0u, -kInfinity, kInfinity, hits), 0);
        }
    }
}

// A segment whose squares overflow in float is cast against a circle in double; taken from its
// start less the centre, double still lost a centre some units from the origin next to a start some
// 1e25 away, and such a segment passed by a circle on its line, or met one it stopped short of.
TEST(Queries2D, ASegmentFromFarAwayPassesMeetsOrStopsShortOfACircleAsItsEndsSay) {
    constexpr float kHalf = 0.70710678f;
    struct Case {
        Vector3f centre;
        float radius;
        Vector2f start, end;
        bool hits;
        Vector2f normal;
    };
    const Case cases[] = {
        {{3, 3, 0}, 0.5f, {-1e25f, -1e25f}, {10, 10}, true, {-kHalf, -kHalf}},
        {{3, 4, 0}, 1.0f, {-1e25f, -1e25f}, {10, 10}, true, {}},
        {{3, 4, 0}, 0.5f, {-1e25f, -1e25f}, {10, 10}, false, {}},
        {{3, 0, 0}, 0.5f, {-1e25f, 0}, {2.7f, 0}, true, {-1, 0}},
        {{3, 0, 0}, 0.5f, {-1e25f, 0}, {2.3f, 0}, false, {}},
        {{3, 0, 0}, 0.5f, {3.4e38f, 0}, {3.4f, 0}, true, {1, 0}},
        {{3, 0, 0}, 0.5f, {3.4e38f, 0}, {3.6f, 0}, false, {}},
    };
    std::vector<RaycastHit2D> hits;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "circle at " << c.centre.x << "," << c.centre.y << " from " << c.start.x
                                        << "," << c.start.y << " to " << c.end.x << "," << c.end.y);
        Physics2DScene scene;
        GameObject& disc = scene.Make("disc", c.centre, "CircleCollider2D", nullptr);
        scene.Get<CircleCollider2D>(disc, kClassCircleCollider2D).SetRadius(c.radius);
        ASSERT_EQ(Raycast(c.start, c.end, ~0u, -kInfinity, kInfinity, hits), c.hits ? 1 : 0);
        if (!c.hits || (c.normal.x == 0 && c.normal.y == 0))
            continue;
        EXPECT_FLOAT_EQ(hits[0].fraction, 1.0f);
        EXPECT_NEAR(hits[0].normal.x, c.normal.x, 1e-5f);
        EXPECT_NEAR(hits[0].normal.y, c.normal.y, 1e-5f);
    }
}

// A hit's distance from the start was measured in float, whose squares overflow some 1e19 away: a
// long segment reported what it met there at an infinite distance.
TEST(Queries2D, AHitFarAlongALongSegmentIsReportedAtItsDistance) {
    Physics2DScene scene;
    scene.Make("box", Vector3f(10, 0, 0), "BoxCollider2D", nullptr);
    struct Case {
        Vector2f start, end;
        float distance;
    };
    const Case cases[] = {
        {{-1e20f, 0}, {1e20f, 0}, 1e20f},
        {{3e38f, 0}, {-3e38f, 0}, 3e38f},
        {{0, 0}, {1e30f, 0}, 9.5f},
    };
    std::vector<RaycastHit2D> hits;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start.x << " to " << c.end.x);
        ASSERT_EQ(Raycast(c.start, c.end, ~0u, -kInfinity, kInfinity, hits), 1);
        EXPECT_FLOAT_EQ(hits[0].distance, c.distance);
    }
}

// The broad phase passed over a collider whose box lay off the segment's line as measured from its
// far start, where float lost the box's place: a segment from some 1e9 away that ended in a box
// did not meet it.
TEST(Queries2D, ASegmentFromFarAwayMeetsTheBoxItEndsIn) {
    Physics2DScene scene;
    scene.Make("box", Vector3f(30, 20, 0), "BoxCollider2D", nullptr);
    const Vector2f starts[] = {{0x1.dd553ep+28f, 0x1.abf376p+30f}, {0x1.929682p+31f, 0x1.bf8c34p+30f},
                               {-0x1.14c2e2p+38f, -0x1.91c7fap+37f}};
    std::vector<RaycastHit2D> hits;
    for (const Vector2f& start : starts) {
        SCOPED_TRACE(testing::Message() << start.x << "," << start.y);
        EXPECT_EQ(Raycast(start, Vector2f(30.1f, 20.05f), ~0u, -kInfinity, kInfinity, hits), 1);
    }
}

// A ray that starts over a collider is reported there with the normal pointing back along it; with
// a long cast distance the squares of its length overflowed, and the normal divided down to zero.
TEST(Queries2D, ARayStartingOverAColliderPointsItsNormalBackAtAnyDistance) {
    Physics2DScene scene;
    GameObject& ground = scene.Make("ground", Vector3f(0, 0, 0), "BoxCollider2D", nullptr);
    scene.Get<BoxCollider2D>(ground, kClassBoxCollider2D).SetSize(Vector2f(100, 100));
    std::vector<RaycastHit2D> hits;
    for (const float distance : {100.0f, 1e20f, std::numeric_limits<float>::max()}) {
        SCOPED_TRACE(distance);
        ASSERT_EQ(GetRayIntersection(Vector3f(0, 0, -10), Vector3f(3, 4, 5), distance, ~0u, hits), 1);
        EXPECT_FLOAT_EQ(hits[0].normal.x, -0.6f);
        EXPECT_FLOAT_EQ(hits[0].normal.y, -0.8f);
        EXPECT_NEAR(hits[0].point.x, 6.0f, 1e-4f);
        EXPECT_NEAR(hits[0].point.y, 8.0f, 1e-4f);
    }
}

}}  // namespace ::ORVEX_FILE_ID
