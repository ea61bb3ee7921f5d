/*
 * Steps a physics scene and checks which contact and trigger reports come out of it. The fixture
 * registers one recorder for both report kinds and fills a table that says, for pairs of actor
 * groups, which contact events are wanted. The callbacks append to two vectors, and the tests read
 * these either entry by entry or as strings of letters in arrival order. Group numbers therefore
 * decide what a test can expect to see, so they are set before the first step. The last tests use
 * the same fixture for material bounce and for collision between shape groups.
 */
#include <string>
#include <vector>

#include "Tests/Platform/PhysicsKit/PhysicsKitTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

using namespace PhysicsKit;

namespace { namespace ORVEX_FILE_ID {

// Keeps raw pointers to actors and shapes, which outlive a ReleaseActor in the vectors. Compare
// them as addresses; don't follow them once their actor has been released.
struct Recorder : public TriggerReport, public ContactReport {
    struct Contact {
        Actor* a;
        Actor* b;
        uint32_t events;
        uint32_t points;
        Vector3f normalForce;
    };
    struct Trigger {
        Shape* trigger;
        Shape* other;
        TriggerStatus status;
    };
    void OnTrigger(Shape& trigger, Shape& other, TriggerStatus status) override { triggers.push_back({&trigger, &other, status}); }
    void OnContact(const ContactPair& pair, uint32_t events) override {
        contacts.push_back({pair.actors[0], pair.actors[1], events, pair.pointCount, pair.sumNormalForce});
    }
    // Events in arrival order: 'S' start, 'P' persist only, 'E' end.
    std::string ContactSequence() const {
        std::string s;
        // Start is tested before end, and whatever has neither bit becomes 'P'. A first report of
        // kContactStartTouch | kContactTouch is thus one 'S', not an 'S' and a 'P'.
        for (const Contact& c : contacts) s += (c.events & kContactStartTouch) ? 'S' : (c.events & kContactEndTouch) ? 'E' : 'P';
        return s;
    }
    std::string TriggerSequence() const {
        std::string s;
        // The letters differ from those of ContactSequence: here 'E' is enter, 'S' is stay, and
        // any other status is written 'L' for leave.
        for (const Trigger& t : triggers) s += t.status == kTriggerEnter ? 'E' : t.status == kTriggerStay ? 'S' : 'L';
        return s;
    }
    std::vector<Contact> contacts;
    std::vector<Trigger> triggers;
};

// Collapses repeats so a sequence reads as its phases, e.g. "SPPPE" -> "SPE".
std::string Phases(const std::string& s) {
    std::string out;
    // Compares with the last letter kept, so just neighbours merge and a phase that comes back
    // stays visible: "SPPESP" gives "SPESP".
    for (char c : s)
        if (out.empty() || out.back() != c) out += c;
    return out;
}

class ReportTest : public OrvexTest::PhysicsKitTest {
protected:
    void SetUp() override {
        PhysicsKitTest::SetUp();
        // Indexed by actor group: group 0 asks for nothing, group 1 for start and end, group 2 for
        // the persisting touches as well.
        const uint32_t flags[3] = {0, kContactStartTouch | kContactEndTouch, kContactStartTouch | kContactEndTouch | kContactTouch};
        // A pair gets what either group asks for, so a group 0 ball on a group 2 ground reports
        // everything, and two group 0 actors report nothing. Filling both (i, j) and (j, i) makes
        // the order of the actors irrelevant.
        for (uint16_t i = 0; i < 3; ++i)
            for (uint16_t j = 0; j < 3; ++j) scene->SetActorGroupPairFlags(i, j, flags[i] | flags[j]);
        scene->SetContactReport(&recorder);
        scene->SetTriggerReport(&recorder);
    }
    Recorder recorder;
};

TEST_F(ReportTest, ContactStartsPersistsAndEndsInOrder) {
    Actor* ground = Ground();
    // The ball stays in group 0, so the full set of events comes from the ground's group alone.
    ground->SetGroup(2);
    Actor* ball = Dynamic(Sphere(0.5f), Vector3f(0, 1.0f, 0));
    // The ball has 0.5 m to fall, about 0.32 s or 16 steps of 0.02 s, which leaves some 24 steps
    // to touch and persist.
    Step(40);
    ASSERT_FALSE(recorder.contacts.empty());
    EXPECT_EQ(recorder.contacts[0].events, (uint32_t)(kContactStartTouch | kContactTouch));
    EXPECT_GT(recorder.contacts[0].points, 0u);
    // Resting: the normal force carries the ball's weight.
    EXPECT_NEAR(Magnitude(recorder.contacts.back().normalForce), 9.81f, 1.0f);
    // Once the ball sleeps the pair stops reporting, without an end.
    Step(200);
    ASSERT_TRUE(ball->IsSleeping());
    size_t reports = recorder.contacts.size();
    Step(5);
    EXPECT_EQ(recorder.contacts.size(), reports);
    // Far above the ground and moving up, the ball can't touch again within the three steps, so
    // the end must be the last report. "SPE" also shows that falling asleep and waking added
    // neither an early 'E' nor a second 'S'.
    ball->SetGlobalPosition(Vector3f(0, 10, 0));
    ball->SetLinearVelocity(Vector3f(0, 20, 0));
    Step(3);
    EXPECT_EQ(Phases(recorder.ContactSequence()), "SPE");
    EXPECT_EQ(recorder.contacts.back().events, (uint32_t)kContactEndTouch);
}

TEST_F(ReportTest, ActorGroupsChooseWhichContactEventsAreReported) {
    Ground();
    Actor* quiet = Dynamic(Sphere(0.5f), Vector3f(0, 0.5f, 0));
    Actor* startEnd = Dynamic(Sphere(0.5f), Vector3f(3, 0.5f, 0));
    startEnd->SetGroup(1);
    // Both balls start at rest on the ground. The group 1 pair lacks kContactTouch, so twenty
    // steps of touching leave a single report whose events hold the start bit alone.
    Step(20);
    for (const Recorder::Contact& c : recorder.contacts) {
        EXPECT_TRUE(c.a != quiet && c.b != quiet);
        EXPECT_EQ(c.events, (uint32_t)kContactStartTouch);
    }
    EXPECT_EQ(recorder.contacts.size(), 1u);
}

TEST_F(ReportTest, TriggerReportsEnterStayAndLeave) {
    ShapeDesc zone = Box(Vector3f(1, 1, 1));
    zone.flags = kShapeTriggerMask;
    Actor* trigger = Static(zone, Vector3f(0, 0, 0));
    // Without gravity the path is exact. Box takes half sizes, so the zone reaches from -1 to 1
    // and the ball of radius 0.25 is in touch from y = 1.25 to y = -1.25, that is from 0.35 s to
    // 0.85 s of the 1.2 s stepped.
    Actor* ball = Dynamic(Sphere(0.25f), Vector3f(0, 3, 0), 1.0f, kBodyDisableGravity);
    ball->SetLinearVelocity(Vector3f(0, -5, 0));
    Step(60);
    EXPECT_EQ(Phases(recorder.TriggerSequence()), "ESL");
    ASSERT_FALSE(recorder.triggers.empty());
    EXPECT_EQ(recorder.triggers[0].trigger, trigger->GetShape(0));
    EXPECT_EQ(recorder.triggers[0].other, ball->GetShape(0));
    // The trigger never pushed the ball: it went straight through.
    EXPECT_NEAR(ball->GetGlobalPose().position.y, 3.0f - 5.0f * 1.2f, 1e-3f);
    EXPECT_NEAR(ball->GetLinearVelocity().y, -5.0f, 1e-4f);
}

TEST_F(ReportTest, TriggersMeetKinematicsMovedStaticsAndOtherTriggersButNotStillStatics) {
    ShapeDesc zone = Box(Vector3f(1, 1, 1));
    zone.flags = kShapeTriggerMask;
    Static(zone, Vector3f(0, 0, 0));
    Static(Sphere(0.5f), Vector3f(0, 0, 0));  // still static: never reported
    Step(1);
    EXPECT_TRUE(recorder.triggers.empty());

    Actor* moved = Static(Sphere(0.5f), Vector3f(10, 0, 0));
    // Created at x = 10 and then moved: it is the move that makes a static count for triggers.
    // Created in place, it would be like the still sphere above.
    moved->SetGlobalPosition(Vector3f(0.5f, 0, 0));
    Actor* kinematic = Dynamic(Sphere(0.5f), Vector3f(0, 0.5f, 0), 1.0f, kBodyKinematic);
    Actor* otherTrigger = Static(zone, Vector3f(20, 0, 0));
    // Now spans x from 0 to 2, which reaches the still sphere at the origin. That pair is reported
    // because its trigger moved.
    otherTrigger->SetGlobalPosition(Vector3f(1, 0, 0));
    Step(1);
    int enters = 0;
    for (const Recorder::Trigger& t : recorder.triggers) enters += t.status == kTriggerEnter;
    // The first trigger meets the moved sphere, the kinematic and the other trigger (one report for
    // the pair); the moved trigger also meets the moved sphere, the kinematic and the still sphere.
    EXPECT_EQ(enters, 6);
    (void)kinematic;
}

TEST_F(ReportTest, ReleasedShapeLeavesWithoutReport) {
    ShapeDesc zone = Box(Vector3f(1, 1, 1));
    zone.flags = kShapeTriggerMask;
    Static(zone);
    Actor* ball = Dynamic(Sphere(0.25f), Vector3f(0, 0, 0), 1.0f, kBodyDisableGravity);
    Step(2);
    // One letter per step: enter in the first, stay in the second. The release below must add no
    // 'L', unlike contacts, whose surviving partner is told of the end.
    EXPECT_EQ(recorder.TriggerSequence(), "ES");
    scene->ReleaseActor(*ball);
    Step(2);
    EXPECT_EQ(recorder.TriggerSequence(), "ES");
}

TEST_F(ReportTest, ReleasedActorEndsItsTouchesWithItsSideNull) {
    Actor* ground = Ground();
    ground->SetGroup(1);
    Actor* ball = Dynamic(Sphere(0.5f), Vector3f(0, 0.5f, 0));
    // Placed 3 m away so that the two balls touch the ground but not each other, which gives
    // exactly one pair per ball.
    Actor* other = Dynamic(Sphere(0.5f), Vector3f(3, 0.5f, 0));
    ball->SetGroup(1);
    other->SetGroup(1);
    Step(2);
    ASSERT_EQ(recorder.ContactSequence(), "SS");
    recorder.contacts.clear();
    scene->ReleaseActor(*ground);
    Step(1);
    ASSERT_EQ(recorder.ContactSequence(), "EE");
    for (const Recorder::Contact& c : recorder.contacts) {
        EXPECT_EQ(c.events, (uint32_t)kContactEndTouch);
        // Exactly one side is null: the released ground's. The surviving ball is still named.
        EXPECT_TRUE((c.a == nullptr) != (c.b == nullptr));
        EXPECT_TRUE(c.a == ball || c.b == ball || c.a == other || c.b == other);
    }
    // Told once; a partner released before the next step leaves nobody to tell.
    recorder.contacts.clear();
    Step(2);
    EXPECT_TRUE(recorder.contacts.empty());
    // The balls have fallen for three steps, roughly 2 cm, so the new floor touches them at once.
    Actor* floor = Ground();
    floor->SetGroup(1);
    Step(2);
    recorder.contacts.clear();
    scene->ReleaseActor(*floor);
    // Ends wait for the next step. Were the ball told inside the floor's release, its own 'E'
    // would be recorded here too.
    scene->ReleaseActor(*ball);
    Step(1);
    ASSERT_EQ(recorder.ContactSequence(), "E");
    EXPECT_TRUE(recorder.contacts[0].a == other || recorder.contacts[0].b == other);
}

TEST_F(ReportTest, ZeroTimeStepDetectsWithoutMoving) {
    ShapeDesc zone = Box(Vector3f(1, 1, 1));
    zone.flags = kShapeTriggerMask;
    Static(zone);
    Actor* ball = Dynamic(Sphere(0.25f), Vector3f(0, 0, 0));
    // Simulates and fetches by hand instead of through Step, to look at the recorder between the
    // two calls.
    scene->Simulate(0.0f);
    EXPECT_TRUE(recorder.triggers.empty());  // only inside the fetch
    scene->FetchResults(true);
    EXPECT_EQ(recorder.TriggerSequence(), "E");
    // Gravity acts on this ball, so an unchanged height shows that a step of zero length
    // integrates nothing.
    EXPECT_FLOAT_EQ(ball->GetGlobalPose().position.y, 0.0f);
}

TEST_F(ReportTest, MaterialsByIndexGiveShapesTheirBounce) {
    MaterialDesc bouncy;
    bouncy.restitution = 0.9f;
    bouncy.restitutionCombine = 3;  // maximum wins over the default average
    int index = scene->CreateMaterial(bouncy);
    ASSERT_GT(index, 0);
    MaterialDesc invalid;
    invalid.restitution = -1.0f;
    {
        OrvexTest::LogCapture log;
        EXPECT_EQ(scene->CreateMaterial(invalid), -1);
    }
    Ground();
    ShapeDesc ball = Sphere(0.25f);
    // The index is narrowed to 16 bits; the assertion above has already ruled out the -1 of a
    // refused material.
    ball.materialIndex = (uint16_t)index;
    Actor* bouncing = Dynamic(ball, Vector3f(0, 2, 0));
    Actor* dead = Dynamic(Sphere(0.25f), Vector3f(5, 2, 0));
    float bestBounce = 0.0f, bestDead = 0.0f;
    Step(40);  // both have landed by now
    // The fall of 1.75 m takes about 30 steps, and a bounce at 0.9 peaks near 1.67 m around step
    // 57, inside this window. Averaged with a ground that doesn't bounce, 0.45 would reach just
    // 0.6 m and miss the 1 m limit. Starting after the landing keeps the drop height of 2 m out of
    // the maximum.
    for (int i = 0; i < 40; ++i) {
        Step(1);
        bestBounce = std::max(bestBounce, bouncing->GetGlobalPose().position.y);
        bestDead = std::max(bestDead, dead->GetGlobalPose().position.y);
    }
    EXPECT_GT(bestBounce, 1.0f);
    EXPECT_LT(bestDead, 0.3f);
    MaterialDesc saved;
    ASSERT_TRUE(scene->SaveMaterial(index, saved));
    EXPECT_FLOAT_EQ(saved.restitution, 0.9f);
    EXPECT_TRUE(scene->ReleaseMaterial(index));
    // Material 0 can't be released, though a created one can.
    EXPECT_FALSE(scene->ReleaseMaterial(0));
}

TEST_F(ReportTest, GroupTableStopsCollisionBetweenShapeGroups) {
    ShapeDesc floor = Box(Vector3f(50, 0.5f, 50));
    floor.group = 3;
    Static(floor, Vector3f(0, -0.5f, 0));
    ShapeDesc ball = Sphere(0.5f);
    ball.group = 4;
    // Set as (4, 3) and read back as (3, 4): the table is symmetric.
    scene->SetGroupCollisionFlag(4, 3, false);
    EXPECT_FALSE(scene->GetGroupCollisionFlag(3, 4));
    Actor* through = Dynamic(ball, Vector3f(0, 1, 0));
    Step(50);
    EXPECT_LT(through->GetGlobalPose().position.y, -1.0f);
    // Switched on again while touching, the pair collides from the next step on.
    Actor* resting = Dynamic(Sphere(0.5f), Vector3f(5, 0.5f, 0));
    Step(5);
    EXPECT_NEAR(resting->GetGlobalPose().position.y, 0.5f, 0.03f);
    // Changing the group of a live shape takes effect without recreating the actor: the resting
    // ball drops about 0.78 m in the 20 steps.
    resting->GetShape(0)->SetGroup(4);
    Step(20);
    EXPECT_LT(resting->GetGlobalPose().position.y, 0.0f);
    // Starts 0.1 m deep in the floor and at rest, so coming back to 0.5 m needs the contact to
    // push it out.
    resting->SetGlobalPosition(Vector3f(5, 0.4f, 0));
    resting->SetLinearVelocity(Vector3f());
    scene->SetGroupCollisionFlag(3, 4, true);
    Step(20);
    EXPECT_NEAR(resting->GetGlobalPose().position.y, 0.5f, 0.05f);
}

}}  // namespace ::ORVEX_FILE_ID
