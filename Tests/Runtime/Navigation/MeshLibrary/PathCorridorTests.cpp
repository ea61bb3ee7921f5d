/*
 * Checks the path corridor, the list of polygons an agent follows and that is edited as the agent
 * or its target moves. The merge functions are tested on bare reference lists, the rest on a mesh
 * with a wall and a gap. CorridorFixture::planTo runs a full path search and loads the result,
 * after which the tests read corners, move either end, cross an off-mesh link or shorten the path.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/Navigation/MeshLibrary/PathCorridor.h"
#include "Tests/Runtime/Navigation/MeshLibrary/NavTestMeshes.h"

using namespace NavTestMeshes;

namespace { namespace ORVEX_FILE_ID {

// The merges only compare references, so small numbers can stand for polygons without any mesh.
constexpr NavPolyRef A = 1, B = 2, C = 3, D = 4, E = 5;

TEST(PathCorridor, MergesKeepTheSharedPart) {
    struct Case {
        int (*merge)(NavPolyRef*, int, int, const NavPolyRef*, int);
        std::vector<NavPolyRef> path, visited, expected;
    };
    // Each merge looks for the furthest polygon that both lists share. Moving the start puts the
    // visited part after it in front, reversed: with A B E and visited A B C the shared one is B,
    // which gives C B E. Moving the end cuts the path there and appends the rest of the visited
    // list. A shortcut replaces everything before the shared polygon. Without a shared polygon the
    // path stays as it is.
    const Case cases[] = {
        {mergeStartMoved, {A, B, E}, {A, B, C}, {C, B, E}},
        {mergeStartMoved, {A, D, E}, {A, B, C}, {C, B, A, D, E}},
        {mergeStartMoved, {A, D, E}, {B, C}, {A, D, E}},
        {mergeEndMoved, {A, B, E}, {E, D, C}, {A, B, E, D, C}},
        {mergeEndMoved, {A, B, E}, {B, C}, {A, B, C}},
        {mergeStartShortcut, {A, B, C, D}, {A, E, C}, {A, E, C, D}},
        {mergeStartShortcut, {A, B, C}, {A, B}, {A, B, C}},
    };
    for (const Case& c : cases) {
        std::vector<NavPolyRef> path = c.path;
        // Leaves room to grow, because the merges write in place up to the capacity of 8.
        path.resize(8);
        const int count = c.merge(path.data(), int(c.path.size()), 8, c.visited.data(), int(c.visited.size()));
        path.resize(size_t(count));
        EXPECT_EQ(path, c.expected);
    }
    // A full corridor drops the far end first.
    NavPolyRef small[4] = {A, D, E, 0};
    const NavPolyRef visited[3] = {A, B, C};
    // The full result would be C B A D E. Only four fit, so E is lost and the agent's own polygon
    // stays in front.
    EXPECT_EQ(mergeStartMoved(small, 3, 4, visited, 3), 4);
    EXPECT_EQ(small[0], C);
}

// The corridor is released in the destructor body, which runs before the base class takes down the
// mesh and the query.
struct CorridorFixture : MeshFixture {
    CorridorFixture() : MeshFixture(wallGapLayout()) { corridor.initCorridor(mesh, 256); }
    ~CorridorFixture() { corridor.releaseCorridor(); }

    void planTo(const Vector3f& from, const Vector3f& to) {
        const NavPolyRef start = polyAt(from), end = polyAt(to);
        NavStatus status = query->beginPathSearch(start, end, from, to, &filter);
        while (NavStatusInProgress(status)) status = query->stepPathSearch(64, nullptr);
        NavPolyRef path[64];
        int count = 0;
        query->endPathSearch(path, &count, 64);
        // The reset puts the agent on its start polygon, and setCorridor then supplies the path
        // and target. The other way round, the reset would discard the path just loaded.
        corridor.resetCorridor(start, from);
        corridor.setCorridor(to, *query, path, count, false);
    }
    PathCorridor corridor;
};

TEST(PathCorridor, CornersDropThePointUnderTheAgent) {
    CorridorFixture f;
    f.planTo(Vector3f(2.5f, 0, 2.5f), Vector3f(2.5f, 0, 17.5f));
    Vector3f points[4];
    uint8_t flags[4];
    NavPolyRef refs[4];
    int count = 0;
    ASSERT_EQ(f.corridor.findCorners(points, flags, refs, &count, 4, *f.query), kNavSucceeded);
    ASSERT_GE(count, 2);
    EXPECT_NE(flags[0], kCornerStart);  // the start itself lies at the position
    const uint8_t noEnd[1] = {0};
    // No corner carries the end flag, so the target is not in sight yet and the distance to it is
    // unknown, which is reported as infinite.
    EXPECT_EQ(f.corridor.remainingDistance(Vector3f(), 1, noEnd, points), INFINITY);
    // Moving the agent along edits the front of the corridor.
    const NavPolyRef goal = f.corridor.lastPoly();
    f.corridor.movePosition(Vector3f(12, 0, 4), *f.query, f.filter);
    EXPECT_TRUE(f.corridor.isPathUsable());
    EXPECT_EQ(f.corridor.position(), Vector3f(12, 0, 4));
    EXPECT_EQ(f.corridor.firstPoly(), f.polyAt(Vector3f(12, 0, 4)));
    EXPECT_EQ(f.corridor.lastPoly(), goal);
}

TEST(PathCorridor, OffMeshEntryCornerIsKeptEvenAtTheAgent) {
    CorridorFixture f;
    const NavPolyRef link = f.mesh->addRuntimeOffMeshLink(Vector3f(2.5f, 0, 9.5f), Vector3f(2.5f, 0, 11.5f), 0, true, 0);
    ASSERT_NE(link, 0u);
    const NavPolyRef ground = f.polyAt(Vector3f(2.5f, 0, 9.5f));
    const NavPolyRef path[3] = {ground, link, f.polyAt(Vector3f(2.5f, 0, 11.5f))};
    // Within 0.01 of the entry, but not so close that the funnel skips it.
    f.corridor.resetCorridor(ground, Vector3f(2.5f, 0, 9.495f));
    f.corridor.setCorridor(Vector3f(2.5f, 0, 14), *f.query, path, 3, false);
    Vector3f points[4];
    uint8_t flags[4];
    NavPolyRef refs[4];
    int count = 0;
    ASSERT_EQ(f.corridor.findCorners(points, flags, refs, &count, 4, *f.query), kNavSucceeded);
    // The corner list stops at the entry: what follows can only be reached by crossing the link.
    ASSERT_EQ(count, 1);
    EXPECT_EQ(flags[0], kCornerOffMeshEntry);
    EXPECT_EQ(refs[0], link);

    Vector3f start, end;
    // Crossing removes everything up to and including the link, so only the landing polygon is
    // left and the position jumps to the link's end. A reference that is not in the path is
    // refused.
    ASSERT_TRUE(f.corridor.moveOverOffMeshLink(link, &start, &end, *f.mesh));
    EXPECT_EQ(f.corridor.firstPoly(), path[2]);
    EXPECT_EQ(f.corridor.pathCount(), 1);
    EXPECT_NEAR(end.z, 11.5f, 1e-4f);
    EXPECT_EQ(f.corridor.position(), end);
    EXPECT_FALSE(f.corridor.moveOverOffMeshLink(12345, &start, &end, *f.mesh));
}

TEST(PathCorridor, StaleAfterLinkChangesAndTopologyNeedsThreePolygons) {
    CorridorFixture f;
    f.corridor.resetCorridor(f.polyAt(Vector3f(1, 0, 1)), Vector3f(1, 0, 1));
    EXPECT_FALSE(f.corridor.isStale());
    // The corridor holds a single polygon after the reset, so there is nothing to replan.
    EXPECT_FALSE(f.corridor.optimizeTopology(*f.query, f.filter));
    const NavPolyRef link = f.mesh->addRuntimeOffMeshLink(Vector3f(1, 0, 1), Vector3f(3, 0, 1), 0, true, 0);
    EXPECT_TRUE(f.corridor.isStale());
    // Accepts the mesh as it is now without changing the path, so only later link changes count as
    // news.
    f.corridor.stampNow();
    EXPECT_FALSE(f.corridor.isStale());
    f.mesh->setOffMeshLinkCost(link, 4.0f);
    EXPECT_TRUE(f.corridor.isStale());

    f.planTo(Vector3f(2.5f, 0, 2.5f), Vector3f(2.5f, 0, 17.5f));
    ASSERT_GE(f.corridor.pathCount(), 3);
    EXPECT_TRUE(f.corridor.optimizeTopology(*f.query, f.filter));
    EXPECT_EQ(f.corridor.firstPoly(), f.polyAt(Vector3f(2.5f, 0, 2.5f)));
}

TEST(PathCorridor, MovedTargetAndVisibilityShortcut) {
    CorridorFixture f;
    f.planTo(Vector3f(2.5f, 0, 2.5f), Vector3f(17.5f, 0, 2.5f));
    f.corridor.moveTarget(Vector3f(17.5f, 0, 7.5f), *f.query, f.filter);
    EXPECT_EQ(f.corridor.target(), Vector3f(17.5f, 0, 7.5f));
    EXPECT_EQ(f.corridor.lastPoly(), f.polyAt(Vector3f(17.5f, 0, 7.5f)));
    // A path that wanders through the upper row straightens to the direct line.
    const NavPolyRef wandering[4] = {f.polyAt(Vector3f(2.5f, 0, 2.5f)), f.polyAt(Vector3f(2.5f, 0, 7.5f)), f.polyAt(Vector3f(7.5f, 0, 7.5f)),
        f.polyAt(Vector3f(7.5f, 0, 2.5f))};
    f.corridor.resetCorridor(wandering[0], Vector3f(2.5f, 0, 2.5f));
    f.corridor.setCorridor(Vector3f(7.5f, 0, 2.5f), *f.query, wandering, 4, false);
    // The cells are 5 units wide, so the straight line from x = 2.5 to 7.5 crosses just the first
    // and last polygon of the detour, and the two in the upper row drop out.
    f.corridor.optimizeVisibility(Vector3f(7.5f, 0, 2.5f), *f.query, f.filter);
    EXPECT_EQ(f.corridor.pathCount(), 2);
    EXPECT_EQ(f.corridor.lastPoly(), wandering[3]);
}

}}  // namespace ::ORVEX_FILE_ID
