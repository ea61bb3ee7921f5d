/*
 * Runs whole scenes through the world and checks what a game would notice: resting, sleeping, fast
 * bodies, callbacks, mass, queries and cleanup. Most tests build a fresh world, add bodies with
 * the scene helpers, advance it in fixed steps of a sixtieth of a second and then read bodies and
 * contacts. Expected values follow from skin width, slop and step length, so a change to those
 * constants or to a step count shifts them. The owner access and the solver tuning are shared by
 * every world in the process, so the tests that change them put them back before ending.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Runtime/Physics2D/Library/p2ChainShape.h"
#include "Runtime/Physics2D/Library/p2CircleShape.h"
#include "Runtime/Physics2D/Library/p2EdgeShape.h"
#include "Runtime/Physics2D/Library/p2Contact.h"
#include "Runtime/Physics2D/Library/p2SolverTuning.h"
#include "Runtime/Physics2D/Library/p2WorldCallbacks.h"
#include "Tests/Runtime/Physics2D/PhysicsTestScenes.h"

using namespace PhysicsTestScenes;

namespace { namespace ORVEX_FILE_ID {

// Counts callbacks and touches nothing else, so it has no influence on the simulation it watches.
struct CountingListener : p2ContactListener {
    int begins = 0, ends = 0, preSolves = 0, postSolves = 0;
    void BeginContact(p2Contact*) override { ++begins; }
    void EndContact(p2Contact*) override { ++ends; }
    void PreSolve(p2Contact*, const p2Manifold*) override { ++preSolves; }
    void PostSolve(p2Contact*, const p2ContactImpulse*) override { ++postSolves; }
};

// Steps until every dynamic body sleeps, at most maxSteps; returns the steps taken.
int RunUntilAsleep(p2World& world, int maxSteps) {
    int steps = 0;
    // Sleep is tested before each step, so a scene already at rest takes none. A result of
    // maxSteps does not tell whether sleep was reached, so callers ask again.
    while (!AllDynamicAsleep(world) && steps < maxSteps) {
        RunSteps(world, 1);
        ++steps;
    }
    return steps;
}

// Writes just the permission flag, on static bodies too; it neither wakes a body nor puts one to
// sleep.
void SetAutoSleep(p2World& world, bool allowed) {
    for (p2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        if (allowed)
            b->m_flags |= p2Body::e_autoSleepFlag;
        else
            b->m_flags &= ~p2Body::e_autoSleepFlag;
    }
}

// Every float of every body's state, to compare runs bit for bit.
std::vector<float> Snapshot(const p2World& world) {
    // Values follow the order of the world's body list, so two snapshots can be compared when
    // their bodies were created in the same order.
    std::vector<float> state;
    for (p2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        state.push_back(b->m_sweep.c.x);
        state.push_back(b->m_sweep.c.y);
        state.push_back(b->m_sweep.a);
        state.push_back(b->m_linearVelocity.x);
        state.push_back(b->m_linearVelocity.y);
        state.push_back(b->m_angularVelocity);
    }
    return state;
}

// What the owner callbacks find behind userData, for bodies (mass) and fixtures (trigger flag)
// alike.
struct OwnerRecord {
    float mass;
    bool isTrigger;
};

}} // namespace

TEST(P2World, BoxFallsAndComesToRestOnTheGround) {
    p2World world(p2Vec2(0.0f, -10.0f));
    AddGround(world);
    p2Body* box = AddBox(world, p2_dynamicBody, p2Vec2(0.0f, 4.0f), 0.5f, 0.5f);
    // Two seconds: falling about 3.5 units at 10 takes some 0.84 s, which leaves more than a
    // second to come to rest.
    RunSteps(world, 120);
    // Shapes rest skin to skin (two polygon radii), one linear slop deep.
    EXPECT_NEAR(box->GetPosition().y, 0.5f + 2.0f * p2PolygonRadius - p2LinearSlop, 1e-3f);
    EXPECT_NEAR(box->GetAngle(), 0.0f, 1e-3f);
    EXPECT_LT(box->GetLinearVelocity().Length(), 0.05f);
    // A contact stands for a pair of fixtures, however many points they touch at.
    EXPECT_EQ(world.GetContactCount(), 1);
}

TEST(P2World, PyramidSettlesWithinTheSlopAndSleeps) {
    using namespace ORVEX_FILE_ID;
    // Left to itself the pyramid falls asleep once it has rested for the sleep time with its
    // position solve converged, and converged means overlaps of at most three linear slops: the
    // boxes start with their skins overlapping and the stack sags in its first steps, and below
    // three slops each step runs just one position iteration, too few to finish before the sleep.
    {
        p2World world(p2Vec2(0.0f, -10.0f));
        AddGround(world);
        // A base of ten boxes and one fewer in each row: 10 + 9 + ... + 1 = 55.
        ASSERT_EQ(AddPyramid(world, 10), 55);
        int steps = RunUntilAsleep(world, 900);
        EXPECT_TRUE(AllDynamicAsleep(world)) << "after " << steps << " steps";
        EXPECT_LE(DeepestPenetration(world), 3.0f * p2LinearSlop);
        EXPECT_LT(DeepestPenetration(world), 2.0f * p2PolygonRadius); // the shapes' cores never touch
        // The top box is still on top, where the stack put it: ten contacts of about one skin each.
        float top = -1.0f;
        for (p2Body* b = world.GetBodyList(); b; b = b->GetNext())
            top = p2MaxT(top, b->GetPosition().y);
        // Half a box plus nine whole ones puts the top centre at 9.5 without skins. Each of the
        // ten levels then adds two skins less the slop.
        EXPECT_NEAR(top, 9.5f + 10.0f * (2.0f * p2PolygonRadius - p2LinearSlop), 0.1f);
    }
    // Kept awake until it has settled, the pyramid rests one linear slop deep at every contact and
    // then sleeps there. The correction shrinks the overlap beyond the slop by a constant factor per
    // iteration, so after 20 s a hundredth of the slop is still allowed.
    {
        p2World world(p2Vec2(0.0f, -10.0f));
        AddGround(world);
        AddPyramid(world, 10);
        // Must come before the long run: otherwise the boxes would fall asleep part way and the
        // correction would stop with them.
        SetAutoSleep(world, false);
        RunSteps(world, 1200);
        EXPECT_LE(DeepestPenetration(world), 1.01f * p2LinearSlop);
        SetAutoSleep(world, true);
        // Two seconds are enough here, since the pile is already still and needs just the sleep
        // time.
        int steps = RunUntilAsleep(world, 120);
        EXPECT_TRUE(AllDynamicAsleep(world)) << "after " << steps << " steps";
        EXPECT_LE(DeepestPenetration(world), 1.01f * p2LinearSlop);
        EXPECT_GE(DeepestPenetration(world), 0.99f * p2LinearSlop); // the correction stops at the slop
    }
}

TEST(P2World, TwoRunsOfTheSameSceneAreBitIdentical) {
    using namespace ORVEX_FILE_ID;
    std::vector<float> runs[2];
    for (std::vector<float>& run : runs) {
        // Each run gets its own world, so no cached impulse or memory layout carries over from the
        // first.
        p2World world(p2Vec2(0.0f, -10.0f));
        AddGround(world);
        AddPyramid(world, 6);
        // The thrown circle disturbs the pyramid, so the comparison covers changing contacts and
        // not just a pile at rest.
        AddCircle(world, p2_dynamicBody, p2Vec2(-3.0f, 8.0f), 0.4f)->SetLinearVelocity(p2Vec2(4.0f, 0.0f));
        RunSteps(world, 150);
        run = Snapshot(world);
    }
    // Equal sizes are required first, because memcmp reads the same number of bytes from both.
    ASSERT_EQ(runs[0].size(), runs[1].size());
    // Compares bytes, not values: == would take 0 and -0 for equal, and would call two identical
    // NaNs different.
    EXPECT_EQ(memcmp(runs[0].data(), runs[1].data(), runs[0].size() * sizeof(float)), 0);
}

TEST(P2World, FastSmallBodyDoesNotTunnelThroughAThinWall) {
    struct Case {
        const char* name;
        bool bullet;
        bool circle;
    };
    // The first two cases carry no bullet flag: against a static wall an ordinary dynamic body
    // must be stopped as well.
    const Case cases[] = {{"box", false, false}, {"circle", false, true}, {"bullet box", true, false}};
    for (const Case& c : cases) {
        p2World world(p2Vec2(0.0f, 0.0f));
        AddBox(world, p2_staticBody, p2Vec2(0.0f, 0.0f), 0.05f, 3.0f);
        p2Body* body = c.circle ? AddCircle(world, p2_dynamicBody, p2Vec2(-5.0f, 0.3f), 0.05f)
                                : AddBox(world, p2_dynamicBody, p2Vec2(-5.0f, 0.3f), 0.05f, 0.05f);
        body->m_flags |= c.bullet ? p2Body::e_bulletFlag : 0;
        // From x = -5 one unchecked step would end at +5, and no step would ever see an overlap
        // with the wall.
        body->SetLinearVelocity(p2Vec2(600.0f, 0.0f)); // 10 units per step, wall 0.1 thick
        RunSteps(world, 10);
        // The body's centre must not get past the wall's middle plane.
        EXPECT_LT(body->GetPosition().x, 0.0f) << c.name;
    }
}

// A static body takes no part in an impact sub-step's result: with a bullet so heavy that the
// sub-step's impulse overflows, the wall it strikes (and every collider on that body) kept no number.
TEST(P2World, AnImpactSubStepLeavesTheStaticBodyItStrikesWhereItIs) {
    p2World world(p2Vec2(0.0f, 0.0f));
    p2Body* wall = AddBox(world, p2_staticBody, p2Vec2(0.0f, 0.0f), 0.05f, 3.0f);
    p2Body* bullet = AddBox(world, p2_dynamicBody, p2Vec2(-5.0f, 0.3f), 0.05f, 0.05f);
    bullet->m_flags |= p2Body::e_bulletFlag;
    // The smallest positive float: not zero, so the body still counts as movable, but its
    // reciprocal is infinite in float.
    bullet->m_invMass = 1e-45f;
    // No rotation, so what the impact does comes from the linear part alone.
    bullet->m_invI = 0.0f;
    bullet->SetLinearVelocity(p2Vec2(600.0f, 0.0f));
    RunSteps(world, 10);
    // An exact comparison also catches a NaN, which equals nothing, not even itself.
    EXPECT_EQ(wall->m_sweep.c.x, 0.0f);
    EXPECT_EQ(wall->m_sweep.c.y, 0.0f);
    EXPECT_EQ(wall->m_sweep.a, 0.0f);
    EXPECT_EQ(wall->GetPosition().x, 0.0f);
    EXPECT_EQ(wall->GetPosition().y, 0.0f);
    EXPECT_EQ(wall->GetLinearVelocity().x, 0.0f);
    EXPECT_EQ(wall->GetAngularVelocity(), 0.0f);
}

// The sub-step also restarted the sweeps of the two impact bodies at its result, the static one
// too: the wall kept a sweep start of no number, and the next impact on it moved it there, with
// every collider it carries.
TEST(P2World, AnImpactOnAStaticBodyAfterAnOverflowingOneLeavesItWhereItIs) {
    p2World world(p2Vec2(0.0f, 0.0f));
    p2Body* wall = AddBox(world, p2_staticBody, p2Vec2(0.0f, 0.0f), 0.05f, 3.0f);
    p2Body* heavy = AddBox(world, p2_dynamicBody, p2Vec2(-5.0f, 0.3f), 0.05f, 0.05f);
    heavy->m_flags |= p2Body::e_bulletFlag;
    heavy->m_invMass = 1e-45f;
    heavy->m_invI = 0.0f;
    heavy->SetLinearVelocity(p2Vec2(600.0f, 0.0f));
    RunSteps(world, 10);
    // c0 and a0 are where the sweep starts. The position can look right while these are spoiled,
    // since they matter again at the next impact.
    EXPECT_EQ(wall->m_sweep.c0.x, 0.0f);
    EXPECT_EQ(wall->m_sweep.c0.y, 0.0f);
    EXPECT_EQ(wall->m_sweep.a0, 0.0f);
    // An ordinary bullet at another height, still within the wall's half height of 3, makes the
    // second impact.
    p2Body* next = AddBox(world, p2_dynamicBody, p2Vec2(-5.0f, -1.0f), 0.05f, 0.05f);
    next->m_flags |= p2Body::e_bulletFlag;
    next->SetLinearVelocity(p2Vec2(600.0f, 0.0f));
    RunSteps(world, 10);
    EXPECT_EQ(wall->GetPosition().x, 0.0f);
    EXPECT_EQ(wall->GetPosition().y, 0.0f);
    // The wall must also still work as a wall, stopping the second bullet.
    EXPECT_LT(next->GetPosition().x, 0.0f);
}

TEST(P2World, CirclesRollingOverChainJoinsSeeNoVerticalSpikes) {
    p2World world(p2Vec2(0.0f, -10.0f));
    // 41 vertices one unit apart make 40 level edges from -20 to 20. A circle catching on a join
    // would show up as vertical speed.
    std::vector<p2Vec2> vertices;
    for (int i = 0; i <= 40; ++i)
        vertices.emplace_back(-20.0f + i, 0.0f);
    p2ChainShape chain;
    chain.CreateChain(vertices.data(), (int32_t)vertices.size());
    p2BodyDef groundDef = BodyDef(p2_staticBody, p2Vec2(0.0f, 0.0f));
    p2Body* ground = world.CreateBody(&groundDef);
    p2FixtureDef chainDef = FixtureDef(&chain);
    ground->CreateFixture(&chainDef);

    std::vector<p2Body*> circles;
    for (int i = 0; i < 3; ++i) {
        // The centre is one radius plus the chain's skin above the line, so the circles begin in
        // contact instead of dropping.
        p2Body* circle = AddCircle(world, p2_dynamicBody, p2Vec2(-15.0f + 2.0f * i, 0.25f + p2PolygonRadius), 0.25f);
        circle->SetLinearVelocity(p2Vec2(6.0f, 0.0f));
        circles.push_back(circle);
    }
    // Lets the first contact settle before vertical speed is measured.
    RunSteps(world, 10);
    float worst = 0.0f;
    for (int step = 0; step < 200; ++step) {
        RunSteps(world, 1);
        for (p2Body* circle : circles)
            worst = p2MaxT(worst, std::fabs(circle->GetLinearVelocity().y));
    }
    EXPECT_LT(worst, 0.05f);
    // The run lasts 210 steps, or 3.5 s. At 6 a second that is at most about 21 units, so even the
    // circle starting at -11 stays short of the chain's end at 20.
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(circles[i]->GetPosition().x, -15.0f + 2.0f * i + 10.0f); // rolled over ten joins
}

TEST(P2World, MassComesFromTheOwnerAndTriggersAddNothing) {
    using namespace ORVEX_FILE_ID;
    // Two function pointers shared by every world: one gives a body's mass, the other tells
    // whether a fixture is a trigger. The first reads the record without a null test, so a body
    // created while this is installed needs userData.
    p2GetOwnerAccess() = {[](void* body) { return static_cast<OwnerRecord*>(body)->mass; },
                          [](void* fixture) { return fixture && static_cast<OwnerRecord*>(fixture)->isTrigger; }};
    OwnerRecord owner = {3.0f, false};
    OwnerRecord trigger = {0.0f, true};
    OwnerRecord solid = {0.0f, false};

    p2World world(p2Vec2(0.0f, -10.0f));
    p2BodyDef def = BodyDef(p2_dynamicBody, p2Vec2(0.0f, 0.0f));
    def.userData = &owner;
    p2Body* body = world.CreateBody(&def);
    // If the trigger counted, its area of 1 at density 5 would change the mass and pull the centre
    // towards x = 4.
    p2PolygonShape offCentre = Box(0.5f, 0.5f, p2Vec2(4.0f, 0.0f));
    p2FixtureDef triggerDef = FixtureDef(&offCentre, 5.0f);
    triggerDef.userData = &trigger;
    body->CreateFixture(&triggerDef);
    EXPECT_EQ(body->GetMass(), 3.0f);
    // With no solid fixture there is no shape to take inertia from, and the body gets 1 instead of
    // 0, so it can still turn.
    EXPECT_EQ(body->m_I, 1.0f);
    EXPECT_EQ(body->GetLocalCenter(), p2Vec2(0.0f, 0.0f));

    p2PolygonShape left = Box(0.5f, 0.5f, p2Vec2(-1.0f, 0.0f));
    p2PolygonShape right = Box(0.5f, 0.5f, p2Vec2(1.0f, 0.0f));
    // Each box has area 1 and density 2, so the shapes alone would weigh 4. The owner's mass of 3
    // wins and inertia is scaled with it: 4 * 7/6 * 3/4 = 3.5.
    p2FixtureDef leftDef = FixtureDef(&left, 2.0f);
    p2FixtureDef rightDef = FixtureDef(&right, 2.0f);
    leftDef.userData = &solid;
    rightDef.userData = &solid;
    body->CreateFixture(&leftDef);
    body->CreateFixture(&rightDef);
    EXPECT_EQ(body->GetMass(), 3.0f);
    EXPECT_NEAR(body->GetLocalCenter().x, 0.0f, 1e-6f);
    // Two unit boxes of total mass 3 centred 1 away: 3 * (1/6 + 1).
    EXPECT_NEAR(body->m_I, 3.0f * (1.0f / 6.0f + 1.0f), 1e-4f);

    // Fixing the rotation zeroes the inverse inertia, so no impulse can turn the body; releasing
    // it has to bring the value back from the fixtures.
    body->SetFixedRotation(true);
    EXPECT_EQ(body->m_invI, 0.0f);
    body->SetFixedRotation(false);
    EXPECT_GT(body->m_invI, 0.0f);
    // Restored for the tests that follow: their bodies carry no OwnerRecord, so the callbacks must
    // not stay installed.
    p2GetOwnerAccess() = {nullptr, nullptr};
}

TEST(P2World, ContactCallbacksSensorsAndTypeChanges) {
    using namespace ORVEX_FILE_ID;
    // Declared before the world and so destroyed after it, which keeps the world's pointer to it
    // valid throughout.
    CountingListener listener;
    p2World world(p2Vec2(0.0f, -10.0f));
    world.SetContactListener(&listener);
    p2Body* ground = AddGround(world);
    // Half a box plus two skins of 0.01: just touching, so contact begins within the first steps.
    p2Body* box = AddBox(world, p2_dynamicBody, p2Vec2(0.0f, 0.52f), 0.5f, 0.5f);

    // Overlaps the ground by its height of 0.4, and is 3 away from the box, so the ground is the
    // one thing it touches. Without gravity it stays there.
    p2BodyDef sensorDef = BodyDef(p2_dynamicBody, p2Vec2(3.0f, 0.4f));
    sensorDef.gravityScale = 0.0f;
    p2Body* sensorBody = world.CreateBody(&sensorDef);
    p2PolygonShape sensorShape = Box(0.5f, 0.5f);
    p2FixtureDef sensorFixture = FixtureDef(&sensorShape);
    sensorFixture.isSensor = true;
    sensorBody->CreateFixture(&sensorFixture);

    RunSteps(world, 5);
    // One begin for the box on the ground and one for the sensor.
    EXPECT_EQ(listener.begins, 2);
    EXPECT_GT(listener.preSolves, 0);
    EXPECT_GT(listener.postSolves, 0);
    for (p2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) {
            EXPECT_TRUE(c->IsTouching());
            // A sensor reports touching but has no contact points, so the solver has nothing to
            // push with.
            EXPECT_EQ(c->GetManifold()->pointCount, 0);
        }
    }

    // Changing the box to static drops its contact (with an end callback) and finds none again:
    // two static bodies never collide.
    box->SetType(p2_staticBody);
    // The end callback comes from SetType itself, before another step has run.
    EXPECT_EQ(listener.ends, 1);
    EXPECT_EQ(box->GetLinearVelocity(), p2Vec2(0.0f, 0.0f));
    RunSteps(world, 2);
    for (p2ContactLink* link = ground->GetContactList(); link; link = link->next)
        EXPECT_NE(link->other, box);

    // A step of zero length still updates contacts but moves nothing.
    p2Vec2 before = sensorBody->GetPosition();
    // The last real step length must survive a zero step, since the next step relates its impulses
    // to it.
    float inverseDt = world.m_previousInverseDt;
    world.Step(0.0f, 8, 3);
    EXPECT_EQ(sensorBody->GetPosition(), before);
    EXPECT_EQ(world.m_previousInverseDt, inverseDt);
}

TEST(P2World, ContactFrictionAndRestitutionMix) {
    p2World world(p2Vec2(0.0f, 0.0f));
    p2Body* a = AddBox(world, p2_dynamicBody, p2Vec2(0.0f, 0.0f), 0.5f, 0.5f);
    // Box half width and radius reach 1.0 together, so at 0.9 the two overlap by 0.1.
    p2Body* b = AddCircle(world, p2_dynamicBody, p2Vec2(0.9f, 0.0f), 0.5f);
    // Set before the first step, because the contact that mixes these values is made in it.
    a->GetFixtureList()->m_friction = 0.4f;
    a->GetFixtureList()->m_restitution = 0.2f;
    b->GetFixtureList()->m_friction = 0.9f;
    b->GetFixtureList()->m_restitution = 0.5f;
    RunSteps(world, 1);
    ASSERT_EQ(world.GetContactCount(), 1);
    p2Contact* c = world.GetContactList();
    // Friction mixes as a geometric mean, sqrt(0.4 * 0.9) = 0.6; restitution takes the larger of
    // 0.2 and 0.5.
    EXPECT_NEAR(c->GetFriction(), 0.6f, 1e-6f);
    EXPECT_EQ(c->GetRestitution(), 0.5f);
    // The circle's fixture is B of a polygon-circle contact whatever the creation order.
    EXPECT_EQ(c->GetFixtureA()->GetShape()->GetType(), p2Shape::e_polygon);
}

TEST(P2World, RestitutionActsOnlyAboveTheVelocityThreshold) {
    struct Case {
        float speed;
        float minBounce;
        float maxBounce;
    };
    // At speed 0.5 the ball must stop dead. At 3 with restitution 0.5 it should leave at about
    // 1.5, within the range given.
    const Case cases[] = {{0.5f, -0.01f, 0.01f}, {3.0f, 1.2f, 1.6f}};
    for (const Case& c : cases) {
        p2World world(p2Vec2(0.0f, 0.0f));
        AddGround(world);
        // Starts half a step's travel above touching (0.025 at speed 3), so it strikes within the
        // first steps. With no gravity the speed read later is the bounce itself.
        p2Body* ball = AddCircle(world, p2_dynamicBody, p2Vec2(0.0f, 0.5f + 0.5f * c.speed * kStep), 0.5f);
        ball->GetFixtureList()->m_restitution = 0.5f;
        ball->SetLinearVelocity(p2Vec2(0.0f, -c.speed));
        RunSteps(world, 4);
        EXPECT_GE(ball->GetLinearVelocity().y, c.minBounce) << c.speed;
        EXPECT_LE(ball->GetLinearVelocity().y, c.maxBounce) << c.speed;
    }
}

TEST(P2World, QueriesAndRayCastsReportFixtures) {
    // One object serves both kinds of query; the two ReportFixture overloads are told apart by
    // their parameters.
    struct Collector : p2QueryCallback, p2RayCastCallback {
        std::vector<p2Fixture*> fixtures;
        float answer = 1.0f;
        bool ReportFixture(p2Fixture* fixture) override {
            fixtures.push_back(fixture);
            return true;
        }
        float ReportFixture(p2Fixture* fixture, const p2Vec2&, const p2Vec2&, float fraction) override {
            fixtures.push_back(fixture);
            // The result steers the ray: 1 leaves its length alone, the hit's fraction cuts it
            // there. A negative answer is this collector's own sign for cutting and is never
            // returned.
            return answer < 0.0f ? fraction : answer;
        }
    };
    p2World world(p2Vec2(0.0f, 0.0f));
    AddBox(world, p2_staticBody, p2Vec2(2.0f, 0.0f), 0.5f, 0.5f);
    AddBox(world, p2_staticBody, p2Vec2(5.0f, 0.0f), 0.5f, 0.5f);
    Collector query;
    p2AABB box;
    box.lowerBound.Set(1.0f, -0.1f);
    // The box starts at x = 1.5, or 1.49 with its skin, so a query ending at 1.45 misses the
    // shape. Its report shows that QueryAABB tests the enlarged boxes, not exact geometry.
    box.upperBound.Set(1.45f, 0.1f); // overlaps the fat box only
    world.QueryAABB(&query, box);
    EXPECT_EQ(query.fixtures.size(), 1u);

    Collector all;
    world.RayCast(&all, p2Vec2(0.0f, 0.0f), p2Vec2(10.0f, 0.0f));
    EXPECT_EQ(all.fixtures.size(), 2u);
    Collector clip;
    clip.answer = -1.0f; // clip at each hit
    world.RayCast(&clip, p2Vec2(0.0f, 0.0f), p2Vec2(10.0f, 0.0f));
    // Hits need not come nearest first. If the far box comes first there are two reports,
    // otherwise one; either way the last is the nearest, at x = 2.
    EXPECT_GE(clip.fixtures.size(), 1u);
    EXPECT_EQ(clip.fixtures.back()->GetBody()->GetPosition().x, 2.0f);
}

TEST(P2World, LockedWorldRefusesCreationDuringTheStep) {
    struct CreatingListener : p2ContactListener {
        p2World* world = nullptr;
        bool refused = false;
        void BeginContact(p2Contact*) override {
            p2BodyDef def = BodyDef(p2_dynamicBody, p2Vec2(0.0f, 0.0f));
            // Contact callbacks run while the world is locked, and CreateBody then returns null
            // instead of changing lists that the step is walking.
            refused = world->CreateBody(&def) == nullptr;
        }
    };
    p2World world(p2Vec2(0.0f, -10.0f));
    CreatingListener listener;
    listener.world = &world;
    world.SetContactListener(&listener);
    AddGround(world);
    // Starts with the skins overlapping, so BeginContact comes within the two steps.
    AddBox(world, p2_dynamicBody, p2Vec2(0.0f, 0.5f), 0.5f, 0.5f);
    int bodies = world.GetBodyCount();
    RunSteps(world, 2);
    // The flag starts as false, so this also proves that the callback ran.
    EXPECT_TRUE(listener.refused);
    EXPECT_EQ(world.GetBodyCount(), bodies);
}

TEST(P2World, DestroyingBodiesAndFixturesCleansUp) {
    using namespace ORVEX_FILE_ID;
    CountingListener listener;
    p2World world(p2Vec2(0.0f, -10.0f));
    world.SetContactListener(&listener);
    AddGround(world);
    p2Body* a = AddBox(world, p2_dynamicBody, p2Vec2(0.0f, 0.5f), 0.5f, 0.5f);
    p2Body* b = AddBox(world, p2_dynamicBody, p2Vec2(0.0f, 1.5f), 0.5f, 0.5f);
    RunSteps(world, 3);
    // The ground with the lower box, and the lower box with the upper one.
    EXPECT_EQ(world.GetContactCount(), 2);
    // Takes away the contact between the boxes but leaves b in the world as a body without
    // fixtures.
    b->DestroyFixture(b->GetFixtureList());
    EXPECT_EQ(world.GetContactCount(), 1);
    // Ends the remaining contact with the ground. The pointer a is dead from here on.
    world.DestroyBody(a);
    EXPECT_EQ(world.GetContactCount(), 0);
    EXPECT_EQ(listener.ends, 2);
    // Stepping again shows that no list still refers to what was destroyed, and that a body
    // without fixtures can be stepped.
    RunSteps(world, 3);
    EXPECT_EQ(world.GetBodyCount(), 2);
    // Proxies belong to fixtures, so the ground's is the one left although two bodies remain.
    EXPECT_EQ(world.GetProxyCount(), 1);
}

TEST(P2Island, IntegrationClampsTranslationAndAppliesDamping) {
    p2World world(p2Vec2(0.0f, -10.0f));
    p2BodyDef fastDef = BodyDef(p2_dynamicBody, p2Vec2(0.0f, 0.0f));
    fastDef.gravityScale = 0.0f;
    fastDef.linearVelocity = p2Vec2(10000.0f, 0.0f);
    p2Body* fast = world.CreateBody(&fastDef);
    p2BodyDef dampedDef = BodyDef(p2_dynamicBody, p2Vec2(0.0f, 50.0f));
    dampedDef.gravityScale = 0.0f;
    dampedDef.linearDamping = 1.0f;
    dampedDef.linearVelocity = p2Vec2(0.0f, 1.0f);
    p2Body* damped = world.CreateBody(&dampedDef);

    world.Step(0.02f, 8, 3);
    // 10000 * 0.02 would be a move of 200, which is cut to 100. The velocity is scaled to match,
    // 100 / 0.02 = 5000.
    EXPECT_NEAR(fast->GetPosition().x, 100.0f, 1e-3f);
    EXPECT_NEAR(fast->GetLinearVelocity().x, 5000.0f, 0.1f);
    // Damping divides by 1 + dt * damping, here 1 + 0.02 * 1, which cannot reverse the velocity
    // however strong it is.
    EXPECT_NEAR(damped->GetLinearVelocity().y, 1.0f / 1.02f, 1e-6f);
}

TEST(P2Island, SleepWaitsForTheWholeIsland) {
    p2World world(p2Vec2(0.0f, -10.0f));
    AddGround(world);
    // Both stacked boxes are placed at about their resting heights, so the time to sleep is not
    // spent on settling.
    p2Body* resting = AddBox(world, p2_dynamicBody, p2Vec2(0.0f, 0.515f), 0.5f, 0.5f);
    p2Body* insomniac = AddBox(world, p2_dynamicBody, p2Vec2(0.0f, 1.53f), 0.5f, 0.5f);
    insomniac->m_flags &= ~p2Body::e_autoSleepFlag;
    // Shares the ground with the stack but not its island: static bodies do not join islands
    // together, so it may sleep alone.
    p2Body* alone = AddBox(world, p2_dynamicBody, p2Vec2(5.0f, 0.515f), 0.5f, 0.5f);
    // 20 steps are a third of a second. The next 100 bring the total to 2 s, well past the sleep
    // time.
    RunSteps(world, 20);
    EXPECT_TRUE(alone->IsAwake()); // not before half a second of rest
    RunSteps(world, 100);
    EXPECT_FALSE(alone->IsAwake());
    EXPECT_TRUE(resting->IsAwake()); // shares an island with the body that may not sleep
    EXPECT_TRUE(insomniac->IsAwake());

    // A moving kinematic body keeps the bodies it carries awake.
    p2Body* platform = AddBox(world, p2_kinematicBody, p2Vec2(-5.0f, 3.0f), 1.0f, 0.1f);
    platform->SetLinearVelocity(p2Vec2(0.2f, 0.0f));
    // The platform's top is at 3.1 and the rider's underside at 3.12, two skins apart, so it
    // starts touching.
    p2Body* rider = AddBox(world, p2_dynamicBody, p2Vec2(-5.0f, 3.62f), 0.5f, 0.5f);
    RunSteps(world, 120);
    EXPECT_TRUE(rider->IsAwake());
    // Friction alone has brought the rider to the platform's speed, and it has no motion relative
    // to it by then.
    EXPECT_NEAR(rider->GetLinearVelocity().x, 0.2f, 1e-3f);
}

TEST(P2Island, TuningIsReadAtEveryUse) {
    // Copied by value; a reference would follow the changes below and leave nothing to restore.
    p2SolverTuning saved = p2GetSolverTuning();
    p2GetSolverTuning().maxTranslation = 1.0f;
    // The square is stored separately and has to be changed together with the limit.
    p2GetSolverTuning().maxTranslationSquared = 1.0f;
    p2World world(p2Vec2(0.0f, 0.0f));
    p2BodyDef def = BodyDef(p2_dynamicBody, p2Vec2(0.0f, 0.0f));
    def.linearVelocity = p2Vec2(600.0f, 0.0f);
    p2Body* body = world.CreateBody(&def);
    RunSteps(world, 1);
    // 600 would move the body 10 units a step; the limit allows 1.
    EXPECT_NEAR(body->GetPosition().x, 1.0f, 1e-4f);
    p2GetSolverTuning() = saved;
    RunSteps(world, 1);
    // The first step also cut the velocity, to 1 unit per step or 60. The body therefore moves 1
    // again although the old limit is back.
    EXPECT_NEAR(body->GetPosition().x, 2.0f, 1e-3f);
}

TEST(P2Contacts, RegistryPicksClassesByShapeTypes) {
    p2World world(p2Vec2(0.0f, 0.0f));
    p2BodyDef groundDef = BodyDef(p2_staticBody, p2Vec2(0.0f, 0.0f));
    p2Body* ground = world.CreateBody(&groundDef);
    p2Vec2 line[5] = {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}};
    p2ChainShape chain;
    chain.CreateChain(line, 5);
    p2FixtureDef chainDef = FixtureDef(&chain);
    ground->CreateFixture(&chainDef);

    // Edges never meet edges or chains.
    p2BodyDef edgeBodyDef = BodyDef(p2_dynamicBody, p2Vec2(0.0f, 0.0f));
    edgeBodyDef.gravityScale = 0.0f;
    p2Body* edgeBody = world.CreateBody(&edgeBodyDef);
    p2EdgeShape edge;
    // Lies right on the chain, so the pair is missing because of its shape types and not for lack
    // of overlap.
    edge.Set(p2Vec2(-1.5f, 0.0f), p2Vec2(1.5f, 0.0f));
    p2FixtureDef edgeDef = FixtureDef(&edge);
    edgeBody->CreateFixture(&edgeDef);

    // A wide box across the chain meets four edges, each its own contact and child.
    p2Body* box = AddBox(world, p2_dynamicBody, p2Vec2(0.0f, 0.0f), 1.8f, 0.2f);
    box->m_gravityScale = 0.0f;
    // One step is enough to create the contacts, and leaves the bodies little time to drift apart.
    RunSteps(world, 1);
    int chainContacts = 0;
    int childMask = 0;
    for (p2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        p2Shape::Type a = c->GetFixtureA()->GetShape()->GetType();
        p2Shape::Type b = c->GetFixtureB()->GetShape()->GetType();
        EXPECT_FALSE((a == p2Shape::e_edge || a == p2Shape::e_chain) && (b == p2Shape::e_edge || b == p2Shape::e_chain));
        // The chain is expected as fixture A. Contacts of the box with the loose edge have another
        // type there and are not counted.
        if (a == p2Shape::e_chain) {
            EXPECT_EQ(b, p2Shape::e_polygon);
            ++chainContacts;
            // One bit for each child edge: four contacts and the mask 0xF together mean that edges
            // 0 to 3 each appear exactly once.
            childMask |= 1 << c->GetChildIndexA();
        }
    }
    EXPECT_EQ(chainContacts, 4);
    EXPECT_EQ(childMask, 0xF);
}
