/*
 * Tests how the crowd code finds what surrounds an agent: the nearest walls, the boxes that share
 * a grid cell, and the other agents or obstacles it may meet. The boundary and grid tests drive
 * those classes directly; a grid takes initGrid for its storage, then clearGrid for its cell size,
 * before items go in. The neighbour tests use PairFixture: they add agents, write velocities or
 * positions straight into them, and read the neighbour lists after updateCrowd has run with a step
 * of zero.
 */
#include <gtest/gtest.h>

#include "Runtime/Navigation/MeshLibrary/LocalBoundary.h"
#include "Runtime/Navigation/MeshLibrary/NavMeshCrowd.h"
#include "Runtime/Navigation/MeshLibrary/ProximityGrid.h"
#include "Tests/Runtime/Navigation/MeshLibrary/NavTestMeshes.h"

using namespace NavTestMeshes;

namespace { namespace ORVEX_FILE_ID {

TEST(LocalBoundary, KeepsTheEightNearestSegmentsInOrder) {
    LocalBoundary boundary;
    float segment[6] = {0, 0, 0, 1, 0, 0};
    // Fills the boundary with keys 1 to 8. The first coordinate repeats the key, so a stored
    // segment can be told apart by its data as well.
    for (int i = 0; i < 8; ++i) {
        segment[0] = float(i + 1);
        boundary.addSegment(float(i + 1), segment);
    }
    segment[0] = 0.5f;
    boundary.addSegment(0.5f, segment);
    ASSERT_EQ(boundary.segmentCount(), 8);
    EXPECT_FLOAT_EQ(boundary.segmentKey(0), 0.5f);
    EXPECT_FLOAT_EQ(boundary.segment(0)[0], 0.5f);
    EXPECT_FLOAT_EQ(boundary.segmentKey(7), 7.0f);  // the farthest, 8, fell off
    // The list is full and 9 is farther than its last key, so the segment is dropped.
    boundary.addSegment(9.0f, segment);
    EXPECT_FLOAT_EQ(boundary.segmentKey(7), 7.0f);
    segment[0] = 3.5f;
    // The keys are now 0.5, 1, 2, 3, 4, 5, 6, 7, so the new 3 takes index 3 and pushes the older 3
    // to index 4. The coordinate 3.5 shows which of the two is in front.
    boundary.addSegment(3.0f, segment);  // equal keys: the new one goes first
    EXPECT_FLOAT_EQ(boundary.segment(3)[0], 3.5f);
    boundary.resetBoundary();
    EXPECT_EQ(boundary.segmentCount(), 0);
    // A reset also moves the centre, so the place of the last update is not kept.
    EXPECT_EQ(boundary.centre().x, kNavFloatMax);
}

TEST(LocalBoundary, CollectsTheWallsAroundAPoint) {
    NavAuthoredTileSet set;
    set.tiles.push_back(gridTile(set, 0, 0, 4));
    MeshFixture f(set);
    LocalBoundary boundary;
    const Vector3f point(1, 0, 1);
    boundary.updateBoundary(f.polyAt(point), point, 2.0f, *f.query, f.filter);
    // The two tile borders at x = 0 and z = 0, split by the cells along them.
    ASSERT_GE(boundary.segmentCount(), 2);
    EXPECT_FLOAT_EQ(boundary.segmentKey(0), 1.0f);
    // The bound is the square of the 2.0 range, as the keys are squared distances.
    for (int i = 0; i < boundary.segmentCount(); ++i) EXPECT_LE(boundary.segmentKey(i), 4.0f);
    EXPECT_EQ(boundary.centre(), point);
    // A polygon reference of 0 leaves the boundary empty, dropping the walls found before.
    boundary.updateBoundary(0, point, 2.0f, *f.query, f.filter);
    EXPECT_EQ(boundary.segmentCount(), 0);
}

TEST(ProximityGrid, SingleCellQueriesKeepBucketOrderAndDuplicates) {
    ProximityGrid grid;
    ASSERT_TRUE(grid.initGrid(16));
    grid.clearGrid(1.0f, 1.0f);
    grid.addItem(1, 0.1f, 0.1f, 0.2f, 0.2f);
    grid.addItem(2, 0.3f, 0.3f, 0.4f, 0.4f);
    grid.addItem(1, 0.5f, 0.5f, 0.6f, 0.6f);
    // With cells 1 wide, x from 0.1 to 1.5 falls in cells 0 and 1, so this box takes two entries
    // in the grid.
    grid.addItem(3, 0.1f, 0.1f, 1.5f, 0.2f);  // two cells
    uint16_t ids[8];
    // Within one cell the entries come back as stored, newest first, and id 1 comes twice because
    // it was added twice.
    ASSERT_EQ(grid.queryItems(0.2f, 0.2f, 0.8f, 0.8f, ids, 8, 0), 4);
    EXPECT_EQ(ids[0], 3);  // latest first
    EXPECT_EQ(ids[1], 1);
    EXPECT_EQ(ids[2], 2);
    EXPECT_EQ(ids[3], 1);
    // Over two cells each id comes once.
    ASSERT_EQ(grid.queryItems(0.2f, 0.2f, 1.8f, 0.8f, ids, 8, 0), 3);
    // Items beyond the capacity are silently left out.
    for (int i = 0; i < 20; ++i) grid.addItem(9, 5.0f, 5.0f, 5.1f, 5.1f);
    // Five entries were already in use, three single ones and the two of id 3, so just eleven of
    // the twenty fit into the 16.
    EXPECT_EQ(grid.itemCount(), 16);
    grid.releaseGrid();
}

// A grid whose storage could not be had (a crowd that failed to grow keeps it so) takes boxes
// and answers queries with nothing.
TEST(ProximityGrid, AGridWithoutStorageFindsNothing) {
    ProximityGrid grid;
    // initGrid has not been called, so there is no storage; clearing, adding and querying must all
    // cope with that.
    grid.clearGrid(1.0f, 1.0f);
    grid.addItem(1, 0.1f, 0.1f, 0.2f, 0.2f);
    uint16_t ids[4];
    EXPECT_EQ(grid.queryItems(0.1f, 0.1f, 0.2f, 0.2f, ids, 4, 0), 0);
    // This query spans several cells, whereas the one above stays within a single cell.
    EXPECT_EQ(grid.queryItems(-1.0f, -1.0f, 1.0f, 1.0f, ids, 4, 0), 0);
    EXPECT_EQ(grid.itemCount(), 0);
}

// Two agents facing each other on an open floor, seen by the neighbour search.
struct PairFixture : MeshFixture {
    // The mesh comes from the base class, which is built first, so it is ready when the crowd is
    // given it.
    PairFixture() : MeshFixture(wallGapLayout()) {
        crowd.initCrowd(4, 100);
        crowd.setCrowdMesh(mesh, 1.0f);
    }
    // Adds an agent of radius 0.5 and returns its index. The velocity is written directly into the
    // agent, so the neighbour search sees it without any steering or movement first.
    int add(const Vector3f& p, int priority, const Vector3f& velocity, uint8_t flags = kCrowdAvoidOthers) {
        CrowdAgentParams params{0.5f, 2.0f, 8.0f, 3.5f, priority, flags, 0, 0xFFFFFFFFu};
        int index = -1;
        EXPECT_TRUE(crowd.addAgent(index, p, params));
        crowd.agent(index)->velocity = velocity;
        return index;
    }
    NavMeshCrowd crowd;
};

TEST(CrowdNeighbours, TimeToMeetDecidesWhoIsANeighbour) {
    // The agents stand 3 apart with radii of 0.5, which leaves a gap of 2. The time is compared
    // only when B has a neighbour to read it from.
    struct Case { Vector3f velocityA, velocityB; int priorityA, priorityB; int neighboursOfA, neighboursOfB; float time; };
    const Case cases[] = {
        {Vector3f(-1, 0, 0), Vector3f(1, 0, 0), 50, 50, 0, 0, 0},  // walking apart
        {Vector3f(1, 0, 0), Vector3f(-1, 0, 0), 50, 50, 1, 1, 1.0f},  // gap 2, closing at 2 m/s
        {Vector3f(1, 0, 0), Vector3f(-1, 0, 0), 60, 50, 0, 1, 1.0f},  // A's value is higher: it ignores B
    };
    for (const Case& c : cases) {
        // A new crowd for every case, so agents of the previous one cannot be counted as
        // neighbours.
        PairFixture f;
        const int a = f.add(Vector3f(5, 0, 5), c.priorityA, c.velocityA);
        const int b = f.add(Vector3f(8, 0, 5), c.priorityB, c.velocityB);
        f.crowd.updateCrowd(0.0f, nullptr);
        EXPECT_EQ(f.crowd.agent(a)->neighbourCount, c.neighboursOfA);
        EXPECT_EQ(f.crowd.agent(b)->neighbourCount, c.neighboursOfB);
        if (c.neighboursOfB > 0) {
            EXPECT_NEAR(f.crowd.agent(b)->neighbours[0].time, c.time, 1e-4f);
        }
    }
}

TEST(CrowdNeighbours, AnAgentAboveAnotherIsNoNeighbour) {
    PairFixture f;
    const int a = f.add(Vector3f(5, 0, 5), 50, Vector3f());
    // The centres are 0.5 apart and the radii add up to 1, so the two overlap from the start.
    const int b = f.add(Vector3f(5.5f, 0, 5), 50, Vector3f());
    f.crowd.updateCrowd(0.0f, nullptr);
    EXPECT_EQ(f.crowd.agent(a)->neighbourCount, 1);
    EXPECT_FLOAT_EQ(f.crowd.agent(a)->neighbours[0].time, 0.0f);  // already touching
    // Only the height changes; seen from above the agents still overlap, so it must be the
    // vertical gap that ends the pairing.
    f.crowd.agent(b)->position.y = 2.5f;
    f.crowd.updateCrowd(0.0f, nullptr);
    EXPECT_EQ(f.crowd.agent(a)->neighbourCount, 0);
}

// The grid keeps cells in 16 bits; agents beyond 32,768 cells from the origin still meet.
TEST(CrowdNeighbours, AgentsFarFromTheOriginStillMeet) {
    // 40000 is past the range of a signed 16-bit number on either side, and 70000.5 is past the
    // 65,536 values that 16 bits can tell apart.
    for (const float x : {40000.0f, -40000.0f, 70000.5f}) {
        PairFixture f;
        const int a = f.add(Vector3f(5, 0, 5), 50, Vector3f());
        const int b = f.add(Vector3f(5.5f, 0, 5), 50, Vector3f());
        // The agents are added at a spot on the mesh and then moved by writing their positions.
        // Giving z the opposite sign of x tries large positive and negative cells together.
        f.crowd.agent(a)->position = Vector3f(x, 0, -x);
        f.crowd.agent(b)->position = Vector3f(x + 0.5f, 0, -x);
        f.crowd.updateCrowd(0.0f, nullptr);
        EXPECT_EQ(f.crowd.agent(a)->neighbourCount, 1) << x;
        EXPECT_EQ(f.crowd.agent(b)->neighbourCount, 1) << x;
    }
}

// A script can give an agent an infinite radius: the grid's cells grow infinite with it and the
// agent still touches, and so meets, its neighbour.
TEST(CrowdNeighbours, AnAgentOfInfiniteRadiusIsSeenByItsNeighbour) {
    PairFixture f;
    const int a = f.add(Vector3f(5, 0, 5), 50, Vector3f());
    const int b = f.add(Vector3f(8, 0, 5), 50, Vector3f());
    // Works on a copy, so that everything but the radius stays as it was when the agent was added.
    CrowdAgentParams params = f.crowd.agent(a)->params;
    params.radius = INFINITY;
    f.crowd.updateAgentParams(a, params);
    f.crowd.updateCrowd(0.0f, nullptr);
    ASSERT_EQ(f.crowd.agent(b)->neighbourCount, 1);
    // The infinite radius already covers the distance of 3, so the time to meet is zero, not a NaN
    // or an infinity.
    EXPECT_EQ(f.crowd.agent(b)->neighbours[0].time, 0.0f);
    EXPECT_EQ(f.crowd.agent(a)->neighbourCount, 1);
}

TEST(ProximityGrid, AnInfiniteCellHoldsEveryBoxInOne) {
    ProximityGrid grid;
    ASSERT_TRUE(grid.initGrid(16));
    grid.clearGrid(INFINITY, INFINITY);
    // Infinity divided by infinity is not a number, so a box with infinite bounds needs care when
    // it is turned into cells. It must still share the one cell with the finite box.
    grid.addItem(1, -INFINITY, -INFINITY, INFINITY, INFINITY);
    grid.addItem(2, 3.0f, 3.0f, 4.0f, 4.0f);
    uint16_t ids[4];
    EXPECT_EQ(grid.queryItems(3.0f, 3.0f, 4.0f, 4.0f, ids, 4, 0), 2);
    EXPECT_EQ(grid.queryItems(-INFINITY, -INFINITY, INFINITY, INFINITY, ids, 4, 0), 2);
    grid.releaseGrid();
}

TEST(CrowdNeighbours, ObstaclesAddedAfterAgentsStillFitTheGrid) {
    PairFixture f;
    f.add(Vector3f(5, 0, 5), 50, Vector3f(1, 0, 0));
    // Read once the agent is in and before any obstacle is, so the growth seen below comes from
    // the obstacles.
    const int itemsBefore = f.crowd.grid().itemCapacity();
    for (int k = 0; k < 6; ++k) {
        int obstacle = -1;
        ASSERT_TRUE(f.crowd.addObstacle(obstacle));
        f.crowd.setObstacleShape(obstacle, 0.5f, 2.0f);
        // Places the obstacles in a row from x = 5.0 to 6.5, one unit to the side of the agent.
        f.crowd.setObstaclePosition(obstacle, Vector3f(5.0f + 0.3f * float(k), 0, 6.0f));
    }
    EXPECT_GT(f.crowd.grid().itemCapacity(), itemsBefore);
    f.crowd.updateCrowd(0.0f, nullptr);
    // All six must be found; an entry lost for lack of room in the grid would lower this count.
    EXPECT_EQ(f.crowd.agent(0)->neighbourCount, 6);
}

}}  // namespace ::ORVEX_FILE_ID
