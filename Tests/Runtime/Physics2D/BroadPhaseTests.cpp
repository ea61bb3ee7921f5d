/*
 * Drives the 2D broad phase at two levels: the box tree alone, for node pool growth, queries and
 * ray casts, and the broad phase over it, for moved proxies and overlapping pairs. Small recorders
 * serve as the callbacks, noting what they are handed and steering the walk by what they return.
 * The expected numbers rest on the tree storing each box fattened by 0.1 per side, so a unit box
 * at 0 spans -0.6 to 0.6.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/Physics2D/Library/p2BroadPhase.h"

namespace { namespace ORVEX_FILE_ID {

p2AABB MakeBox(float x, float y, float half = 0.5f) {
    p2AABB box;
    box.lowerBound.Set(x - half, y - half);
    box.upperBound.Set(x + half, y + half);
    return box;
}

// The user data pointers are never followed: the tests store small integers in them and read them
// back here.
struct PairRecorder {
    std::vector<std::pair<intptr_t, intptr_t>> pairs;
    void AddPair(void* a, void* b) { pairs.emplace_back((intptr_t)a, (intptr_t)b); }
};

// The answer steers the cast: -1 ignores the box and goes on, 0 ends the ray.
struct RayRecorder {
    float answer;
    int visits = 0;
    float RayCastCallback(const p2RayCastInput&, int32_t) {
        ++visits;
        return answer;
    }
};

struct QueryRecorder {
    std::vector<int32_t> ids;
    bool QueryCallback(int32_t id) {
        ids.push_back(id);
        return true;
    }
};

}} // namespace

// A tree of n leaves has n - 1 inner nodes. Eight leaves take 15 of 16 nodes, the ninth needs 17
// and doubles the pool, and 17 leaves need 33, past 32.
TEST(P2AABBTree, NodePoolDoublesWhenFull) {
    using namespace ORVEX_FILE_ID;
    p2AABBTree tree;
    EXPECT_EQ(tree.GetNodeCapacity(), 16);
    for (int i = 0; i < 8; ++i)
        tree.CreateProxy(MakeBox(3.0f * i, 0.0f), nullptr);
    EXPECT_EQ(tree.GetNodeCapacity(), 16);
    tree.CreateProxy(MakeBox(30.0f, 0.0f), nullptr);
    EXPECT_EQ(tree.GetNodeCapacity(), 32);
    for (int i = 9; i < 17; ++i)
        tree.CreateProxy(MakeBox(3.0f * i, 5.0f), nullptr);
    EXPECT_EQ(tree.GetNodeCapacity(), 64);
    EXPECT_EQ(tree.GetNodeCount(), 33);
    EXPECT_LE(tree.GetHeight(), 6); // balanced
}

TEST(P2AABBTree, MovingInsideTheFatBoxKeepsTheLeafAndMovingOutPredictsTheMotion) {
    using namespace ORVEX_FILE_ID;
    p2BroadPhase broadPhase;
    int32_t id = broadPhase.CreateProxy(MakeBox(0.0f, 0.0f), nullptr);
    PairRecorder recorder;
    // Creating the proxy buffers it as moved; this empties the buffer, so the counts below come
    // from MoveProxy alone.
    broadPhase.UpdatePairs(&recorder);
    EXPECT_EQ(broadPhase.GetMoveCount(), 0);

    broadPhase.MoveProxy(id, MakeBox(0.05f, 0.0f), p2Vec2(0.05f, 0.0f));
    EXPECT_EQ(broadPhase.GetMoveCount(), 0);

    // The box now spans 0.5 to 1.5 and leaves the fat box. The new one is 0.4 to 1.6, stretched by
    // twice the displacement on the leading side only: 1.6 + 2 = 3.6.
    broadPhase.MoveProxy(id, MakeBox(1.0f, 0.0f), p2Vec2(1.0f, 0.0f));
    EXPECT_EQ(broadPhase.GetMoveCount(), 1);
    const p2AABB& fat = broadPhase.GetFatAABB(id);
    EXPECT_NEAR(fat.lowerBound.x, 0.4f, 1e-6f);
    EXPECT_NEAR(fat.upperBound.x, 1.6f + 2.0f, 1e-6f);
    EXPECT_NEAR(fat.lowerBound.y, -0.6f, 1e-6f);
    EXPECT_NEAR(fat.upperBound.y, 0.6f, 1e-6f);
}

TEST(P2BroadPhase, PairsAreReportedOnceInAscendingOrderAndDestroyedProxiesAreSkipped) {
    using namespace ORVEX_FILE_ID;
    p2BroadPhase broadPhase;
    int32_t a = broadPhase.CreateProxy(MakeBox(0.0f, 0.0f), (void*)1);
    int32_t b = broadPhase.CreateProxy(MakeBox(0.5f, 0.0f), (void*)2);
    broadPhase.TouchProxy(b); // buffered twice
    int32_t c = broadPhase.CreateProxy(MakeBox(0.2f, 0.3f), (void*)3);
    // The third box overlaps both others, so its pairs would show if destroying it left it in the
    // move buffer.
    broadPhase.DestroyProxy(c);
    broadPhase.CreateProxy(MakeBox(50.0f, 0.0f), (void*)4);

    PairRecorder recorder;
    broadPhase.UpdatePairs(&recorder);
    ASSERT_EQ(recorder.pairs.size(), 1u);
    EXPECT_LT(a, b);
    EXPECT_EQ(recorder.pairs[0].first, 1);
    EXPECT_EQ(recorder.pairs[0].second, 2);
}

TEST(P2AABBTree, QueriesAndRayCastsFollowTheirCallbacks) {
    using namespace ORVEX_FILE_ID;
    p2AABBTree tree;
    for (int i = 0; i < 10; ++i)
        tree.CreateProxy(MakeBox(2.0f * i, 0.0f), nullptr);

    QueryRecorder query;
    // Touching a fat box counts: leaf 0's fat box ends at x = 0.6.
    p2AABB touching;
    // The next leaf's fat box starts at 1.4, well past 0.7, so only leaf 0 can answer.
    touching.lowerBound.Set(0.6f, -1.0f);
    touching.upperBound.Set(0.7f, 1.0f);
    tree.Query(&query, touching);
    EXPECT_EQ(query.ids.size(), 1u);

    // Runs through all ten boxes, whose centres lie from 0 to 18.
    p2RayCastInput input = {p2Vec2(-5.0f, 0.0f), p2Vec2(25.0f, 0.0f), 1.0f};
    RayRecorder ignoreAll{-1.0f};
    tree.RayCast(&ignoreAll, input);
    EXPECT_EQ(ignoreAll.visits, 10);
    RayRecorder stop{0.0f};
    tree.RayCast(&stop, input);
    EXPECT_EQ(stop.visits, 1);
}
