#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "Tests/Runtime/Navigation/MeshLibrary/NavTestMeshes.h"

using namespace NavTestMeshes;

namespace { namespace ORVEX_FILE_ID {

const Vector3f kStart(2.5f, 0, 2.5f);
const Vector3f kGoal(2.5f, 0, 17.5f);

struct SearchResult {
    NavStatus status = 0;
    std::vector<NavPolyRef> path;
};

// From the polygon under `from` to the one under `to`, aiming at `endPoint`.
SearchResult search(MeshFixture& f, const Vector3f& from, const Vector3f& to, const Vector3f& endPoint, const NavQueryFilter& filter,
                    int maxPath = 64) {
    SearchResult result;
    const NavPolyRef start = f.polyAt(from), end = f.polyAt(to);
    NavStatus status = f.query->beginPathSearch(start, end, from, endPoint, &filter);
    while (NavStatusInProgress(status)) status = f.query->stepPathSearch(3, nullptr);
    result.path.resize(size_t(maxPath));
    int count = 0;
    result.status = f.query->endPathSearch(result.path.data(), &count, maxPath);
    result.path.resize(size_t(count));
    return result;
}

SearchResult search(MeshFixture& f, const Vector3f& from, const Vector3f& to, const NavQueryFilter& filter, int maxPath = 64) {
    return search(f, from, to, to, filter, maxPath);
}

// The corners from kStart to kGoal along a path: they start flagged 1 and end flagged 2.
struct StraightPath {
    Vector3f points[16];
    uint8_t flags[16];
    NavPolyRef refs[16];
    int count = 0;
};

StraightPath straightPath(MeshFixture& f, const std::vector<NavPolyRef>& path) {
    StraightPath out;
    EXPECT_EQ(f.query->findStraightPath(kStart, kGoal, path.data(), int(path.size()), out.points, out.flags, out.refs, &out.count, 16), kNavSucceeded);
    if (out.count > 0) {
        EXPECT_EQ(out.flags[0], 1);
        EXPECT_EQ(out.flags[out.count - 1], 2);
    }
    return out;
}

bool visitsSlot(const MeshFixture& f, const std::vector<NavPolyRef>& path, uint32_t slot) {
    return std::any_of(path.begin(), path.end(), [&](NavPolyRef r) { return f.mesh->decodeSlot(r) == slot; });
}

// Tile 3 (cell 1, 1) holds the gap: area 2 there lets a filter close it.
NavAuthoredTileSet closableGapLayout() {
    NavAuthoredTileSet set = wallGapLayout();
    for (NavAuthoredPolygon& poly : set.tiles[3].polygons) poly.area = 2;
    return set;
}

TEST(NavPathSearch, PathGoesThroughTheGapInTheWall) {
    MeshFixture f(wallGapLayout());
    ASSERT_EQ(f.status, kNavSucceeded);
    const SearchResult r = search(f, kStart, kGoal, f.filter);
    EXPECT_EQ(r.status, kNavSucceeded);
    ASSERT_GE(r.path.size(), 4u);
    EXPECT_EQ(r.path.front(), f.polyAt(kStart));
    EXPECT_EQ(r.path.back(), f.polyAt(kGoal));
    EXPECT_TRUE(visitsSlot(f, r.path, 1));
    EXPECT_TRUE(visitsSlot(f, r.path, 3));

    const StraightPath corners = straightPath(f, r.path);
    ASSERT_GE(corners.count, 3);
    const Vector3f* points = corners.points;
    const int count = corners.count;
    // The corners pass the gap's near end at (10, 10).
    bool cornerAtGap = false;
    for (int i = 1; i + 1 < count; ++i) cornerAtGap |= std::fabs(points[i].x - 10.0f) < 0.01f && std::fabs(points[i].z - 10.0f) < 0.6f;
    EXPECT_TRUE(cornerAtGap);
}

TEST(NavPathSearch, UnreachableGoalGivesPartialPathToTheClosestPolygon) {
    MeshFixture f(closableGapLayout());
    NavQueryFilter closed = f.filter;
    closed.includeMask &= ~(1u << 2);
    const SearchResult r = search(f, kStart, kGoal, closed);
    EXPECT_EQ(r.status, kNavSucceeded | kNavPartialPath);
    ASSERT_FALSE(r.path.empty());
    EXPECT_EQ(r.path.back(), f.polyAt(Vector3f(2.5f, 0, 7.5f)));
}

TEST(NavPathSearch, ShortResultBuffersAndTrivialSearches) {
    MeshFixture f(wallGapLayout());
    const SearchResult one = search(f, kStart, kGoal, f.filter, 1);
    EXPECT_EQ(one.status, kNavSucceeded | kNavResultTruncated);
    EXPECT_EQ(one.path.size(), 1u);
    const NavPolyRef start = f.polyAt(kStart);
    EXPECT_EQ(f.query->beginPathSearch(start, start, kStart, Vector3f(3, 0, 3), &f.filter), kNavSucceeded);
    NavPolyRef path[4];
    int count = 0;
    EXPECT_EQ(f.query->endPathSearch(path, &count, 4), kNavSucceeded);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(f.query->beginPathSearch(0, start, kStart, kStart, &f.filter), kNavFailed | kNavBadParameter);
    EXPECT_EQ(f.query->endPathSearch(path, &count, 4), kNavFailed);
}

TEST(NavPathSearch, NodePoolExhaustionIsReported) {
    NavAuthoredTileSet set;
    set.tiles.push_back(gridTile(set, 0, 0, 8));
    MeshFixture f(set, 8);
    const SearchResult r = search(f, Vector3f(0.5f, 0, 0.5f), Vector3f(9.5f, 0, 9.5f), f.filter);
    EXPECT_TRUE(NavStatusHas(r.status, kNavNodesExhausted));
    EXPECT_TRUE(NavStatusHas(r.status, kNavPartialPath));
}

TEST(NavPathSearch, OneWayRuntimeLinkIsEnteredFromItsStartOnly) {
    MeshFixture f(closableGapLayout());
    NavQueryFilter closed = f.filter;
    closed.includeMask &= ~(1u << 2);
    const NavPolyRef link = f.mesh->addRuntimeOffMeshLink(Vector3f(2.5f, 0, 9.5f), Vector3f(2.5f, 0, 11.5f), 42, false, 0);
    ASSERT_NE(link, 0u);
    EXPECT_TRUE(f.mesh->isRuntimeLinkRef(link));

    const SearchResult there = search(f, kStart, kGoal, closed);
    EXPECT_EQ(there.status, kNavSucceeded);
    EXPECT_NE(std::find(there.path.begin(), there.path.end(), link), there.path.end());
    const SearchResult back = search(f, kGoal, kStart, closed);
    EXPECT_EQ(back.status, kNavSucceeded | kNavPartialPath);
    EXPECT_EQ(std::find(back.path.begin(), back.path.end(), link), back.path.end());

    const StraightPath corners = straightPath(f, there.path);
    ASSERT_GE(corners.count, 3);
    const Vector3f* points = corners.points;
    const uint8_t* flags = corners.flags;
    const NavPolyRef* refs = corners.refs;
    const int count = corners.count;
    int entries = 0;
    for (int i = 0; i < count; ++i)
        if (flags[i] == 4) {
            ++entries;
            EXPECT_EQ(refs[i], link);
            EXPECT_NEAR(points[i].z, 9.5f, 1e-4f);
        }
    EXPECT_EQ(entries, 1);
    Vector3f start, end;
    EXPECT_EQ(f.mesh->offMeshLinkEndpoints(f.polyAt(Vector3f(2.5f, 0, 9.5f)), link, &start, &end), kNavSucceeded);
    EXPECT_NEAR(end.z, 11.5f, 1e-4f);
    uint32_t value = 0;
    EXPECT_EQ(f.mesh->offMeshLinkUserValue(link, &value), kNavSucceeded);
    EXPECT_EQ(value, 42u);
}

TEST(NavPathSearch, RuntimeLinksComeAndGo) {
    MeshFixture f(wallGapLayout());
    const uint32_t before = f.mesh->modificationCount();
    // Ends beyond the layout or too far above the ground are refused, and nothing is allocated.
    EXPECT_EQ(f.mesh->addRuntimeOffMeshLink(Vector3f(2.5f, 0, 2.5f), Vector3f(-3, 0, 2.5f), 0, true, 0), 0u);
    EXPECT_EQ(f.mesh->addRuntimeOffMeshLink(Vector3f(2.5f, 0.6f, 2.5f), Vector3f(4, 0, 2.5f), 0, true, 0), 0u);
    EXPECT_EQ(f.mesh->runtimeLinksOfSlot(0).recordCapacity, 0);
    EXPECT_EQ(f.mesh->modificationCount(), before);

    const NavTile* tile = f.mesh->tileBySlot(0);
    NavPolyRef refs[5];
    const int capacities[5] = {4, 4, 4, 4, 8};
    for (int i = 0; i < 5; ++i) {
        refs[i] = f.mesh->addRuntimeOffMeshLink(Vector3f(1 + i, 0, 1), Vector3f(1 + i, 0, 7), 0, true, 0);
        ASSERT_NE(refs[i], 0u);
        EXPECT_EQ(f.mesh->runtimeLinksOfSlot(0).recordCapacity, capacities[i]);
    }
    EXPECT_EQ(f.mesh->decodePoly(refs[0]), uint32_t(tile->header->polyCount));
    EXPECT_EQ(f.mesh->modificationCount(), before + 5);

    const NavPolyRef landing = f.polyAt(Vector3f(1, 0, 1));
    auto linksInto = [&](NavPolyRef poly, NavPolyRef target) {
        int n = 0;
        for (const PolygonLink* l = f.mesh->firstRuntimeLink(tile, poly); l != nullptr; l = f.mesh->nextRuntimeLink(tile, l)) n += l->target == target;
        return n;
    };
    EXPECT_EQ(linksInto(landing, refs[0]), 1);
    f.mesh->removeRuntimeOffMeshLink(refs[0]);
    EXPECT_EQ(linksInto(landing, refs[0]), 0);
    EXPECT_EQ(f.mesh->runtimeOffMeshLink(refs[0]), nullptr);
    EXPECT_EQ(f.mesh->modificationCount(), before + 6);

    EXPECT_EQ(f.mesh->setOffMeshLinkCost(refs[1], -5.0f), kNavSucceeded);
    EXPECT_FLOAT_EQ(f.mesh->runtimeOffMeshLink(refs[1])->costOverride, -1.0f);
    EXPECT_EQ(f.mesh->setOffMeshLinkCost(refs[0], 2.0f), kNavFailed);
    f.mesh->clearRuntimeLinks();
    EXPECT_EQ(f.mesh->runtimeOffMeshLink(refs[1]), nullptr);
}

TEST(NavPathSearch, BakedOffMeshLinkSettersAndEndpoints) {
    NavAuthoredTileSet set;
    NavAuthoredTile tile = gridTile(set, 0, 0, 2);
    NavAuthoredOffMeshLink link;
    link.start = Vector3f(2.5f, 0, 2.5f);
    link.end = Vector3f(7.5f, 0, 7.5f);
    link.userValue = 9;
    tile.offMeshLinks.push_back(link);
    set.tiles.push_back(tile);
    MeshFixture f(set);
    const NavPolyRef ref = f.mesh->tileOffMeshLinkRef(0, 0);
    ASSERT_NE(ref, 0u);
    EXPECT_EQ(f.mesh->tileOffMeshLinkIndex(ref), 0);
    uint32_t value = 0;
    EXPECT_EQ(f.mesh->offMeshLinkUserValue(ref, &value), kNavSucceeded);
    EXPECT_EQ(value, 9u);
    Vector3f a, b;
    ASSERT_EQ(f.mesh->offMeshLinkEndpoints(f.polyAt(Vector3f(7.5f, 0, 7.5f)), ref, &a, &b), kNavSucceeded);
    EXPECT_NEAR(a.x, 7.5f, 1e-5f);  // travelled from the end
    const uint32_t before = f.mesh->modificationCount();
    EXPECT_EQ(f.mesh->setOffMeshLinkActive(ref, false), kNavSucceeded);
    EXPECT_FALSE(f.query->passFilter(ref, f.filter));
    EXPECT_EQ(f.mesh->setOffMeshLinkActive(ref, true), kNavSucceeded);
    EXPECT_TRUE(f.query->passFilter(ref, f.filter));
    EXPECT_EQ(f.mesh->modificationCount(), before + 2);
    EXPECT_EQ(f.mesh->setOffMeshLinkActive(f.polyAt(Vector3f(1, 0, 1)), true), kNavFailed);
}

// A tile's area byte reaches 63, past the 32 layers: switching such a link off and on again gives it the
// flags it was baked with, as its cost takes the layer of its low five bits, instead of shifting a bit
// out of the word.
TEST(NavPathSearch, ReactivatingABakedLinkOfAnAreaPastTheLayersRestoresItsBakedFlags) {
    NavAuthoredTileSet set;
    NavAuthoredTile tile = gridTile(set, 0, 0, 2);
    NavAuthoredOffMeshLink link;
    link.start = Vector3f(2.5f, 0, 2.5f);
    link.end = Vector3f(7.5f, 0, 7.5f);
    link.area = 8;
    tile.offMeshLinks.push_back(link);
    set.tiles.push_back(tile);
    MeshFixture f(set);
    const NavPolyRef ref = f.mesh->tileOffMeshLinkRef(0, 0);
    ASSERT_NE(ref, 0u);
    const NavTile* owner = nullptr;
    const NavMeshPolygon* poly = nullptr;
    ASSERT_EQ(f.mesh->resolveRef(ref, &owner, &poly), kNavSucceeded);
    // The writer keeps areas below 32; a tile from elsewhere stores 40 beside the flags of layer 8.
    const_cast<NavMeshPolygon*>(poly)->setAreaAndType(40, kNavPolyOffMesh);
    const uint32_t baked = poly->flags;
    ASSERT_EQ(baked, 1u << 8);
    ASSERT_EQ(f.mesh->setOffMeshLinkActive(ref, false), kNavSucceeded);
    EXPECT_EQ(poly->flags, 0u);
    ASSERT_EQ(f.mesh->setOffMeshLinkActive(ref, true), kNavSucceeded);
    EXPECT_EQ(poly->flags, baked);
    NavQueryFilter layerEightOnly = f.filter;
    layerEightOnly.includeMask = 1u << 8;
    EXPECT_TRUE(f.query->passFilter(ref, layerEightOnly));
}

// A tile's stored link cost below 0 (other than "none") or of no number is no cost of its own:
// taken as it stood, each round through the link and back cost less than the last, and a search
// for a goal it cannot reach never ran out of polygons to open again.
TEST(NavPathSearch, StoredLinkCostsBelowZeroOrNoNumberFallBackToTheLayerCost) {
    for (const float stored : {-5.0f, -0.5f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(stored);
        NavAuthoredTileSet set;
        NavAuthoredTile tile = gridTile(set, 0, 0, 2);
        NavAuthoredOffMeshLink link;
        link.start = Vector3f(2.5f, 0, 2.5f);
        link.end = Vector3f(7.5f, 0, 7.5f);
        link.costOverride = stored;
        tile.offMeshLinks.push_back(link);
        set.tiles.push_back(tile);
        set.tiles.push_back(gridTile(set, 2, 0, 2));  // not joined to the first
        MeshFixture f(set);
        const NavPolyRef ref = f.mesh->tileOffMeshLinkRef(0, 0);
        ASSERT_NE(ref, 0u);
        EXPECT_FLOAT_EQ(f.query->costFactor(ref, f.filter), 1.0f);

        const Vector3f from(2.5f, 0, 7.5f), to(22.5f, 0, 2.5f);
        NavStatus status = f.query->beginPathSearch(f.polyAt(from), f.polyAt(to), from, to, &f.filter);
        ASSERT_TRUE(NavStatusInProgress(status));
        // The four squares and the link: a search that ends opens each a few times at most.
        status = f.query->stepPathSearch(10000, nullptr);
        EXPECT_FALSE(NavStatusInProgress(status));
        NavPolyRef path[16];
        int count = 0;
        EXPECT_EQ(f.query->endPathSearch(path, &count, 16), kNavSucceeded | kNavPartialPath);
        EXPECT_GE(count, 1);
    }
}

// Totals of no number come from an infinite layer cost times a step of no length (a start on a
// portal) or from an end point of no number; nodes reached again must keep their parents, or the
// parent chain closes a loop and the path repeats polygons up to the buffer's end.
TEST(NavPathSearch, CostsOfNoNumberLeaveAPathWithoutLoops) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        float cost;
        Vector3f from, endPoint;
    };
    const Case cases[] = {
        {"infinite cost, start on a portal", inf, Vector3f(2.5f, 0, 5), Vector3f(17.5f, 0, 17.5f)},
        {"cost of no number", nan, kStart, Vector3f(17.5f, 0, 17.5f)},
        {"end point of no number", 1.0f, kStart, Vector3f(nan, 0, nan)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshFixture f(wallGapLayout());
        NavQueryFilter filter = f.filter;
        for (float& cost : filter.areaCost) cost = c.cost;
        const SearchResult result = search(f, c.from, Vector3f(17.5f, 0, 17.5f), c.endPoint, filter);
        ASSERT_TRUE(NavStatusSucceeded(result.status));
        EXPECT_EQ(result.status & kNavResultTruncated, 0u);
        ASSERT_FALSE(result.path.empty());
        EXPECT_EQ(result.path.front(), f.polyAt(c.from));
        std::vector<NavPolyRef> sorted = result.path;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    }
}

}}  // namespace ::ORVEX_FILE_ID
