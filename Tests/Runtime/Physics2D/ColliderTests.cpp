// Colliders turn their local geometry into fixtures in the frame of the body they attach to.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Graphics/Polygon2D.h"
#include "Runtime/Physics2D/BoxCollider2D.h"
#include "Runtime/Physics2D/CircleCollider2D.h"
#include "Runtime/Physics2D/EdgeCollider2D.h"
#include "Runtime/Physics2D/Library/p2Body.h"
#include "Runtime/Physics2D/Library/p2ChainShape.h"
#include "Runtime/Physics2D/Library/p2CircleShape.h"
#include "Runtime/Physics2D/Library/p2Fixture.h"
#include "Runtime/Physics2D/Library/p2PolygonShape.h"
#include "Runtime/Physics2D/Physics2DModule.h"
#include "Runtime/Physics2D/Physics2DQueries.h"
#include "Runtime/Physics2D/Physics2DSettings.h"
#include "Runtime/Physics2D/PhysicsMaterial2D.h"
#include "Runtime/Physics2D/PolygonCollider2D.h"
#include "Runtime/Physics2D/Rigidbody2D.h"
#include "Tests/Runtime/Physics2D/Physics2DScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::Physics2DScene;

// The polygon's vertex extent along x and y.
Vector2f Extent(const p2Fixture& fixture) {
    const auto& polygon = *static_cast<const p2PolygonShape*>(fixture.GetShape());
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int i = 0; i < polygon.m_count; ++i) {
        minX = std::min(minX, polygon.m_vertices[i].x);
        maxX = std::max(maxX, polygon.m_vertices[i].x);
        minY = std::min(minY, polygon.m_vertices[i].y);
        maxY = std::max(maxY, polygon.m_vertices[i].y);
    }
    return Vector2f(maxX - minX, maxY - minY);
}

// The collider's paths replaced, and its pieces built again.
void SetPaths(PolygonCollider2D& collider, const std::vector<std::vector<Vector2f>>& paths) {
    Polygon2D& polygon = collider.GetPolygonForEditing();
    polygon.SetPathCount(paths.size());
    for (size_t i = 0; i < paths.size(); ++i) polygon.SetPath(int(i), paths[i].data(), paths[i].size());
    collider.Recreate(false, nullptr);
}

TEST(Collider2D, ABoxAndACircleFollowTheirTransformsScale) {
    Physics2DScene scene;
    GameObject& box = scene.Make("box", Vector3f(0, 0, 0), "BoxCollider2D", nullptr);
    GameObject& circle = scene.Make("circle", Vector3f(5, 0, 0), "CircleCollider2D", nullptr);
    box.GetTransformPtr()->SetLocalScale(Vector3f(2, 3, 1));
    circle.GetTransformPtr()->SetLocalScale(Vector3f(2, 3, 1));
    const Collider2D& boxCollider = scene.Get<Collider2D>(box, kClassCollider2D);
    ASSERT_EQ(boxCollider.GetFixtures().size(), 1u);
    EXPECT_NEAR(Extent(*boxCollider.GetFixtures()[0]).x, 2.0f, 1e-5f);
    EXPECT_NEAR(Extent(*boxCollider.GetFixtures()[0]).y, 3.0f, 1e-5f);
    const Collider2D& circleCollider = scene.Get<Collider2D>(circle, kClassCollider2D);
    ASSERT_EQ(circleCollider.GetFixtures().size(), 1u);
    EXPECT_FLOAT_EQ(circleCollider.GetFixtures()[0]->GetShape()->m_radius, 1.5f);
    // Without a rigid body the fixtures are on the ground body, in world coordinates.
    EXPECT_EQ(circleCollider.GetFixtures()[0]->GetBody(), GetGroundBody());
    EXPECT_FLOAT_EQ(static_cast<const p2CircleShape*>(circleCollider.GetFixtures()[0]->GetShape())->m_p.x, 5.0f);
}

TEST(Collider2D, AFlatBoxIsRejectedAndGetsNoFixture) {
    Physics2DScene scene;
    GameObject& box = scene.Make("box", Vector3f(0, 0, 0), "BoxCollider2D", nullptr);
    BoxCollider2D& collider = scene.Get<BoxCollider2D>(box, kClassBoxCollider2D);
    collider.SetSize(Vector2f(0, 1));
    EXPECT_FLOAT_EQ(collider.GetSize().x, 0.0001f);
    EXPECT_TRUE(collider.GetFixtures().empty());
    EXPECT_EQ(collider.GetShapeRejected(), Collider2D::kShapeRejected);
}

TEST(Collider2D, EdgePointsCloserThanTheWeldDistanceMerge) {
    Physics2DScene scene;
    GameObject& edge = scene.Make("edge", Vector3f(0, 0, 0), "EdgeCollider2D", nullptr);
    EdgeCollider2D& collider = scene.Get<EdgeCollider2D>(edge, kClassEdgeCollider2D);
    const Vector2f points[] = {Vector2f(0, 0), Vector2f(0.001f, 0), Vector2f(1, 0)};
    ASSERT_TRUE(collider.SetPoints(points, 3));
    ASSERT_EQ(collider.GetFixtures().size(), 1u);
    const auto& chain = *static_cast<const p2ChainShape*>(collider.GetFixtures()[0]->GetShape());
    ASSERT_EQ(chain.m_count, 2);
    EXPECT_EQ(chain.m_vertices[1].x, 1.0f);
    EXPECT_FALSE(collider.SetPoints(points, 1));
    const Vector2f same[] = {Vector2f(0, 0), Vector2f(0.001f, 0)};
    EXPECT_TRUE(collider.SetPoints(same, 2));
    EXPECT_TRUE(collider.GetFixtures().empty());
}

TEST(Collider2D, PolygonPathsBecomeConvexPiecesUnderTheOddRule) {
    struct Case {
        const char* name;
        std::vector<std::vector<Vector2f>> paths;
        size_t minimumPieces, maximumPieces;
        float area;
    };
    const std::vector<Case> cases = {
        {"square", {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}, 1, 1, 1.0f},
        {"L", {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}}, 2, 3, 3.0f},
        // A bow tie: two triangles meeting where the path crosses itself.
        {"crossing", {{{0, 0}, {2, 2}, {2, 0}, {0, 2}}}, 2, 2, 2.0f},
        // A square inside a square: the inner one, covered twice, is outside.
        {"hole", {{{0, 0}, {0, 3}, {3, 3}, {3, 0}}, {{1, 1}, {1, 2}, {2, 2}, {2, 1}}}, 4, 8, 8.0f},
        {"short first path", {{{0, 0}, {1, 0}}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}}, 0, 0, 0.0f},
    };
    Physics2DScene scene;
    GameObject& shape = scene.Make("shape", Vector3f(0, 0, 0), "PolygonCollider2D", nullptr);
    PolygonCollider2D& collider = scene.Get<PolygonCollider2D>(shape, kClassPolygonCollider2D);
    for (const Case& c : cases) {
        SetPaths(collider, c.paths);
        const size_t pieces = collider.GetFixtures().size();
        EXPECT_GE(pieces, c.minimumPieces) << c.name;
        EXPECT_LE(pieces, c.maximumPieces) << c.name;
        float area = 0.0f;
        for (const p2Fixture* fixture : collider.GetFixtures()) {
            p2MassData mass;
            fixture->GetShape()->ComputeMass(&mass, 1.0f);
            area += mass.mass;
        }
        EXPECT_NEAR(area, c.area, 0.1f) << c.name;  // the skin radius adds a little
    }
}

// Paths whose points all lie within rounding of one line: the decomposition crashed on them.
TEST(Collider2D, PolygonPathsWithinRoundingOfALineAreDecomposedOrRejected) {
    const std::vector<Vector2f> a = {{-0x1.13701cp+2f, -0x1.cp-21f}, {-0x1.1a0c68p-7f, -0x1.cac084p-30f},
                                     {0x1.13701cp+0f, 0x1.cp-23f},   {-0x1.13701cp+0f, -0x1.cp-23f},
                                     {-0x1.9d282ap+1f, -0x1.5p-21f}, {0x1.9d282ap+1f, 0x1.5p-21f},
                                     {0x1.13701cp+1f, 0x1.cp-22f},   {-0x1.13701cp+0f, -0x1.cp-23f}};
    const std::vector<Vector2f> b = {{0, 0}, {0x1.13701cp+2f, 0x1.cp-21f}, {0x1.13701cp+0f, 0x1.cp-23f}, {0, 0},
                                     {0x1.13701cp+2f, 0x1.cp-21f}, {-0x1.13701cp+0f, -0x1.cp-23f},
                                     {-0x1.9d282ap+1f, -0x1.5p-21f}, {0x1.1a0c68p-7f, 0x1.cac084p-30f}};
    const std::vector<Vector2f> shorterA = {a[0], a[1], a[2], a[6], a[7]};
    const std::vector<Vector2f> shorterB = {b[2], b[3], b[4], b[5], b[6], b[7]};
    Physics2DScene scene;
    GameObject& shape = scene.Make("shape", Vector3f(0, 0, 0), "PolygonCollider2D", nullptr);
    PolygonCollider2D& collider = scene.Get<PolygonCollider2D>(shape, kClassPolygonCollider2D);
    for (const auto& paths : {std::vector{a, b}, std::vector{shorterA, b}, std::vector{a, shorterB}}) {
        SetPaths(collider, paths);
        for (const p2Fixture* fixture : collider.GetFixtures()) {
            p2MassData mass;
            fixture->GetShape()->ComputeMass(&mass, 1.0f);
            EXPECT_TRUE(std::isfinite(mass.mass));
            EXPECT_LT(mass.mass, 0.1f);  // a sliver: nearly no area
        }
    }
}

// Crossing paths, whose crossings the decomposition adds as vertices. Two faces were merged into
// one concave piece, whose convex hull then covered more than the shape: across a sharp reflex
// corner behind an edge of 1.2e-7 between two crossings, where the rounded turn test passed it as
// convex (about 2 square units of the piece next to it covered twice), and across a corner where
// the boundary folds straight back along itself, which that test counts as straight (a piece
// reaching nearly 5 units out of the shape).
TEST(Collider2D, CrossingPathsBecomePiecesThatNeitherOverlapNorLeaveTheShape) {
    struct Case {
        const char* name;
        std::vector<std::vector<Vector2f>> paths;
        Vector2f outside;  // a point the odd rule leaves outside, away from every path
    };
    const std::vector<Case> cases = {
        {"short edge at a reflex corner",
         {{{0.451020241f, 17.9401588f}, {-7.61388588f, 7.47523975f}, {0.451023102f, 5.03093719f}, {4.01820326f, -2.60402012f},
           {4.82851124f, 3.03180695f}, {11.95718f, -1.46256542f}, {13.2288465f, 6.86811543f}},
          {{-9.59353733f, -5.94275331f}, {-15.9273882f, -12.317791f}, {-9.59353733f, -15.9256668f}},
          {{-3.55861354f, -14.2344542f}, {0, 7.11722708f}, {10.6758404f, -3.55861354f}, {7.11722708f, 0},
           {-7.11722708f, -3.55861354f}, {0, 0}, {10.6758404f, 3.55861354f}, {10.6758404f, -10.6758404f},
           {-14.2344542f, -3.55861354f}, {7.11722708f, 3.55861354f}, {-3.55861354f, 10.6758404f},
           {14.2344542f, -7.11722708f}, {-3.55861354f, 3.55861354f}, {-10.6758404f, -7.11722708f},
           {-10.6758404f, 10.6758404f}}},
         {-12.0f, 14.0f}},
        {"fold along a straight line",
         {{{57.575119f, 76.7668228f}, {0, 19.1917057f}, {-38.3834114f, 76.7668228f}, {38.3834114f, 76.7668228f},
           {0, 76.7668228f}, {19.1917057f, 38.3834114f}},
          {{62.986084f, 138.173492f}, {-21.4574184f, 71.691452f}, {62.9861145f, 5.2094574f}}},
         {-6.53124f, 71.9586f}},
    };
    Physics2DScene scene;
    GameObject& shape = scene.Make("shape", Vector3f(0, 0, 0), "PolygonCollider2D", nullptr);
    PolygonCollider2D& collider = scene.Get<PolygonCollider2D>(shape, kClassPolygonCollider2D);
    for (const Case& c : cases) {
        SetPaths(collider, c.paths);
        ASSERT_FALSE(collider.GetFixtures().empty()) << c.name;
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (const auto& path : c.paths)
            for (const Vector2f& p : path) {
                minX = std::min(minX, p.x);
                maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y);
                maxY = std::max(maxY, p.y);
            }
        int covered = 0, twice = 0;
        const float step = std::max(maxX - minX, maxY - minY) / 128.0f;
        for (float x = minX + 0.0123f * step; x < maxX; x += step) {
            for (float y = minY + 0.0456f * step; y < maxY; y += step) {
                int pieces = 0;
                for (const p2Fixture* fixture : collider.GetFixtures()) pieces += fixture->TestPoint(p2Vec2(x, y));
                covered += pieces > 0;
                twice += pieces > 1;
            }
        }
        EXPECT_GT(covered, 1000) << c.name;
        EXPECT_EQ(twice, 0) << c.name;
        int holding = 0;
        for (const p2Fixture* fixture : collider.GetFixtures()) holding += fixture->TestPoint(p2Vec2(c.outside.x, c.outside.y));
        EXPECT_EQ(holding, 0) << c.name;
    }
}

TEST(Collider2D, APolygonColliderResetsToAClockwisePentagonStartingStraightUp) {
    Physics2DScene scene;
    GameObject& shape = scene.Make("shape", Vector3f(0, 0, 0), "PolygonCollider2D", nullptr);
    PolygonCollider2D& collider = scene.Get<PolygonCollider2D>(shape, kClassPolygonCollider2D);
    collider.MakeRegularPath(5, 2.0f, Vector2f(1, 0));
    const Polygon2D::Path& path = collider.GetPolygon().GetPath(0);
    ASSERT_EQ(path.size(), 5u);
    EXPECT_NEAR(path[0].x, 1.0f, 1e-6f);
    EXPECT_NEAR(path[0].y, 2.0f, 1e-6f);
    EXPECT_GT(path[1].x, 1.0f);  // clockwise: the second point lies to the right
    EXPECT_EQ(collider.GetFixtures().size(), 1u);
    // Without a sprite or bounds the defaults are the unit pentagon.
    collider.ResetWithAuthoredDefaults();
    EXPECT_NEAR(collider.GetPolygon().GetPath(0)[0].y, 1.0f, 1e-6f);
}

TEST(Collider2D, AChildsFixturesAreInItsBodysFrameAndFollowItsParent) {
    Physics2DScene scene;
    GameObject& body = scene.Make("body", Vector3f(5, 0, 0), "Rigidbody2D", "CircleCollider2D", nullptr);
    GameObject& child = scene.Make("child", Vector3f(7, 1, 0), "CircleCollider2D", nullptr);
    const Collider2D& own = scene.Get<Collider2D>(body, kClassCollider2D);
    const Collider2D& childCollider = scene.Get<Collider2D>(child, kClassCollider2D);
    // Its own rigid body: local points, not offset by the body's position.
    EXPECT_FLOAT_EQ(static_cast<const p2CircleShape*>(own.GetFixtures()[0]->GetShape())->m_p.x, 0.0f);
    child.GetTransformPtr()->SetParent(body.GetTransformPtr());
    ASSERT_EQ(childCollider.GetFixtures().size(), 1u);
    p2Body* library = scene.Get<Rigidbody2D>(body, kClassRigidbody2D).GetBody();
    EXPECT_EQ(childCollider.GetFixtures()[0]->GetBody(), library);
    const p2Vec2 centre = static_cast<const p2CircleShape*>(childCollider.GetFixtures()[0]->GetShape())->m_p;
    EXPECT_NEAR(centre.x, 2.0f, 1e-5f);
    EXPECT_NEAR(centre.y, 1.0f, 1e-5f);
    EXPECT_EQ(childCollider.GetAttachedRigidbody(), &scene.Get<Rigidbody2D>(body, kClassRigidbody2D));
    // Moving the child's local position rebuilds its fixtures.
    child.GetTransformPtr()->SetLocalPosition(Vector3f(0, 3, 0));
    EXPECT_NEAR(static_cast<const p2CircleShape*>(childCollider.GetFixtures()[0]->GetShape())->m_p.y, 3.0f, 1e-5f);
    // Without its parent's body the child goes to the ground.
    child.GetTransformPtr()->SetParent(nullptr);
    EXPECT_EQ(childCollider.GetFixtures()[0]->GetBody(), GetGroundBody());
}

TEST(Collider2D, DestroyingTheRigidBodyMovesItsCollidersToTheNextBodyUp) {
    Physics2DScene scene;
    GameObject& parent = scene.Make("parent", Vector3f(0, 0, 0), "Rigidbody2D", nullptr);
    GameObject& child = scene.Make("child", Vector3f(0, 0, 0), "Rigidbody2D", "CircleCollider2D", nullptr);
    child.GetTransformPtr()->SetParent(parent.GetTransformPtr());
    const Collider2D& collider = scene.Get<Collider2D>(child, kClassCollider2D);
    ASSERT_EQ(collider.GetAttachedRigidbody(), &scene.Get<Rigidbody2D>(child, kClassRigidbody2D));
    DestroyObjectHighLevel(&scene.Get<Rigidbody2D>(child, kClassRigidbody2D));
    EXPECT_EQ(collider.GetAttachedRigidbody(), &scene.Get<Rigidbody2D>(parent, kClassRigidbody2D));
}

TEST(Collider2D, FixturesTakeTheMaterialThenTheDefaultThenTheBuiltInValues) {
    Physics2DScene scene;
    GameObject& disc = scene.Make("disc", Vector3f(0, 0, 0), "CircleCollider2D", nullptr);
    CircleCollider2D& collider = scene.Get<CircleCollider2D>(disc, kClassCircleCollider2D);
    EXPECT_FLOAT_EQ(collider.GetFixtures()[0]->m_friction, 0.4f);
    auto* fallback = static_cast<PhysicsMaterial2D*>(Object::Produce(kClassPhysicsMaterial2D, 0, kMemPhysics, kCreateDefault));
    auto* own = static_cast<PhysicsMaterial2D*>(Object::Produce(kClassPhysicsMaterial2D, 0, kMemPhysics, kCreateDefault));
    fallback->SetFriction(0.9f);
    own->SetBounciness(0.5f);
    scene.settings.SetDefaultMaterial(fallback);
    collider.Recreate(false, nullptr);
    EXPECT_FLOAT_EQ(collider.GetFixtures()[0]->m_friction, 0.9f);
    collider.SetMaterial(own);
    collider.Recreate(false, nullptr);
    EXPECT_FLOAT_EQ(collider.GetFixtures()[0]->m_restitution, 0.5f);
    scene.settings.SetDefaultMaterial(nullptr);
    collider.SetMaterial(nullptr);
    Object::DestroySingleObject(fallback);
    Object::DestroySingleObject(own);
}

// Geometry that is infinite or no number gives a sound fixture or none (an edge drops such points):
// a box of it in the broad phase spreads into the tree's boxes above it.
TEST(Collider2D, GeometryThatIsNoNumberNeverReachesTheBroadPhase) {
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::function<void(GameObject&)> spoil;
        bool fixture;
    };
    const Case cases[] = {
        {"CircleCollider2D",
         [nan](GameObject& o) {
             static_cast<CircleCollider2D*>(o.QueryComponentDerived(kClassCircleCollider2D))->SetRadius(nan);
         },
         true},
        {"CircleCollider2D", [nan](GameObject& o) { o.GetTransformPtr()->SetPosition(Vector3f(nan, 0, 0)); }, false},
        {"CircleCollider2D", [inf](GameObject& o) { o.GetTransformPtr()->SetPosition(Vector3f(0, inf, 0)); }, false},
        {"EdgeCollider2D", [inf](GameObject& o) {
             const Vector2f points[] = {Vector2f(0, 0), Vector2f(inf, 0), Vector2f(1, 1)};
             static_cast<EdgeCollider2D*>(o.QueryComponentDerived(kClassEdgeCollider2D))->SetPoints(points, 3);
         }, true},
        {"EdgeCollider2D", [nan](GameObject& o) {
             const Vector2f points[] = {Vector2f(0, 0), Vector2f(nan, 0), Vector2f(1, 1)};
             static_cast<EdgeCollider2D*>(o.QueryComponentDerived(kClassEdgeCollider2D))->SetPoints(points, 3);
         }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Physics2DScene scene;
        scene.Make("box", Vector3f(0, 0, 0), "BoxCollider2D", nullptr);
        scene.Make("other", Vector3f(3, 0, 0), "BoxCollider2D", nullptr);
        GameObject& spoilt = scene.Make("spoilt", Vector3f(1, 0, 0), c.name, nullptr);
        c.spoil(spoilt);
        const Collider2D& collider = scene.Get<Collider2D>(spoilt, kClassCollider2D);
        EXPECT_EQ(!collider.GetFixtures().empty(), c.fixture);
        for (const p2Fixture* fixture : collider.GetFixtures())
            for (int i = 0; i < fixture->m_proxyCount; ++i) {
                const p2AABB& box = fixture->m_proxies[i].box;
                EXPECT_TRUE(std::isfinite(box.lowerBound.x + box.lowerBound.y + box.upperBound.x + box.upperBound.y));
            }
        std::vector<Collider2D*> found;
        EXPECT_EQ(OverlapPoint(Vector2f(0, 0), ~0u, -1000, 1000, found), 1);
        EXPECT_EQ(OverlapPoint(Vector2f(3, 0), ~0u, -1000, 1000, found), 1);
    }
}

// An edge as long as a float reaches: its length squared was infinite, the contacts of a ball on
// it came out as no number, and the ball was put back at the origin.
TEST(Collider2D, AnEdgeWithHugePointsIsIgnoredAsAHugePolygonPathIs) {
    Physics2DScene scene;
    GameObject& ground = scene.Make("ground", Vector3f(0, 0, 0), "BoxCollider2D", nullptr);
    scene.Get<BoxCollider2D>(ground, kClassBoxCollider2D).SetSize(Vector2f(4, 1));
    GameObject& edge = scene.Make("edge", Vector3f(0, 0.5f, 0), "EdgeCollider2D", nullptr);
    const Vector2f points[] = {Vector2f(-3e38f, 0), Vector2f(3e38f, 0)};
    auto& collider = scene.Get<EdgeCollider2D>(edge, kClassEdgeCollider2D);
    collider.SetPoints(points, 2);
    EXPECT_TRUE(collider.GetFixtures().empty());
    GameObject& ball = scene.Make("ball", Vector3f(0.3f, 1.2f, 0), "Rigidbody2D", "CircleCollider2D", nullptr);
    scene.Step(60);
    const Vector3f position = ball.GetTransformPtr()->GetPosition();
    EXPECT_NEAR(position.x, 0.3f, 0.05f);
    EXPECT_NEAR(position.y, 1.0f, 0.05f);
}

// A box whose sides are too long for their squares in a float: the library built a polygon of no
// normals from it, a ball fell through it, and a body carrying one was put back at the origin at
// every step. Sides whose squares fit are kept.
TEST(Collider2D, ABoxWhoseSidesOverflowWhenSquaredIsRejected) {
    for (const float width : {1e19f, 1e20f, 3e37f}) {
        SCOPED_TRACE(width);
        const bool kept = width < 1e20f;
        Physics2DScene scene;
        GameObject& ground = scene.Make("ground", Vector3f(0, -0.5f, 0), "BoxCollider2D", nullptr);
        BoxCollider2D& floor = scene.Get<BoxCollider2D>(ground, kClassBoxCollider2D);
        floor.SetSize(Vector2f(width, 1));
        EXPECT_EQ(floor.GetFixtures().size(), kept ? 1u : 0u);
        EXPECT_EQ(floor.GetShapeRejected(), kept ? Collider2D::kShapeAccepted : Collider2D::kShapeRejected);
        GameObject& plank = scene.Make("plank", Vector3f(3, 2, 0), "Rigidbody2D", "BoxCollider2D", nullptr);
        BoxCollider2D& board = scene.Get<BoxCollider2D>(plank, kClassBoxCollider2D);
        board.SetSize(Vector2f(width, 0.2f));
        EXPECT_EQ(board.GetFixtures().empty(), !kept);
        scene.Step(5);
        EXPECT_EQ(plank.GetTransformPtr()->GetPosition().x, 3.0f);
        EXPECT_LT(plank.GetTransformPtr()->GetPosition().y, 2.0f);
    }
}

// A box whose area times its reach overflows a float, as a script's scale of 10^15 makes: its mass
// had a centre of no number, its body took a velocity of no number from it at once, and the step put
// the body back at the origin at every step. The long thin boxes above are kept.
TEST(Collider2D, ABoxWhoseMassOverflowsIsRejected) {
    Physics2DScene scene;
    GameObject& ground = scene.Make("ground", Vector3f(0, -0.5f, 0), "BoxCollider2D", nullptr);
    scene.Get<BoxCollider2D>(ground, kClassBoxCollider2D).SetSize(Vector2f(20, 1));
    GameObject& crate = scene.Make("crate", Vector3f(3, 2, 0), "Rigidbody2D", "BoxCollider2D", nullptr);
    crate.GetTransformPtr()->SetLocalScale(Vector3f(1e15f, 1e15f, 1));
    const BoxCollider2D& box = scene.Get<BoxCollider2D>(crate, kClassBoxCollider2D);
    EXPECT_TRUE(box.GetFixtures().empty());
    EXPECT_EQ(box.GetShapeRejected(), Collider2D::kShapeRejected);
    scene.Step(5);
    const Vector3f position = crate.GetTransformPtr()->GetPosition();
    EXPECT_EQ(position.x, 3.0f);
    EXPECT_LT(position.y, 2.0f);
}

// A circle or a box far from its body's origin: from 10^9 its body's place, kept as its centre of
// mass less the shape's offset, lost its units in float, and from 10^20 the body's inertia was no
// number and the body was put back at the origin at every step. A small box that far welds to
// nothing and was rejected already.
TEST(Collider2D, ACircleOrABoxFarFromItsBodyIsIgnoredAsAFarPolygonPathIs) {
    struct Case {
        float offset;
        const char* kind;
        float size;
    };
    for (const Case& c : {Case{1e12f, "CircleCollider2D", 0}, Case{1e20f, "CircleCollider2D", 0},
                          Case{1e9f, "BoxCollider2D", 1000}, Case{1e12f, "BoxCollider2D", 1e6f}}) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.offset);
        Physics2DScene scene;
        GameObject& ground = scene.Make("ground", Vector3f(0, -0.5f, 0), "BoxCollider2D", nullptr);
        scene.Get<BoxCollider2D>(ground, kClassBoxCollider2D).SetSize(Vector2f(20, 1));
        GameObject& cart = scene.Make("cart", Vector3f(3, 2, 0), "Rigidbody2D", "BoxCollider2D", nullptr);
        GameObject& wheel = scene.Make("wheel", Vector3f(3 + c.offset, 2, 0), c.kind, nullptr);
        if (c.size > 0) scene.Get<BoxCollider2D>(wheel, kClassBoxCollider2D).SetSize(Vector2f(c.size, c.size));
        wheel.GetTransformPtr()->SetParent(cart.GetTransformPtr());
        const Collider2D& far = scene.Get<Collider2D>(wheel, kClassCollider2D);
        EXPECT_TRUE(far.GetFixtures().empty());
        EXPECT_EQ(far.GetShapeRejected(), Collider2D::kShapeRejected);
        scene.Step(100);
        const Vector3f position = cart.GetTransformPtr()->GetPosition();
        EXPECT_EQ(position.x, 3.0f);
        EXPECT_NEAR(position.y, 0.5f, 0.05f);
    }
}

}}  // namespace ::ORVEX_FILE_ID
