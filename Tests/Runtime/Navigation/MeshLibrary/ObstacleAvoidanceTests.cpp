/*
 * Checks the velocity sampler that steers an agent around circles and wall segments. A query is
 * cleared with resetAvoidance, filled with neighbours and walls, and then sampled, which writes
 * the chosen velocity and returns how many candidates were scored.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/Navigation/MeshLibrary/ObstacleAvoidance.h"

namespace { namespace ORVEX_FILE_ID {

TEST(ObstacleAvoidance, WithNothingAroundTheDesiredVelocityIsKept) {
    AvoidanceQuery query;
    query.resetAvoidance();
    Vector3f out;
    // With no obstacles nothing is sampled: the count is 0 and the desired velocity comes back
    // exactly, including its height component.
    EXPECT_EQ(query.sampleVelocity(Vector3f(), 0.5f, 3.0f, Vector3f(1, 0, 0), Vector3f(2, 0.25f, 1), out, AvoidanceParams{}), 0);
    EXPECT_EQ(out, Vector3f(2, 0.25f, 1));
}

TEST(ObstacleAvoidance, DepthZeroGivesTheBiasedDesiredVelocity) {
    AvoidanceQuery query;
    query.resetAvoidance();
    // The circle is far away but needed, since an empty query would return the desired velocity
    // unchanged. At depth 0 the result is the sampling centre, here 0.7 times the desired
    // velocity: 1.4 and 0.7.
    query.addCircle(Vector3f(10, 0, 0), 0.5f, 0.5f, Vector3f(), Vector3f());
    AvoidanceParams params;
    params.depth = 0;
    Vector3f out;
    query.sampleVelocity(Vector3f(), 0.5f, 3.0f, Vector3f(), Vector3f(2, 0, 1), out, params);
    EXPECT_FLOAT_EQ(out.x, 1.4f);
    EXPECT_FLOAT_EQ(out.z, 0.7f);
    EXPECT_EQ(out.y, 0.0f);
}

TEST(ObstacleAvoidance, AnAgentAloneBesideAWallKeepsMoving) {
    AvoidanceQuery query;
    query.resetAvoidance();
    // The wall runs along x one unit from the agent, whose radius is 0.5, so moving parallel to it
    // never brings a collision.
    query.addSegment(Vector3f(-5, 0, 1), Vector3f(5, 0, 1));
    Vector3f out;
    const int scored = query.sampleVelocity(Vector3f(), 0.5f, 2.0f, Vector3f(2, 0, 0), Vector3f(2, 0, 0), out, AvoidanceParams{});
    EXPECT_GT(scored, 0);
    EXPECT_TRUE(std::isfinite(out.x) && std::isfinite(out.z));
    EXPECT_GT(out.x, 1.0f);  // along the wall, not stopped
    EXPECT_LE(out.x * out.x + out.z * out.z, 2.001f * 2.001f);
}

TEST(ObstacleAvoidance, CandidatesStayWithinTheSpeedLimit) {
    AvoidanceQuery query;
    query.resetAvoidance();
    query.addCircle(Vector3f(2, 0, 0.2f), 0.5f, 0.5f, Vector3f(-1, 0, 0), Vector3f(-1, 0, 0));
    Vector3f out;
    // Three levels of one centre and three rings of seven.
    const int scored = query.sampleVelocity(Vector3f(), 0.5f, 1.0f, Vector3f(1, 0, 0), Vector3f(1, 0, 0), out, AvoidanceParams{});
    // One level has 1 + 3 * 7 = 22 candidates, and three levels have 66. A count above 22 shows
    // that the search went on to refine its first result.
    EXPECT_GT(scored, 22);
    EXPECT_LE(scored, 66);
    EXPECT_LE(out.x * out.x + out.z * out.z, 1.001f * 1.001f);
    // Slower than the desired speed: it would meet the neighbour sooner at full speed.
    EXPECT_LT(out.x * out.x + out.z * out.z, 1.0f);
    // An agent that cannot move gets no velocity at all.
    EXPECT_EQ(query.sampleVelocity(Vector3f(), 0.5f, 0.0f, Vector3f(1, 0, 0), Vector3f(1, 0, 0), out, AvoidanceParams{}), 0);
    EXPECT_EQ(out, Vector3f(0, 0, 0));
}

TEST(ObstacleAvoidance, HoldsAtMostEightCirclesAndSegments) {
    AvoidanceQuery query;
    query.resetAvoidance();
    // Ten of each are offered; the last two are dropped without disturbing those already held.
    for (int i = 0; i < 10; ++i) {
        query.addCircle(Vector3f(float(i), 0, 3), 0.5f, 1.0f, Vector3f(), Vector3f());
        query.addSegment(Vector3f(float(i), 0, -3), Vector3f(float(i) + 1, 0, -3));
    }
    EXPECT_EQ(query.circleCount(), 8);
    EXPECT_EQ(query.segmentCount(), 8);
}

}}  // namespace ::ORVEX_FILE_ID
