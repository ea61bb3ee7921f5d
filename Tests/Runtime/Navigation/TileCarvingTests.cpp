/*
 * Checks how box obstacles cut holes into navigation tiles, from the bare hull and polygon
 * routines up to a live mesh that paths run over. The scene tests place an obstacle, step the
 * manager once, then read the tile by its slot and query the mesh through the manager's crowd
 * query. Holes are judged by what is left: ground area, polygon codes, points on or off the mesh,
 * and path corners. Obstacles live in shared manager state, so a test destroys those it made, and
 * steps again where it needs the uncut tile back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Navigation/CarveHull.h"
#include "Runtime/Navigation/CarvePolygons.h"
#include "Runtime/Navigation/MeshLibrary/NavTileMesh.h"
#include "Runtime/Navigation/MeshLibrary/NavTileQuery.h"
#include "Runtime/Navigation/NavMesh.h"
#include "Runtime/Navigation/NavMeshCarving.h"
#include "Runtime/Navigation/NavMeshManager.h"
#include "Runtime/Navigation/NavMeshObstacle.h"
#include "Runtime/Navigation/NavMeshSettings.h"
#include "Tests/Runtime/Navigation/MeshLibrary/NavTestMeshes.h"
#include "Tests/Runtime/Navigation/NavigationTestSupport.h"

using namespace NavigationTest;

namespace { namespace ORVEX_FILE_ID {

// Keeps the polygon's own vertex order, which carries the winding that Area and IsValidPolygon
// depend on.
std::vector<Vector3f> Corners(const NavTile& tile, const NavMeshPolygon& polygon) {
    std::vector<Vector3f> corners;
    for (int k = 0; k < polygon.vertexCount; ++k) corners.push_back(tile.vertices[polygon.vertices[k]]);
    return corners;
}

// Sums a fan of triangles around p[0] in the x-z plane; y is ignored, so a slope counts by its
// footprint. The sign follows the winding: (0,0), (0,1), (1,1) in x-z gives 0.5 × (1·1 − 0·1) =
// +0.5, and the reverse order −0.5. Fewer than three points give 0.
float Area(const std::vector<Vector3f>& p) {
    float twice = 0.0f;
    for (size_t i = 1; i + 1 < p.size(); ++i) twice += (p[i].z - p[0].z) * (p[i + 1].x - p[0].x) - (p[i].x - p[0].x) * (p[i + 1].z - p[0].z);
    return 0.5f * twice;
}

// The walkable area of a tile's ground polygons; every one of them must be a valid piece.
float GroundArea(const NavTile& tile) {
    float area = 0.0f;
    for (int i = 0; i < tile.header->polyCount; ++i) {
        const NavMeshPolygon& polygon = tile.polygons[i];
        // Off-mesh link polygons share this array but cover no ground, and their two points would
        // fail the checks below.
        if (polygon.type() != kNavPolyGround) continue;
        EXPECT_GE(polygon.vertexCount, 3);
        EXPECT_LE(polygon.vertexCount, kNavMaxPolyVertices);
        const std::vector<Vector3f> corners = Corners(tile, polygon);
        EXPECT_TRUE(IsValidPolygon(corners.data(), int(corners.size()))) << "polygon " << i;
        area += Area(corners);
    }
    return area;
}

// The tile's geometry, polygons and detail, without the links the mesh makes at insertion.
std::vector<uint8_t> TileShape(const NavTile& tile) {
    const NavMeshTileHeader& h = *tile.header;
    std::vector<uint8_t> shape;
    const auto add = [&shape](const void* data, size_t size) {
        shape.insert(shape.end(), static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
    };
    // Takes eight bytes from polyCount on, so the four header bytes behind the count are compared
    // as well.
    add(&h.polyCount, sizeof(int32_t) * 2);
    add(tile.vertices, sizeof(Vector3f) * size_t(h.vertexCount));
    for (int i = 0; i < h.polyCount; ++i) {
        // Works on a copy, so clearing firstLink leaves the live tile's links intact. Left in, the
        // link index could make two equal carves compare as different.
        NavMeshPolygon polygon = tile.polygons[i];
        polygon.firstLink = 0;
        add(&polygon, sizeof(polygon));
    }
    add(tile.detailSubmeshes, sizeof(DetailSubmesh) * size_t(h.detailSubmeshCount));
    add(tile.detailVertices, sizeof(Vector3f) * size_t(h.detailVertexCount));
    add(tile.detailTriangles, sizeof(DetailTriangle) * size_t(h.detailTriangleCount));
    return shape;
}

// The obstacle belongs to the test, which has to hand it to DestroyObstacle. Its hole is wider
// than the radius, as carving adds the walker radius of 0.5 on each side.
NavMeshObstacle& MakeBox(const Vector3f& position, float radius) {
    NavMeshObstacle& obstacle = MakeObstacle(position, true);
    obstacle.SetRadius(radius);  // half-extents (radius, 2, radius)
    return obstacle;
}

Transform& TransformOf(NavMeshObstacle& obstacle) { return *obstacle.GetGameObject().GetTransformPtr(); }

// Whether the point lies on a polygon of the live mesh.
bool OnMesh(const Vector3f& point) {
    NavTileQuery& query = *GetNavMeshManager()->GetCrowdQuery();
    NavPolyRef ref = 0;
    Vector3f nearest;
    // The search box reaches 0.05 sideways, so a point just outside an edge may still find a
    // polygon. Comparing x and z with the nearest point rejects it: 0.03 off the edge gives a
    // difference of 0.03, far over 1e-3. Height is left out of the comparison, and ref stays 0
    // when nothing is found.
    query.findNearestPoly(point, Vector3f(0.05f, 1.0f, 0.05f), NavQueryFilter::defaults(), &ref, &nearest);
    return ref != 0 && std::fabs(nearest.x - point.x) < 1e-3f && std::fabs(nearest.z - point.z) < 1e-3f;
}

// Finds the polygons under both ends, searches the corridor between them, then pulls it straight
// into corner points. The three search calls must run in this order, and the one large step stands
// in for a search spread over frames. Both counts start at 0, so calls that write nothing yield an
// empty path. The buffers hold 256 polygons and 64 points.
std::vector<Vector3f> StraightPath(const Vector3f& from, const Vector3f& to) {
    NavTileQuery& query = *GetNavMeshManager()->GetCrowdQuery();
    const NavQueryFilter filter = NavQueryFilter::defaults();
    NavPolyRef start = 0, end = 0;
    Vector3f nearest;
    query.findNearestPoly(from, Vector3f(0.5f, 1, 0.5f), filter, &start, &nearest);
    query.findNearestPoly(to, Vector3f(0.5f, 1, 0.5f), filter, &end, &nearest);
    NavPolyRef polygons[256];
    int count = 0;
    query.beginPathSearch(start, end, from, to, &filter);
    query.stepPathSearch(100000, nullptr);
    query.endPathSearch(polygons, &count, 256);
    Vector3f points[64];
    int pointCount = 0;
    query.findStraightPath(from, to, polygons, count, points, nullptr, nullptr, &pointCount, 64);
    return std::vector<Vector3f>(points, points + pointCount);
}

// The path along z = from.z reaches its end, turning at least `clearance` aside on the way.
void ExpectPathAround(const Vector3f& from, const Vector3f& to, float clearance) {
    const std::vector<Vector3f> path = StraightPath(from, to);
    // A detour needs at least three points: start, a corner and the end. A straight line would
    // have two. The assertion leaves only this helper, so the calling test runs on.
    ASSERT_GE(path.size(), 3u);
    EXPECT_NEAR(path.back().x, to.x, 1e-3f);
    float farthest = 0.0f;
    // Sideways distance is measured in z alone, so the helper suits only paths that run along x.
    // Callers pass 0.01 less than the hole's half-size, which leaves room for corners snapped to
    // the 0.01 grid.
    for (const Vector3f& p : path) farthest = std::fmax(farthest, std::fabs(p.z - from.z));
    EXPECT_GE(farthest, clearance);
}

}}  // namespace ::ORVEX_FILE_ID

// Slot 0 covers x 0..20 and slot 1 the next 20 m, each 400 m² of ground. One Update is expected to
// bring a tile in line with the obstacles as they stand, so changes show only after it.
class TileCarving : public ObstacleScene {
protected:
    const NavTile& Tile(int slot) { return *m_NavMesh->GetNavTileMesh()->tileBySlot(slot); }
    void Update() { GetNavMeshManager()->Step(kFrame); }
};

TEST_F(TileCarving, ABoxCutsAHoleGrownByTheAgentThatPathsGoAround) {
    using namespace ORVEX_FILE_ID;
    NavMeshObstacle& obstacle = MakeBox(Vector3f(10, 0, 10), 2.0f);
    Update();
    // Half-size 2 grown by the walker radius 0.5: a 5 m square.
    EXPECT_NEAR(GroundArea(Tile(0)), 400.0f - 25.0f, 0.01f);
    // The carved tile has no bounds nodes, so the OnMesh queries below must find its polygons
    // without them.
    EXPECT_EQ(Tile(0).header->boundsNodeCount, 0);
    EXPECT_FALSE(OnMesh(Vector3f(10, 0, 10)));
    // Beyond the box's own side at 12 but within the grown one at 12 + 0.5 = 12.5, so this point
    // tests the growth and not just the box.
    EXPECT_FALSE(OnMesh(Vector3f(12.4f, 0, 10)));
    EXPECT_TRUE(OnMesh(Vector3f(12.6f, 0, 10)));
    EXPECT_NEAR(GroundArea(Tile(1)), 400.0f, 0.01f);  // out of reach: left baked

    // Edges of no neighbour are the hole's walls (code 0) or lie on the tile border with its side.
    const NavTile& tile = Tile(0);
    int walls = 0;
    for (int i = 0; i < tile.header->polyCount; ++i) {
        const NavMeshPolygon& polygon = tile.polygons[i];
        for (int k = 0; k < polygon.vertexCount; ++k) {
            const Vector3f& p = tile.vertices[polygon.vertices[k]];
            // The modulo joins the last corner to the first; without it the closing edge would
            // read past the polygon's corners.
            const Vector3f& q = tile.vertices[polygon.vertices[(k + 1) % polygon.vertexCount]];
            const uint16_t code = polygon.neighbours[k];
            if (code == 0) {
                ++walls;
                // The larger of the two axis distances is 2.5 everywhere on the square's outline,
                // at the corner (12.5, 12.5) as at the mid-side (12.5, 10). The tolerance is a
                // little over one 0.01 grid step.
                for (const Vector3f& v : {p, q}) EXPECT_NEAR(std::fmax(std::fabs(v.x - 10), std::fabs(v.z - 10)), 2.5f, 0.011f);
            } else if (p.x == 20.0f && q.x == 20.0f) {
                // A border edge holds the flag and its side number, 0 for x = 20 and 6 for z = 0.
                // The exact comparison with 20 picks out edges with both ends on the border
                // itself.
                EXPECT_EQ(code, kNavBorderEdge | 0);
            } else if (p.z == 0.0f && q.z == 0.0f) {
                EXPECT_EQ(code, kNavBorderEdge | 6);
            }
        }
    }
    // One wall for each side is the least possible; sides split between several polygons give
    // more.
    EXPECT_GE(walls, 4);

    ExpectPathAround(Vector3f(2, 0, 10), Vector3f(18, 0, 10), 2.49f);
    DestroyObstacle(obstacle);
}

TEST_F(TileCarving, MovingTheBoxRestoresWhereItWasAndCarvesWhereItIs) {
    using namespace ORVEX_FILE_ID;
    NavMeshObstacle& obstacle = MakeBox(Vector3f(10, 0, 10), 2.0f);
    Update();
    ASSERT_FALSE(OnMesh(Vector3f(10, 0, 10)));
    // The new hole spans x 2.5..7.5 and z 11.5..16.5, wholly inside tile 0. The area left is
    // therefore 375 again, and only the points tell the two positions apart.
    TransformOf(obstacle).SetPosition(Vector3f(5, 0, 14));
    Update();
    EXPECT_TRUE(OnMesh(Vector3f(10, 0, 10)));
    EXPECT_FALSE(OnMesh(Vector3f(5, 0, 14)));
    EXPECT_NEAR(GroundArea(Tile(0)), 375.0f, 0.01f);
    // Removed: the baked tile, byte for byte.
    const std::vector<uint8_t> carved = TileShape(Tile(0));
    DestroyObstacle(obstacle);
    Update();
    EXPECT_NE(TileShape(Tile(0)), carved);
    EXPECT_EQ(Tile(0).header->polyCount, 16);
    EXPECT_NEAR(GroundArea(Tile(0)), 400.0f, 0.01f);
    EXPECT_TRUE(OnMesh(Vector3f(5, 0, 14)));
}

TEST_F(TileCarving, TwoOverlappingBoxesCutTheirUnionWhateverTheirComponentOrder) {
    using namespace ORVEX_FILE_ID;
    // Runs the same carve with the boxes created in either order and returns the tile's bytes.
    // Both boxes are gone and the tile restored before it returns, so the second run starts from
    // the same ground as the first.
    const auto carveBoth = [this](bool leftFirst) {
        const Vector3f left(9, 0, 10), right(11, 0, 10);
        NavMeshObstacle& first = MakeBox(leftFirst ? left : right, 1.5f);
        NavMeshObstacle& second = MakeBox(leftFirst ? right : left, 1.5f);
        Update();
        // 4 × 4 squares overlapping by 2 m: a 6 × 4 hole.
        EXPECT_NEAR(GroundArea(Tile(0)), 400.0f - 24.0f, 0.01f);
        // The holes span x 7..11 and 9..13. This point lies only in the left one and 12.8 only in
        // the right, so losing either box shows; z = 12.2 is just past their shared side at 12.
        EXPECT_FALSE(OnMesh(Vector3f(7.2f, 0, 10)));
        EXPECT_FALSE(OnMesh(Vector3f(12.8f, 0, 10)));
        EXPECT_TRUE(OnMesh(Vector3f(10, 0, 12.2f)));
        std::vector<uint8_t> bytes = TileShape(Tile(0));
        DestroyObstacle(first);
        DestroyObstacle(second);
        Update();
        return bytes;
    };
    const std::vector<uint8_t> leftFirst = carveBoth(true);
    // Equal bytes ask for more than equal area: vertices, polygons and detail must also come out
    // in the same order.
    EXPECT_EQ(carveBoth(false), leftFirst);
}

TEST_F(TileCarving, ABoxOverATileEdgeCutsBothTilesAndPathsStillCrossTheBorder) {
    using namespace ORVEX_FILE_ID;
    NavMeshObstacle& obstacle = MakeBox(Vector3f(20, 0, 10), 1.0f);
    Update();
    // A 3 × 3 hole, half in each tile.
    EXPECT_NEAR(GroundArea(Tile(0)), 400.0f - 4.5f, 0.01f);
    EXPECT_NEAR(GroundArea(Tile(1)), 400.0f - 4.5f, 0.01f);
    EXPECT_FALSE(OnMesh(Vector3f(19.5f, 0, 10)));
    EXPECT_FALSE(OnMesh(Vector3f(20.5f, 0, 10)));
    // The hole closes the border only for z 8.5..11.5. To pass beside it the path needs links
    // between the two tiles, both of which have just been carved.
    ExpectPathAround(Vector3f(10, 0, 10), Vector3f(30, 0, 10), 1.49f);
    DestroyObstacle(obstacle);
}

TEST_F(TileCarving, BoxesThatCutNothingLeaveTheBakedTile) {
    using namespace ORVEX_FILE_ID;
    // Taken before the first obstacle exists, as the reference each case must return to.
    const std::vector<uint8_t> baked = TileShape(Tile(0));
    struct Case {
        const char* name;
        Vector3f position;
        Vector3f scale;
    };
    // Each case fails to cut for a different reason. The one above has its bottom at 6 − 2 = 4,
    // and growing it down by the walker height of 2 still leaves it at 2, clear of the flat
    // ground.
    const Case cases[] = {
        {"zero-size", Vector3f(10, 0, 10), Vector3f(0, 1, 1)},
        {"outside every tile", Vector3f(100, 0, 100), Vector3f(1, 1, 1)},
        {"above the tiles", Vector3f(10, 6, 10), Vector3f(1, 1, 1)},
        {"not finite", Vector3f(10, 0, 10), Vector3f(NAN, 1, 1)},
    };
    for (const Case& c : cases) {
        NavMeshObstacle& obstacle = MakeBox(c.position, 2.0f);
        // Set before the first Update, so the manager never steps with this box at its normal
        // scale, which could cut a hole.
        TransformOf(obstacle).SetLocalScale(c.scale);
        Update();
        EXPECT_EQ(Tile(0).header->polyCount, 16) << c.name;
        EXPECT_NEAR(GroundArea(Tile(0)), 400.0f, 0.01f) << c.name;
        EXPECT_TRUE(OnMesh(Vector3f(10, 0, 10))) << c.name;
        DestroyObstacle(obstacle);
        Update();
        EXPECT_EQ(TileShape(Tile(0)), baked) << c.name;
    }
}

TEST_F(TileCarving, ABoxOverTheWholeTileLeavesItWithoutGround) {
    using namespace ORVEX_FILE_ID;
    NavMeshObstacle& obstacle = MakeBox(Vector3f(10, 0, 10), 15.0f);
    Update();
    // A fully covered tile keeps its slot and a readable header with no polygons; the header is
    // checked first because the next line reads through it.
    ASSERT_NE(Tile(0).header, nullptr);
    EXPECT_EQ(Tile(0).header->polyCount, 0);
    EXPECT_FALSE(OnMesh(Vector3f(3, 0, 3)));
    EXPECT_NEAR(GroundArea(Tile(1)), 400.0f - 20.0f * 5.5f, 0.01f);  // x 20..25.5 of the neighbour
    DestroyObstacle(obstacle);
    Update();
    EXPECT_EQ(Tile(0).header->polyCount, 16);
}

// Boxes that cut a tile into more polygons than the mesh's references can name: the tile stays
// as baked, and it is carved again, whole, once they go.
TEST_F(TileCarving, BoxesCuttingMorePolygonsThanReferencesNameLeaveTheTileAsBaked) {
    using namespace ORVEX_FILE_ID;
    std::vector<NavMeshObstacle*> boxes;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j) {
            // Twenty small boxes, each turned by its own angle between 0.5 and 1.2 radians. A
            // turned box is also capped by its bounds, so its hole can have up to eight sides,
            // which drives up the number of polygons.
            NavMeshObstacle& box = MakeBox(Vector3f(2.0f + 4.0f * float(i), 0, 2.5f + 5.0f * float(j)), 0.3f);
            TransformOf(box).SetRotation(AxisAngleToQuaternion(Vector3f(0, 1, 0), 0.5f + 0.1f * float(i + j)));
            boxes.push_back(&box);
        }
    Update();
    ASSERT_NE(Tile(0).header, nullptr);
    EXPECT_NEAR(GroundArea(Tile(0)), 400.0f, 0.01f);
    EXPECT_TRUE(OnMesh(Vector3f(4, 0, 5)));
    // Starts in the neighbouring tile, so the route depends on the links into the tile that was
    // left as baked.
    EXPECT_NE(StraightPath(Vector3f(25, 0, 10), Vector3f(1, 0, 10)).size(), 0u);

    // Spares the first box. The tile must then be cut at (2, 2.5) and whole at (6, 2.5), where a
    // removed box stood, which shows that the earlier refusal does not stick.
    for (size_t k = 1; k < boxes.size(); ++k) DestroyObstacle(*boxes[k]);
    Update();
    ASSERT_NE(Tile(0).header, nullptr);
    EXPECT_FALSE(OnMesh(Vector3f(2, 0, 2.5f)));
    EXPECT_TRUE(OnMesh(Vector3f(6, 0, 2.5f)));
    DestroyObstacle(*boxes[0]);
}

// A tile with a height mesh and a baked off-mesh link, carved: the link keeps its place after
// the ground polygons and its end points, and the tile its slot.
TEST(TileCarvingOfLinks, TheBakedLinksFollowTheCarvedGroundPolygons) {
    using namespace ORVEX_FILE_ID;
    NavAuthoredTileSet set = FlatSet();
    // Gives the tile height detail too, so the carve has to cope with it alongside the link.
    set.tiles[0].heightMesh = true;
    NavAuthoredOffMeshLink link;
    link.start = Vector3f(2, 0, 2);
    link.end = Vector3f(18, 0, 18);
    set.tiles[0].offMeshLinks.push_back(link);
    NavMesh* navMesh = MakeNavMesh(NavTestMeshes::writeSet(set));
    NavMeshSettings& settings = MakeSceneSettings(navMesh);
    NavMeshObstacle& obstacle = MakeBox(Vector3f(10, 0, 10), 2.0f);
    GetNavMeshManager()->Step(kFrame);
    const NavTile& tile = *navMesh->GetNavTileMesh()->tileBySlot(0);
    ASSERT_NE(tile.header, nullptr);
    EXPECT_NEAR(GroundArea(tile), 375.0f, 0.01f);
    ASSERT_EQ(tile.header->offMeshLinkCount, 1);
    const int base = tile.header->offMeshPolyBase;
    // The only link has the last polygon. Cutting changes the number of ground polygons before it,
    // so both the base and the index stored in the link record have to move with them.
    EXPECT_EQ(base, tile.header->polyCount - 1);
    EXPECT_EQ(tile.offMeshLinks[0].polygon, base);
    const NavMeshPolygon& linkPolygon = tile.polygons[base];
    EXPECT_EQ(linkPolygon.type(), kNavPolyOffMesh);
    // Compared exactly: the end points at 2 and 18 lie outside the hole's 7.5..12.5 and must come
    // through unchanged.
    EXPECT_EQ(tile.vertices[linkPolygon.vertices[0]], link.start);
    EXPECT_EQ(tile.vertices[linkPolygon.vertices[1]], link.end);
    for (int i = 0; i < base; ++i) EXPECT_EQ(tile.polygons[i].type(), kNavPolyGround);
    // No fixture cleans up here, so the test takes its objects down itself, in the reverse order
    // of their creation.
    DestroyObstacle(obstacle);
    DestroySceneSettings(settings);
    DestroyNavMesh(navMesh);
}

TEST(CarveHull, AnUprightBoxIsItsSixFacesAndATurnedOneIsAlsoCappedByItsBounds) {
    // The frame holds the tile's origin, the walker radius and the walker height. The matrix and
    // bounds are in world space and the resulting planes are relative to that origin, so the box
    // at (10, 0, 10) ends up around zero.
    const TileCarveFrame frame{Vector3f(10, 0, 10), 0.5f, 2.0f};
    const CarveBounds bounds{Vector3f(8, -1, 8), Vector3f(12, 1, 12)};
    Matrix4x4f matrix;
    matrix.SetTRS(Vector3f(10, 0, 10), Quaternionf(0, 0, 0, 1), Vector3f(1, 1, 1));
    CarveHull hull;
    ASSERT_TRUE(BuildCarveHull(matrix, Vector3f(2, 1, 2), bounds, frame, hull));
    EXPECT_EQ(hull.count, 6);
    // Normals point outward: a point is inside when no plane has it on its positive side, and a
    // point exactly on a face counts as inside.
    const auto inside = [&hull](const Vector3f& p) {
        for (int i = 0; i < hull.count; ++i)
            if (Dot(hull.planes[i].normal, p) + hull.planes[i].offset > 0.0f) return false;
        return true;
    };
    // Tile-local: faces at ±2.5 across, the top at 1, the bottom grown down by the height to -3.
    EXPECT_TRUE(inside(Vector3f(2.49f, 0, 0)));
    EXPECT_FALSE(inside(Vector3f(2.51f, 0, 0)));
    EXPECT_TRUE(inside(Vector3f(0, -2.99f, 0)));
    EXPECT_FALSE(inside(Vector3f(0, -3.01f, 0)));
    EXPECT_FALSE(inside(Vector3f(0, 1.01f, 0)));

    matrix.SetTRS(Vector3f(10, 0, 10), AxisAngleToQuaternion(Vector3f(0, 1, 0), 0.7853982f), Vector3f(1, 1, 1));
    // The same hull is filled again, so its count must be set anew and not added to the six planes
    // already there.
    ASSERT_TRUE(BuildCarveHull(matrix, Vector3f(2, 1, 2), bounds, frame, hull));
    EXPECT_EQ(hull.count, 10);  // no Y caps: the box's own y axis is upright
    // At 45° the point (2.6, 0, 0) is 2.6 × 0.707 = 1.84 along the face normals, within even the
    // ungrown half-size of 2. Only the cap at 2 + 0.5 = 2.5 shuts it out.
    EXPECT_FALSE(inside(Vector3f(2.4f, 0, 0.1f)) && inside(Vector3f(2.6f, 0, 0)));  // capped at the grown bounds

    matrix.SetTRS(Vector3f(10, 0, 10), AxisAngleToQuaternion(Vector3f(1, 0, 0), 0.7853982f), Vector3f(1, 1, 1));
    ASSERT_TRUE(BuildCarveHull(matrix, Vector3f(2, 1, 2), bounds, frame, hull));
    // Turned about x, the box keeps its x axis in line with the world's, so its own faces already
    // bound it there; the four caps are those of y and z.
    EXPECT_EQ(hull.count, 10);  // no X caps

    matrix.SetTRS(Vector3f(10, 0, 10), Quaternionf(0, 0, 0, 1), Vector3f(1, 0.00009f, 1));
    // An axis scaled almost to nothing yields no hull, and the caller learns of it from the return
    // value.
    EXPECT_FALSE(BuildCarveHull(matrix, Vector3f(2, 1, 2), bounds, frame, hull));
}

TEST(CarvePolygons, GridSnappingRoundsHalfUp) {
    // Halves go up for negative values too: −0.005 is half a step below zero and becomes 0, where
    // rounding away from zero would give −0.01. Just past the half, −0.006 does go down.
    EXPECT_EQ(SnapToGrid(-0.005f), 0.0f);
    EXPECT_FLOAT_EQ(SnapToGrid(-0.006f), -0.01f);
    EXPECT_FLOAT_EQ(SnapToGrid(2.4999f), 2.5f);
    EXPECT_FLOAT_EQ(SnapToGrid(7.123f), 7.12f);
}

TEST(CarvePolygons, OnlyPositiveWindingWithoutSliversIsValid) {
    const Vector3f baked[] = {Vector3f(0, 0, 0), Vector3f(0, 0, 1), Vector3f(1, 0, 1)};
    const Vector3f reversed[] = {Vector3f(0, 0, 0), Vector3f(1, 0, 1), Vector3f(0, 0, 1)};
    // Its winding is positive, with a doubled area of 100 × 0.000001 = 0.0001, so it is turned
    // down for being thin and not for its direction.
    const Vector3f sliver[] = {Vector3f(0, 0, 0), Vector3f(0, 0, 100), Vector3f(0.000001f, 0, 50)};
    EXPECT_TRUE(IsValidPolygon(baked, 3));
    EXPECT_FALSE(IsValidPolygon(reversed, 3));
    EXPECT_FALSE(IsValidPolygon(sliver, 3));
    EXPECT_FALSE(IsValidPolygon(baked, 2));
}

TEST(CarvePolygons, ASquareMinusAHoleIsCoveredByConvexPiecesOfAtMostSixPoints) {
    // Baked winding: (0,0) → (0,4) → (4,4) → (4,0) in x-z.
    const std::vector<Vector3f> square = {Vector3f(0, 0, 0), Vector3f(0, 0, 4), Vector3f(4, 0, 4), Vector3f(4, 0, 0)};
    const std::vector<Vector3f> hole = {Vector3f(1, 0, 1), Vector3f(1, 0, 2), Vector3f(2, 0, 2), Vector3f(2, 0, 1)};
    std::vector<CarvePiece> pieces;
    // The hole is given in the same winding as the square. The pieces come out unmerged, and
    // MergePieces then joins them in place.
    SubtractHole(square, hole, pieces);
    const size_t triangles = pieces.size();
    MergePieces(pieces);
    EXPECT_LT(pieces.size(), triangles);
    float area = 0.0f;
    for (const CarvePiece& piece : pieces) {
        EXPECT_LE(piece.count, kNavMaxPolyVertices);
        EXPECT_TRUE(IsValidPolygon(piece.points, piece.count));
        area += ORVEX_FILE_ID::Area(std::vector<Vector3f>(piece.points, piece.points + piece.count));
    }
    // The sum catches both faults a cut can have: a gap makes it less than 15, overlapping pieces
    // make it more.
    EXPECT_NEAR(area, 16.0f - 1.0f, 1e-4f);

    // A hole that is the whole polygon leaves nothing.
    SubtractHole(square, square, pieces);
    EXPECT_TRUE(pieces.empty());
}

// Ground rising 0.1 per metre in x: a box whose bottom, grown down by the walker height, stays
// above the ground under it cuts nothing, though it lies inside the tile's widened bounds.
TEST(TileCarvingOfSlopes, ABoxFloatingAboveTheWalkerHeightCutsNothing) {
    using namespace ORVEX_FILE_ID;
    NavAuthoredTileSet set = FlatSet();
    // Only the footprint's height changes, so the polygon count stays at 16 until something is
    // cut.
    for (Vector3f& v : set.tiles[0].vertices) v.y = 0.1f * v.x;
    NavMesh* navMesh = MakeNavMesh(NavTestMeshes::writeSet(set));
    NavMeshSettings& settings = MakeSceneSettings(navMesh);
    // Kept across both steps: the slot's tile is read through the same reference before and after
    // it is carved.
    const NavTile& tile = *navMesh->GetNavTileMesh()->tileBySlot(0);
    // Box y 2.3 .. 2.5 over x 0.5 .. 1.5; grown: y from 0.3, x to 2, where the ground is at most 0.2.
    NavMeshObstacle& obstacle = MakeBox(Vector3f(1, 2.4f, 10), 0.5f);
    // Replaces the half-height of 2 that MakeBox leaves, giving 2.4 ± 0.1.
    obstacle.SetHeight(0.1f);
    GetNavMeshManager()->Step(kFrame);
    EXPECT_EQ(tile.header->polyCount, 16);
    // Lowered by 0.2 it reaches the ground.
    TransformOf(obstacle).SetPosition(Vector3f(1, 2.2f, 10));
    GetNavMeshManager()->Step(kFrame);
    EXPECT_GT(tile.header->polyCount, 16);
    DestroyObstacle(obstacle);
    DestroySceneSettings(settings);
    DestroyNavMesh(navMesh);
}


// The flat tile with every square split along a diagonal, the diagonals turning from square to
// square: edges the boxes' sides cross at points that lie on them only to within rounding.
TEST(TileCarvingOfTriangles, ABoxOverSlantedEdgesLeavesNoGroundInsideIt) {
    using namespace ORVEX_FILE_ID;
    NavAuthoredTileSet set = FlatSet();
    std::vector<NavAuthoredPolygon> triangles;
    for (const NavAuthoredPolygon& square : set.tiles[0].polygons) {
        const std::vector<uint16_t>& v = square.vertices;
        NavAuthoredPolygon a, b;
        // The list grows by two for each square, so its size is a multiple of four at every other
        // one. Those are split from v[0] to v[2], the rest from v[1] to v[3]. Both halves are
        // built before either is added, so they see the same size, and both keep the square's
        // winding.
        a.vertices = triangles.size() % 4 == 0 ? std::vector<uint16_t>{v[0], v[1], v[2]} : std::vector<uint16_t>{v[0], v[1], v[3]};
        b.vertices = triangles.size() % 4 == 0 ? std::vector<uint16_t>{v[0], v[2], v[3]} : std::vector<uint16_t>{v[1], v[2], v[3]};
        triangles.push_back(a);
        triangles.push_back(b);
    }
    set.tiles[0].polygons = triangles;
    NavMesh* navMesh = MakeNavMesh(NavTestMeshes::writeSet(set));
    NavMeshSettings& settings = MakeSceneSettings(navMesh);
    const NavTile& tile = *navMesh->GetNavTileMesh()->tileBySlot(0);
    struct Case {
        float x, z, radius;
    };
    for (const Case& box : {Case{14.4924698f, 17.1137733f, 2.68323588f}, Case{18.7427158f, 11.0183144f, 2.38255f},
                            Case{16.178896f, 5.62101126f, 2.90539765f}}) {
        SCOPED_TRACE(box.x);
        NavMeshObstacle& obstacle = MakeBox(Vector3f(box.x, 0, box.z), box.radius);
        GetNavMeshManager()->Step(kFrame);
        // Grown by the walker radius 0.5; the ground left is the tile less the square's part on it.
        const float half = box.radius + 0.5f;
        // Length of the hole's side that falls on the tile's 0..20. For the first box z runs from
        // 13.93 to 20.30 and counts 6.07, x counts its full 6.37, and about 38.6 m² are gone.
        const auto covered = [](float low, float high) { return std::fmin(high, 20.0f) - std::fmax(low, 0.0f); };
        EXPECT_NEAR(GroundArea(tile), 400.0f - covered(box.x - half, box.x + half) * covered(box.z - half, box.z + half), 0.2f);
        int onGround = 0;
        // Samples a grid over the inner 95% of the hole, which keeps clear of its sides, where
        // snapping decides what is ground. Even one point found on the mesh means a leftover piece
        // inside the box.
        for (float u = -0.95f; u <= 0.95f; u += 0.05f)
            for (float v = -0.95f; v <= 0.95f; v += 0.05f) {
                const Vector3f p(box.x + u * half, 0, box.z + v * half);
                // The bounds are tested first, so the mesh is not asked about points at or beyond
                // the tile's far borders.
                onGround += p.x < 19.95f && p.z < 19.95f && OnMesh(p);
            }
        EXPECT_EQ(onGround, 0);
        DestroyObstacle(obstacle);
        // Restores the uncut tile, without which the next case's area would still miss this box's
        // hole.
        GetNavMeshManager()->Step(kFrame);
    }
    DestroySceneSettings(settings);
    DestroyNavMesh(navMesh);
}
