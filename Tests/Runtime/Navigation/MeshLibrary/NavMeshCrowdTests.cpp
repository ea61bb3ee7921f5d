/*
 * Drives a small crowd over test meshes and checks where its agents end up and which state they
 * are in. A fixture joins mesh, scheduler and crowd; tests add agents, request a target and then
 * advance the crowd, mostly in steps of 0.1 s, since requests are worked off during updates. Where
 * the number of steps is not known beforehand, a bounded loop waits, and a check after it reports
 * a wait that ran out. Two helpers build on the fixture: one closes the wall gap and adds a link
 * over the wall, the other walks a block of 150 agents.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Runtime/Core/Platform/JobScheduler.h"
#include "Runtime/Navigation/MeshLibrary/NavGeometry.h"
#include "Runtime/Navigation/MeshLibrary/NavMeshCrowd.h"
#include "Tests/Runtime/Navigation/MeshLibrary/NavTestMeshes.h"

using namespace NavTestMeshes;

namespace { namespace ORVEX_FILE_ID {

NavAuthoredTileSet openLayout() {
    NavAuthoredTileSet set;
    // The x loop is the inner one, so the tile of cell (x, y) sits at index y * 2 + x.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) set.tiles.push_back(gridTile(set, x, y, 4));
    return set;
}

// The mask has every bit set, so no area is closed to a walker until a test clears a bit; clearing
// bit 2 keeps it off polygons of area 2.
CrowdAgentParams walker(uint8_t flags = kCrowdAvoidOthers | kCrowdTraverseOffMesh | kCrowdBrake) {
    return CrowdAgentParams{0.35f, 2.0f, 8.0f, 3.5f, 50, flags, 0, 0xFFFFFFFFu};
}

// Member order matters here. The base sets up the mesh first, and the scheduler is declared before
// the crowd, so the crowd, which is handed a pointer to the scheduler, is destroyed before it.
struct CrowdFixture : MeshFixture {
    explicit CrowdFixture(const NavAuthoredTileSet& set, int workers = 0, int iterations = 100) : MeshFixture(set), scheduler(workers, 8, 0) {
        EXPECT_TRUE(crowd.initCrowd(4, iterations));
        EXPECT_TRUE(crowd.setCrowdMesh(mesh, 1.0f));
        crowd.setJobScheduler(&scheduler);
    }
    // Returns the slot the crowd chose. A refused position marks the test as failed but does not
    // stop it, and the index may then still be -1.
    int add(const Vector3f& p, const CrowdAgentParams& params = walker()) {
        int index = -1;
        EXPECT_TRUE(crowd.addAgent(index, p, params));
        return index;
    }
    // The polygon is looked up anew at each call, so the reference fits the mesh as it stands at
    // that moment.
    void moveTo(int index, const Vector3f& target) { EXPECT_TRUE(crowd.requestMoveTarget(index, polyAt(target), target)); }
    void run(int updates, float dt = 0.1f) {
        for (int i = 0; i < updates; ++i) crowd.updateCrowd(dt, nullptr);
    }
    JobScheduler scheduler;
    NavMeshCrowd crowd;
};

TEST(NavMeshCrowd, JobCountsAndSlices) {
    struct Case { int workers, agents, jobs; };
    // The values fit one job per 50 agents, capped at 8 per worker and 16 in all, and never below
    // one. So 120 agents give 2 jobs, 800 on a single worker stop at 8, and without workers it is
    // one job whatever the count.
    const Case cases[] = {{4, 49, 1}, {1, 800, 8}, {4, 1000, 16}, {0, 1000, 1}, {2, 120, 2}, {64, 5000, 16}};
    for (const Case& c : cases) EXPECT_EQ(crowdJobCount(c.workers, c.agents), c.jobs) << c.workers << " " << c.agents;
    EXPECT_EQ(crowdSliceCount(10, 3, 0), 3);
    EXPECT_EQ(crowdSliceCount(10, 3, 1), 3);
    // Ten agents over three jobs leave a remainder of one, which goes to the last slice: 3 + 3 +
    // 4. The slices must add up to the total, or agents would be skipped.
    EXPECT_EQ(crowdSliceCount(10, 3, 2), 4);
}

TEST(NavMeshCrowd, GrowsItsAgentSlotsByDoubling) {
    CrowdFixture f(openLayout());
    EXPECT_EQ(f.crowd.agentCapacity(), 4);
    // The crowd starts with four slots, so the fifth agent forces the step to eight.
    for (int i = 0; i < 5; ++i) f.add(Vector3f(2.0f + float(i), 0, 2));
    EXPECT_EQ(f.crowd.agentCapacity(), 8);
    int index = -1;
    EXPECT_FALSE(f.crowd.addAgent(index, Vector3f(50, 0, 50), walker()));
    EXPECT_EQ(index, -1);
    int removed = 2;
    // The index goes in by reference and comes back as -1, so the caller cannot keep using a slot
    // that may soon belong to another agent.
    f.crowd.removeAgent(removed);
    EXPECT_EQ(removed, -1);
    EXPECT_EQ(f.add(Vector3f(3, 0, 3)), 2);  // the freed slot is taken again
}

// Keeps starts and stops in separate lists, so a test can compare the two orders.
class CountingProfiler : public NavBuildContext {
public:
    void startTimer(int label) override { started.push_back(label); }
    void stopTimer(int label) override { stopped.push_back(label); }
    std::vector<int> started, stopped;
};

TEST(NavMeshCrowd, AnAgentWalksThroughTheGapAndStopsOnItsTarget) {
    CrowdFixture f(wallGapLayout());
    const Vector3f target(2.5f, 0, 17.5f);
    const int a = f.add(Vector3f(2.5f, 0, 2.5f));
    f.moveTo(a, target);
    EXPECT_EQ(f.crowd.agent(a)->state, kAgentWalking);
    CountingProfiler profiler;
    f.crowd.updateCrowd(0.1f, &profiler);
    EXPECT_EQ(profiler.started, (std::vector<int>{6, 4}));
    // The same order in both lists means 4 is not nested inside 6; nested timers would stop 4
    // first.
    EXPECT_EQ(profiler.stopped, (std::vector<int>{6, 4}));
    bool passedTheGap = false;
    for (int i = 0; i < 200; ++i) {
        f.run(1);
        // Start and target share x = 2.5, so an x above 10 shows the detour through the gap. It
        // has to be noted during the walk, as the final position no longer tells.
        passedTheGap |= f.crowd.agent(a)->position.x > 10.0f;
    }
    const CrowdAgent& agent = *f.crowd.agent(a);
    EXPECT_TRUE(passedTheGap);
    // Exact equality is intended: the agent is placed on the target in its last step instead of
    // creeping up to it and leaving a remainder.
    EXPECT_EQ(agent.position.x, target.x);
    EXPECT_EQ(agent.position.z, target.z);
    EXPECT_EQ(agent.velocity, Vector3f(0, 0, 0));
    EXPECT_EQ(f.crowd.moveRequestCount(), 0);
    EXPECT_LT(f.crowd.remainingDistance(a), 0.01f);
}

TEST(NavMeshCrowd, AnAgentCrossesARuntimeOffMeshLink) {
    NavAuthoredTileSet set = wallGapLayout();
    for (NavAuthoredPolygon& poly : set.tiles[3].polygons) poly.area = 2;  // close the gap for this agent
    CrowdFixture f(set);
    // A reference of 0 would mean that the link was refused. With the gap closed, this link is the
    // way across the wall.
    ASSERT_NE(f.mesh->addRuntimeOffMeshLink(Vector3f(2.5f, 0, 9.5f), Vector3f(2.5f, 0, 11.5f), 0, true, 0), 0u);
    CrowdAgentParams params = walker();
    params.walkableMask = ~(1u << 2);
    const int a = f.add(Vector3f(2.5f, 0, 2.5f), params);
    const Vector3f target(2.5f, 0, 17.5f);
    f.moveTo(a, target);
    bool traversed = false;
    for (int i = 0; i < 200; ++i) {
        f.run(1);
        // walker() sets kCrowdTraverseOffMesh by default, so the crossing ends by itself, without
        // a call to completeOffMeshLink. The state is noted after each update because it has
        // passed by the end.
        traversed |= f.crowd.agent(a)->state == kAgentOnOffMeshLink;
        if (f.crowd.agent(a)->state == kAgentOnOffMeshLink) {
            EXPECT_TRUE(f.crowd.isOffMeshLinkInUse(f.crowd.offMeshRecord(a)->link));
        }
    }
    EXPECT_TRUE(traversed);
    EXPECT_EQ(f.crowd.agent(a)->state, kAgentWalking);
    EXPECT_LT(distance2D(f.crowd.agent(a)->position, target), 0.01f);
}

// The wall-gap layout with its gap closed to agents of mask ~4 and a two-way link over the wall.
struct LinkFixture : CrowdFixture {
    // Static because it runs as an argument of the base constructor, before the object's own
    // members exist.
    static NavAuthoredTileSet closedGap() {
        NavAuthoredTileSet set = wallGapLayout();
        for (NavAuthoredPolygon& poly : set.tiles[3].polygons) poly.area = 2;
        return set;
    }
    LinkFixture() : CrowdFixture(closedGap()) {
        link = mesh->addRuntimeOffMeshLink(Vector3f(2.5f, 0, 9.5f), Vector3f(2.5f, 0, 11.5f), 0, true, 0);
        EXPECT_NE(link, 0u);
    }
    // The flags are left to the caller, since they decide whether an agent finishes a link by
    // itself; the mask always shuts the gap.
    int addWalker(const Vector3f& p, uint8_t flags) {
        CrowdAgentParams params = walker(flags);
        params.walkableMask = ~(1u << 2);
        return add(p, params);
    }
    NavPolyRef link = 0;
};

TEST(NavMeshCrowd, ARequestDuringALinkKeepsTheTraversal) {
    LinkFixture f;
    const int a = f.addWalker(Vector3f(2.5f, 0, 2.5f), kCrowdAvoidOthers | kCrowdBrake);
    const int b = f.addWalker(Vector3f(4.0f, 0, 6.0f), kCrowdAvoidOthers | kCrowdBrake);
    f.moveTo(a, Vector3f(2.5f, 0, 17.5f));
    // The limit keeps the test from hanging if the agent never gets onto the link; the assertion
    // below then reports it.
    for (int i = 0; i < 100 && f.crowd.agent(a)->state != kAgentOnOffMeshLink; ++i) f.run(1);
    ASSERT_EQ(f.crowd.agent(a)->state, kAgentOnOffMeshLink);
    // Without automatic traversal the agent stays on the link until told it is across.
    f.run(20);
    EXPECT_EQ(f.crowd.agent(a)->state, kAgentOnOffMeshLink);
    EXPECT_TRUE(f.crowd.requestMoveTarget(a, f.polyAt(Vector3f(4, 0, 17.5f)), Vector3f(4, 0, 17.5f)));
    EXPECT_EQ(f.crowd.agent(a)->state, kAgentOnOffMeshLink);
    // The distance reads as infinite on the link, so a caller that compares it with a small limit
    // does not take the agent for arrived.
    EXPECT_EQ(f.crowd.remainingDistance(a), INFINITY);

    // A second agent reaching the link in use waits before it.
    f.moveTo(b, Vector3f(2.5f, 0, 17.5f));
    for (int i = 0; i < 100 && f.crowd.agent(b)->state != kAgentWaitingForOffMeshLink; ++i) f.run(1);
    ASSERT_EQ(f.crowd.agent(b)->state, kAgentWaitingForOffMeshLink);
    f.run(5);
    EXPECT_EQ(f.crowd.agent(b)->state, kAgentWaitingForOffMeshLink);
    EXPECT_EQ(f.crowd.agent(b)->desiredSpeed, 0.0f);

    // This one call moves the agent to the far end at z = 11.5, sets it walking and frees the
    // link, all before the next update. The waiting agent gets on only in the updates that follow.
    f.crowd.completeOffMeshLink(a);
    EXPECT_EQ(f.crowd.agent(a)->state, kAgentWalking);
    EXPECT_NEAR(f.crowd.agent(a)->position.z, 11.5f, 1e-4f);
    EXPECT_FALSE(f.crowd.isOffMeshLinkInUse(f.link));
    for (int i = 0; i < 50 && f.crowd.agent(b)->state != kAgentOnOffMeshLink; ++i) f.run(1);
    EXPECT_EQ(f.crowd.agent(b)->state, kAgentOnOffMeshLink);
}

// A link whose ends stand one above the other has no 2-D length: an agent on it that does not
// move stays at its start, where the share of the length it covered was no number.
TEST(NavMeshCrowd, AStillAgentOnALinkOfNoLengthStaysAtItsStart) {
    LinkFixture f;
    const int a = f.addWalker(Vector3f(2.5f, 0, 2.5f), kCrowdAvoidOthers | kCrowdTraverseOffMesh | kCrowdBrake);
    f.moveTo(a, Vector3f(2.5f, 0, 17.5f));
    for (int i = 0; i < 100 && f.crowd.agent(a)->state != kAgentOnOffMeshLink; ++i) f.run(1);
    ASSERT_EQ(f.crowd.agent(a)->state, kAgentOnOffMeshLink);
    // A reference into the crowd's own record, so the values written here are what the next
    // updates work with.
    OffMeshTraversal& record = *f.crowd.offMeshRecord(a);
    record.start = Vector3f(2.5f, 0, 9.5f);
    record.end = Vector3f(2.5f, 3, 9.5f);
    record.length = 0.0f;
    record.elapsed = 0.0f;
    // A copy: changing it has no effect until it is handed back through updateAgentParams.
    CrowdAgentParams still = f.crowd.agent(a)->params;
    still.maxSpeed = 0.0f;
    f.crowd.updateAgentParams(a, still);
    f.run(3);
    const CrowdAgent& agent = *f.crowd.agent(a);
    EXPECT_EQ(agent.state, kAgentOnOffMeshLink);
    // Exact comparison also catches a position of no number, since such a value equals nothing,
    // not even itself.
    EXPECT_EQ(agent.position, record.start);
    EXPECT_EQ(agent.velocity, Vector3f());
}

TEST(NavMeshCrowd, BrakingSlowsTowardTheEnd) {
    CrowdFixture f(openLayout());
    CrowdAgentParams params = walker(kCrowdBrake);
    params.radius = 0.5f;
    params.maxSpeed = 2.0f;
    const int a = f.add(Vector3f(5, 0, 5), params);
    // An update of zero seconds goes through the crowd once without letting time pass, before the
    // agent's state is written by hand.
    f.run(1, 0.0f);
    CrowdAgent& agent = *f.crowd.agent(a);
    agent.state = kAgentWalking;
    agent.cornerCount = 1;
    agent.cornerPoints[0] = agent.position + Vector3f(0.3f, 0, 0);
    agent.cornerFlags[0] = kCornerEnd;
    agent.velocity = Vector3f(1, 0, 0);
    // Only the steering step is called, so no other part of an update can replace the corner set
    // above.
    f.crowd.steer(0, 1, 0.1f);
    // Braking evenly from speed 1 to rest over 0.3 takes 2 * 0.3 / 1 = 0.6 s. One step of 0.1 s
    // therefore takes off a sixth, leaving about 0.833.
    EXPECT_NEAR(agent.desiredSpeed, 1.0f - 0.1f / 0.6f, 1e-5f);
    EXPECT_EQ(agent.braking, 1);
    // Closer than one step: placed on the target and stopped.
    agent.cornerPoints[0] = agent.position + Vector3f(0.0001f, 0, 0);
    f.crowd.steer(0, 1, 0.1f);
    EXPECT_EQ(agent.velocity, Vector3f(0, 0, 0));
    EXPECT_EQ(agent.desiredSpeed, 0.0f);
}

TEST(NavMeshCrowd, TwoRequestsShareTheIterationBudget) {
    CrowdFixture f(wallGapLayout());
    const int a = f.add(Vector3f(2.5f, 0, 2.5f));
    const int b = f.add(Vector3f(7.5f, 0, 2.5f));
    f.moveTo(a, Vector3f(2.5f, 0, 17.5f));
    f.moveTo(b, Vector3f(7.5f, 0, 17.5f));
    int updates = 0;
    // With 100 iterations per update, both searches have to finish within five updates; neither
    // may starve the other.
    while (updates < 5 && f.crowd.moveRequestCount() > 0) {
        f.run(1);
        ++updates;
    }
    EXPECT_EQ(f.crowd.moveRequestCount(), 0);
    EXPECT_GT(f.crowd.agent(a)->corridor.pathCount(), 3);
    EXPECT_GT(f.crowd.agent(b)->corridor.pathCount(), 3);
}

// A mask changed while the request still waits behind another search: the path found with the old
// filter must come back stale, so the agent plans again, even though nothing checks its far end yet.
TEST(NavMeshCrowd, AMaskChangedWhileTheRequestWaitsLeavesTheCorridorStale) {
    NavAuthoredTileSet set = wallGapLayout();
    // This tile holds the goal of the second agent, so the far end of its path is what the new
    // mask forbids, while the start stays allowed.
    for (NavAuthoredPolygon& poly : set.tiles[2].polygons) poly.area = 2;
    // Two iterations per update are too few to finish the first search, which keeps the second
    // request waiting.
    CrowdFixture f(set, 0, 2);
    const int other = f.add(Vector3f(17.5f, 0, 2.5f));
    const int a = f.add(Vector3f(2.5f, 0, 2.5f));
    f.moveTo(other, Vector3f(17.5f, 0, 17.5f));
    f.moveTo(a, Vector3f(2.5f, 0, 17.5f));
    f.run(1);
    ASSERT_EQ(f.crowd.moveRequestCount(), 2);  // both still waiting: the first search took the budget
    CrowdAgentParams params = walker();
    params.walkableMask = ~(1u << 2);
    f.crowd.updateAgentParams(a, params);
    // Until its search is done the agent's corridor holds no more than one polygon, so a longer
    // one shows that the path has arrived.
    for (int i = 0; i < 40 && f.crowd.agent(a)->corridor.pathCount() <= 1; ++i) f.run(1);
    const PathCorridor& corridor = f.crowd.agent(a)->corridor;
    ASSERT_GT(corridor.pathCount(), 1);
    const NavPolyRef last = corridor.lastPoly();
    EXPECT_FALSE(f.query->passFilter(last, *f.crowd.agentFilter(a)));  // searched with the old mask
    EXPECT_TRUE(corridor.isPathUsable());  // the forbidden polygons lie past the first corner
    EXPECT_TRUE(corridor.isStale());
}

TEST(NavMeshCrowd, TwoAgentsOnOneSpotSeparate) {
    CrowdFixture f(openLayout());
    const int a = f.add(Vector3f(5, 0, 5));
    // On the very same spot the offset between the agents is zero and gives no direction to push
    // in. They must still part, and normalising that offset must not leave positions of no number.
    const int b = f.add(Vector3f(5, 0, 5));
    f.moveTo(a, Vector3f(15, 0, 5));
    f.moveTo(b, Vector3f(15, 0, 5));
    f.run(3);
    const CrowdAgent& first = *f.crowd.agent(a);
    const CrowdAgent& second = *f.crowd.agent(b);
    EXPECT_GT(distance2D(first.position, second.position), 0.05f);
    EXPECT_TRUE(std::isfinite(first.position.x) && std::isfinite(second.position.z));
}

TEST(NavMeshCrowd, StoppedAndResetAgentsHoldStill) {
    CrowdFixture f(openLayout());
    const int a = f.add(Vector3f(5, 0, 5));
    f.moveTo(a, Vector3f(15, 0, 5));
    f.crowd.setStopped(a, true);
    f.run(10);
    EXPECT_NEAR(f.crowd.agent(a)->position.x, 5.0f, 1e-4f);
    // Stopping keeps the target: the agent walks on from here without a new request, whereas
    // resetMoveTarget below drops the target and leaves it idle.
    f.crowd.setStopped(a, false);
    f.run(10);
    EXPECT_GT(f.crowd.agent(a)->position.x, 6.0f);
    f.crowd.resetMoveTarget(a);
    const float x = f.crowd.agent(a)->position.x;
    f.run(10);
    EXPECT_EQ(f.crowd.agent(a)->state, kAgentIdle);
    EXPECT_NEAR(f.crowd.agent(a)->position.x, x, 1.0f);  // only the remaining velocity carries it
    f.crowd.warpAgent(a, Vector3f(3, 0, 15));
    // Position and corridor are both checked before any update, as warping has to change them
    // together; a corridor left at the old place would not fit the new position.
    EXPECT_EQ(f.crowd.agent(a)->position, Vector3f(3, 0, 15));
    EXPECT_EQ(f.crowd.agent(a)->corridor.firstPoly(), f.polyAt(Vector3f(3, 0, 15)));
}

// A block of agents walking together, on worker jobs or inline.
struct BlockRun {
    // Makes 10 rows of 15 agents, 150 in all, each sent 9 units along z. Rows lie 0.9 apart and
    // columns 1.2, more than two radii of 0.35, so no agents overlap at the start.
    explicit BlockRun(int workers) : fixture(openLayout(), workers) {
        for (int row = 0; row < 10; ++row)
            for (int column = 0; column < 15; ++column) {
                const Vector3f start(1.0f + 1.2f * float(column), 0, 1.0f + 0.9f * float(row));
                const Vector3f target(start.x, 0, start.z + 9.0f);
                const int index = fixture.add(start);
                fixture.moveTo(index, target);
                targets.push_back(target);
            }
    }
    bool allArrived() {
        // Uses the position in the target list as the agent index. This holds because a fresh
        // crowd hands out its slots in order and no agent is removed.
        for (size_t i = 0; i < targets.size(); ++i)
            if (distance2D(fixture.crowd.agent(int(i))->position, targets[i]) > 0.3f) return false;
        return true;
    }
    CrowdFixture fixture;
    std::vector<Vector3f> targets;
};

TEST(NavMeshCrowd, AgentsOnJobsReachTheirGoalsAsTheyDoInline) {
    BlockRun jobs(4), inline_(0);
    int updates = 0;
    // Both crowds take the same number of updates, and the loop ends on the one with jobs;
    // otherwise the comparison below would set different moments side by side.
    for (; updates < 300 && !jobs.allArrived(); ++updates) {
        jobs.fixture.run(1);
        inline_.fixture.run(1);
        // 150 agents at 50 per job make three jobs, while the crowd without workers does them all
        // in one.
        ASSERT_EQ(jobs.fixture.crowd.lastJobCount(), 3);
        ASSERT_EQ(inline_.fixture.crowd.lastJobCount(), 1);
    }
    EXPECT_TRUE(jobs.allArrived()) << "after " << updates << " updates";
    for (size_t i = 0; i < jobs.targets.size(); ++i) {
        const CrowdAgent& a = *jobs.fixture.crowd.agent(int(i));
        const CrowdAgent& b = *inline_.fixture.crowd.agent(int(i));
        // Equal to the last bit, not just close: an agent's result must not depend on how the
        // agents are split into jobs or on which job finishes first.
        ASSERT_EQ(a.position, b.position) << i;
        ASSERT_EQ(a.velocity, b.velocity) << i;
    }
}

TEST(NavMeshCrowd, AvoidingAgentsKeepApartAndOthersDoNot) {
    struct Case { uint8_t flags; bool apart; };
    // The cases differ only in kCrowdAvoidOthers, so a different outcome comes from that flag.
    const Case cases[] = {{kCrowdAvoidOthers | kCrowdBrake, true}, {kCrowdBrake, false}};
    for (const Case& c : cases) {
        CrowdFixture f(openLayout());
        const int a = f.add(Vector3f(3, 0, 10), walker(c.flags));
        const int b = f.add(Vector3f(17, 0, 10), walker(c.flags));
        f.moveTo(a, Vector3f(17, 0, 10));
        f.moveTo(b, Vector3f(3, 0, 10));
        float closest = kNavFloatMax;
        for (int i = 0; i < 80; ++i) {
            f.run(1);
            // The smallest distance is taken over all updates, as the agents meet head-on in
            // mid-walk and are apart again later.
            closest = std::min(closest, distance2D(f.crowd.agent(a)->position, f.crowd.agent(b)->position));
        }
        // Radii of 0.35: agents that avoid never overlap; the others walk through each other.
        if (c.apart) {
            EXPECT_GT(closest, 0.5f);
        } else {
            EXPECT_LT(closest, 0.35f);
        }
    }
}

TEST(NavMeshCrowd, TheMoreImportantAgentKeepsItsLine) {
    CrowdFixture f(openLayout());
    CrowdAgentParams important = walker(kCrowdAvoidOthers | kCrowdBrake);
    // The larger number ranks higher: this agent has to hold z = 10 to within 0.0001 at each step,
    // while the other gives way by more than 0.3.
    important.priority = 60;
    const int a = f.add(Vector3f(3, 0, 10), important);
    const int b = f.add(Vector3f(17, 0, 10.1f));
    f.moveTo(a, Vector3f(17, 0, 10));
    f.moveTo(b, Vector3f(3, 0, 10.1f));
    float bSideways = 0.0f;
    for (int i = 0; i < 60; ++i) {
        f.run(1);
        EXPECT_NEAR(f.crowd.agent(a)->position.z, 10.0f, 1e-4f);
        bSideways = std::max(bSideways, std::fabs(f.crowd.agent(b)->position.z - 10.1f));
    }
    EXPECT_GT(bSideways, 0.3f);
}

// An agent removed with a request pending, its slot taken before the next update: the newcomer's
// target adjustment is its own, not the leftover of the old request.
TEST(NavMeshCrowd, AnAdjustmentInAReusedSlotMovesTheNewAgent) {
    CrowdFixture f(openLayout());
    // Not const, because removeAgent writes to it.
    int a = f.add(Vector3f(15, 0, 15));
    f.moveTo(a, Vector3f(5, 0, 15));
    f.crowd.removeAgent(a);
    const int b = f.add(Vector3f(0.5f, 0, 0.5f));
    const Vector3f target(2.0f, 0, 2.0f);
    // A precondition of the case: the new target lies in the polygon the agent already stands on,
    // so the adjustment needs no path to another one.
    ASSERT_EQ(f.polyAt(target), f.crowd.agent(b)->corridor.firstPoly());
    ASSERT_TRUE(f.crowd.adjustMoveTarget(b, f.polyAt(target), target));
    f.run(30);
    EXPECT_LT(distance2D(f.crowd.agent(b)->position, target), 0.1f);
}

// The tile under walking agents goes away and comes back: the agents stop on what is left and
// walk again once their tile is restored.
TEST(NavMeshCrowd, ATileDroppedUnderWalkingAgentsLeavesThemSafe) {
    CrowdFixture f(openLayout());
    const int a = f.add(Vector3f(2, 0, 2));
    const int b = f.add(Vector3f(12, 0, 2));
    f.moveTo(a, Vector3f(18, 0, 2));
    f.moveTo(b, Vector3f(2, 0, 18));
    f.run(5);
    const NavTile* tile = f.mesh->tileAt(0, 0, 0);
    ASSERT_NE(tile, nullptr);
    // The slot number is read before the drop, while the tile can still be asked for its
    // reference; restoring needs it afterwards.
    const int slot = int(f.mesh->decodeSlot(f.mesh->tileRef(tile)));
    ASSERT_TRUE(NavStatusSucceeded(f.mesh->dropTile(f.mesh->tileRef(tile), nullptr, nullptr)));
    f.run(20);
    // The data comes from the fixture's own blob, which has to outlive the drop, and goes back
    // into the same slot.
    ASSERT_TRUE(NavStatusSucceeded(f.mesh->restoreTileFromSet(f.blob.data(), int(f.blob.size()), slot)));
    f.run(20);
    for (const int index : {a, b}) {
        const Vector3f& p = f.crowd.agent(index)->position;
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.z)) << index;
    }
    // The agent is set on the restored tile first and then given a new request, whose polygon is
    // looked up in the mesh as it is now. Only after that is it expected to arrive.
    EXPECT_TRUE(f.crowd.replaceAgent(a));
    f.moveTo(a, Vector3f(18, 0, 2));
    f.run(100);
    EXPECT_LT(distance2D(f.crowd.agent(a)->position, Vector3f(18, 0, 2)), 0.3f);
}

}}  // namespace ::ORVEX_FILE_ID
