/*
 * Walks capsule controllers into steps, ramps and other capsules, and checks where they end up and
 * which contacts they report. The walking tests place a capsule with Make, drive it with Walk and
 * read the result from Position, from flags, which holds the last move's contacts, or from the
 * recorder that Make installs as callback. The capsules move through Controller::Move alone; the
 * scene is not stepped. Loops release the capsule and its obstacles after each case, so that the
 * next starts on bare ground.
 */
#include <cfloat>
#include <cmath>
#include <vector>

#include "Platform/PhysicsKit/Controller.h"
#include "Tests/Platform/PhysicsKit/PhysicsKitTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

using namespace PhysicsKit;

namespace { namespace ORVEX_FILE_ID {

// Keeps shape hits as copies and controller hits as pairs of addresses, the moving one first, in
// the order they arrive.
struct HitRecorder : public ControllerHitReport {
    void OnShapeHit(const ControllerShapeHit& hit) override { hits.push_back(hit); }
    int OnControllerHit(Controller& controller, Controller& other) override {
        controllerHits.emplace_back(&controller, &other);
        return 0;
    }
    std::vector<ControllerShapeHit> hits;
    std::vector<std::pair<Controller*, Controller*>> controllerHits;
};

class ControllerTest : public OrvexTest::PhysicsKitTest {
protected:
    void SetUp() override {
        PhysicsKitTest::SetUp();
        Ground();
    }
    // A capsule 2 m tall (radius 0.5, 1 m between the cap centres) standing on the ground at x = 0.
    Controller* Make(float stepOffset, float slopeDegrees, float x = 0.0f, int climbingMode = kClimbEasy) {
        CapsuleControllerDesc desc;
        desc.climbingMode = climbingMode;
        desc.position[0] = x;
        // Half the 2 m capsule plus the skin width: 1.08 is the height at which it rests, and the
        // tests measure climbs from there.
        desc.position[1] = 1.0f + 0.08f;
        desc.radius = 0.5f;
        desc.height = 1.0f;
        desc.skinWidth = 0.08f;
        desc.stepOffset = stepOffset;
        // The limit is given as a cosine, so a steeper limit is a smaller number: 0 degrees gives
        // 1, 45 about 0.71, 80 about 0.17.
        desc.slopeLimit = std::cos(slopeDegrees / 180.0f * 3.1415927f);
        desc.callback = &recorder;
        return manager.CreateController(*scene, desc);
    }
    // Walks along +x with gravity for a number of 0.05 s frames.
    void Walk(Controller* controller, int frames, float speed = 2.0f) {
        // At the default speed a frame moves 0.1 m across and 0.5 m down, so 40 frames cover 4 m
        // if nothing blocks. Each move overwrites flags.
        for (int i = 0; i < frames; ++i) flags = controller->Move(Vector3f(speed * 0.05f, -0.5f, 0), 0xFFFFFFFF, 0.0f, 1.0f);
    }
    Vector3f Position(Controller* controller) {
        double p[3];
        controller->GetPosition(p);
        return Vector3f((float)p[0], (float)p[1], (float)p[2]);
    }
    void TearDown() override {
        // The controllers were made in the fixture's scene, so they go before the base class tears
        // down.
        manager.PurgeControllers();
        PhysicsKitTest::TearDown();
    }
    ControllerManager manager;
    HitRecorder recorder;
    uint32_t flags = 0;
};

TEST_F(ControllerTest, StandsOnTheGroundAndReportsBelow) {
    Controller* controller = Make(0.3f, 45.0f);
    ASSERT_NE(controller, nullptr);
    Walk(controller, 5);
    // Masked, because a move may report other contacts along with the one below.
    EXPECT_EQ(flags & kCollisionDown, (uint32_t)kCollisionDown);
    EXPECT_NEAR(Position(controller).y, 1.08f, 0.02f);
    // Five frames of 0.1 m.
    EXPECT_NEAR(Position(controller).x, 0.5f, 0.01f);
    ASSERT_FALSE(recorder.hits.empty());
    EXPECT_EQ(recorder.hits.back().controller, controller);
}

TEST_F(ControllerTest, ClimbsAStepUnderItsOffsetButNotOneAbove) {
    struct Case {
        float stepOffset;
        float stepHeight;
        bool climbs;
    };
    // Offsets above the capsule's own height climb taller steps; huge ones still keep the footing.
    const Case cases[] = {{0.3f, 0.2f, true}, {0.3f, 0.5f, false}, {4.0f, 3.0f, true}, {1e10f, 0.2f, true}, {FLT_MAX, 0.2f, true}};
    for (const Case& c : cases) {
        // Box takes half extents: the step stands on the ground with its top at stepHeight and
        // spans x = 1 to 5.
        Actor* step = Static(Box(Vector3f(2, c.stepHeight * 0.5f, 2)), Vector3f(3.0f, c.stepHeight * 0.5f, 0));
        Controller* controller = Make(c.stepOffset, 45.0f);
        Walk(controller, 40);
        Vector3f at = Position(controller);
        if (c.climbs) {
            EXPECT_GT(at.x, 3.0f) << c.stepOffset << " " << c.stepHeight;
            EXPECT_NEAR(at.y, 1.08f + c.stepHeight, 0.03f) << c.stepOffset << " " << c.stepHeight;
            EXPECT_EQ(flags & kCollisionDown, (uint32_t)kCollisionDown) << c.stepOffset;
        } else {
            // The face at x = 1 stops a capsule of radius 0.5 plus 0.08 of skin near x = 0.42.
            EXPECT_LT(at.x, 0.55f) << c.stepHeight;
            EXPECT_NEAR(at.y, 1.08f, 0.03f) << c.stepHeight;
            EXPECT_EQ(flags & kCollisionSides, (uint32_t)kCollisionSides);
        }
        // The next case puts its step in the same place, so this one has to go first.
        manager.ReleaseController(*controller);
        scene->ReleaseActor(*step);
    }
}

TEST_F(ControllerTest, WalksUpASlopeUnderItsLimitAndStopsAtOneOver) {
    struct Case {
        float slopeDegrees;
        bool climbs;
    };
    const Case cases[] = {{30.0f, true}, {60.0f, false}};
    for (const Case& c : cases) {
        float angle = c.slopeDegrees / 180.0f * 3.1415927f;
        // A long ramp rising along +x from x = 1.
        Quaternionf tilt(0, 0, std::sin(angle * 0.5f), std::cos(angle * 0.5f));
        // Sets the low edge of the ramp's top face at ground level. For 30 degrees the centre is
        // about (5.33, 2.07), and the corner 5 back and 0.5 up along the tilted axes lands at
        // (0.75, 0).
        Vector3f centre(1.0f + 5.0f * std::cos(angle), 5.0f * std::sin(angle) - 0.5f * std::cos(angle), 0);
        Actor* ramp = Static(Box(Vector3f(5, 0.5f, 3)), centre, tilt);
        Controller* controller = Make(0.3f, 45.0f);
        Walk(controller, 60);
        Vector3f at = Position(controller);
        if (c.climbs) {
            EXPECT_GT(at.y, 2.0f) << c.slopeDegrees;
        } else {
            EXPECT_LT(at.x, 1.0f) << c.slopeDegrees;
            // Allows a small rise above the resting 1.08, but no real climb.
            EXPECT_LT(at.y, 1.3f) << c.slopeDegrees;
        }
        manager.ReleaseController(*controller);
        scene->ReleaseActor(*ramp);
    }
}

TEST_F(ControllerTest, ConstrainedClimbingStopsAtEdgesAboveTheStepOffsetButStillWalksSlopesAndSteps) {
    struct Case {
        int mode;
        float stepHeight;
        bool climbs;
    };
    // A 0.35 m box is above the 0.1 m step offset, but the round bottom meets its edge at a walkable
    // angle under an 80 degree slope limit.
    const Case cases[] = {{kClimbEasy, 0.35f, true}, {kClimbConstrained, 0.35f, false}, {kClimbConstrained, 0.08f, true}};
    for (const Case& c : cases) {
        Actor* step = Static(Box(Vector3f(2, c.stepHeight * 0.5f, 2)), Vector3f(3.0f, c.stepHeight * 0.5f, 0));
        // Leaving out the skin, a bottom of radius 0.5 meets an edge 0.35 up where the normal's
        // upward part is (0.5 - 0.35) / 0.5 = 0.3, about 73 degrees. That is under the 80 degree
        // limit, so between the first two cases only the climbing mode differs.
        Controller* controller = Make(0.1f, 80.0f, 0.0f, c.mode);
        ASSERT_NE(controller, nullptr);
        Walk(controller, 40);
        Vector3f at = Position(controller);
        if (c.climbs)
            EXPECT_GT(at.x, 3.0f) << c.mode << " " << c.stepHeight;
        else
            EXPECT_LT(at.x, 1.0f) << c.mode << " " << c.stepHeight;
        manager.ReleaseController(*controller);
        scene->ReleaseActor(*step);
    }
    // A walkable ramp is a slope, not an edge.
    float angle = 30.0f / 180.0f * 3.1415927f;
    Quaternionf tilt(0, 0, std::sin(angle * 0.5f), std::cos(angle * 0.5f));
    Vector3f centre(1.0f + 5.0f * std::cos(angle), 5.0f * std::sin(angle) - 0.5f * std::cos(angle), 0);
    Actor* ramp = Static(Box(Vector3f(5, 0.5f, 3)), centre, tilt);
    // The 30 degree ramp is under this 45 degree limit, so the capsule may rise far more than the
    // 0.1 m step offset, even in constrained mode.
    Controller* controller = Make(0.1f, 45.0f, 0.0f, kClimbConstrained);
    Walk(controller, 60);
    EXPECT_GT(Position(controller).y, 2.0f);
    manager.ReleaseController(*controller);
    scene->ReleaseActor(*ramp);
}

// An offset past the top of the scene climbs what a tall one climbs: the edge probe started from
// so far above that it lost where the edge was, and constrained climbing refused a low step.
TEST_F(ControllerTest, AnOffsetPastTheSceneClimbsWhatATallOneClimbs) {
    // With a limit of 0 degrees only level ground counts as walkable, so the climb has to come
    // from the step offset and not from the slope rule.
    for (const float slopeDegrees : {0.0f, 45.0f}) {
        for (const float stepOffset : {10.0f, 1e30f, FLT_MAX}) {
            Actor* step = Static(Box(Vector3f(2, 0.1f, 2)), Vector3f(3.0f, 0.1f, 0));
            Controller* controller = Make(stepOffset, slopeDegrees, 0.0f, kClimbConstrained);
            ASSERT_NE(controller, nullptr);
            Walk(controller, 40);
            const Vector3f at = Position(controller);
            EXPECT_GT(at.x, 3.0f) << slopeDegrees << " " << stepOffset;
            EXPECT_NEAR(at.y, 1.08f + 0.2f, 0.03f) << slopeDegrees << " " << stepOffset;
            manager.ReleaseController(*controller);
            scene->ReleaseActor(*step);
        }
    }
}

// Something far up, elsewhere or right above the path, bounds no step: rising that far and falling
// back lost the capsule's place, or left it at no number.
TEST_F(ControllerTest, AnEnormousOffsetKeepsItsFootingBesideSomethingFarUp) {
    // The first two hang far off to the side, the last two over the step on the path. Floats near
    // 1e7 are 1 apart, and near 1e20 about 9e12, so a height of 1.08 can't survive being added to
    // such numbers and taken away again.
    const Vector3f places[] = {{100, 1e20f, 0}, {100, 3e38f, 0}, {2, 1e20f, 0}, {2, 1e7f, 0}};
    for (const Vector3f& place : places) {
        const float far = place.y;
        Actor* flung = Static(Box(Vector3f(1, 1, 1)), place);
        Actor* step = Static(Box(Vector3f(2, 0.1f, 2)), Vector3f(3.0f, 0.1f, 0));
        Controller* controller = Make(FLT_MAX, 45.0f, 0.0f, kClimbConstrained);
        ASSERT_NE(controller, nullptr);
        // Four frames end at x = 0.4, just short of touching the step, so this checks plain
        // walking on flat ground under the huge offset; the next 30 frames make the climb.
        Walk(controller, 4);
        EXPECT_NEAR(Position(controller).x, 0.4f, 1e-3f) << far;
        EXPECT_NEAR(Position(controller).y, 1.08f, 0.03f) << far;
        Walk(controller, 30);
        EXPECT_GT(Position(controller).x, 3.0f) << far;
        EXPECT_NEAR(Position(controller).y, 1.08f + 0.2f, 0.03f) << far;
        manager.ReleaseController(*controller);
        scene->ReleaseActor(*step);
        scene->ReleaseActor(*flung);
    }
}

TEST_F(ControllerTest, WalkingIntoAnotherControllerReportsAControllerHitNotAShapeHit) {
    Controller* walker = Make(0.3f, 45.0f);
    // Two capsules of radius 0.5 touch when their centres are 1 m apart, so the walker must stop
    // before x = 2.
    Controller* standing = Make(0.3f, 45.0f, 3.0f);
    Walk(walker, 40);
    EXPECT_LT(Position(walker).x, 2.0f);  // held back by the other capsule
    EXPECT_EQ(flags & kCollisionSides, (uint32_t)kCollisionSides);
    ASSERT_FALSE(recorder.controllerHits.empty());
    for (const auto& [mover, other] : recorder.controllerHits) {
        EXPECT_EQ(mover, walker);
        EXPECT_EQ(other, standing);
    }
    // A controller has an actor of its own, and touching it must not also show up as a shape hit.
    for (const ControllerShapeHit& hit : recorder.hits) EXPECT_NE(&hit.shape->GetActor(), &standing->GetActor());
    // One report per touched controller and move.
    recorder.controllerHits.clear();
    // The walker already stands against the other capsule, so this single push has to give exactly
    // one new report.
    walker->Move(Vector3f(0.1f, 0, 0), 0xFFFFFFFF, 0.0f, 1.0f);
    EXPECT_EQ(recorder.controllerHits.size(), 1u);
}

TEST_F(ControllerTest, InvalidDescriptorIsRefused) {
    // Each descriptor spoils one field and leaves the others at their defaults, so a refusal
    // points to that field.
    CapsuleControllerDesc badRadius;
    badRadius.radius = -1.0f;
    CapsuleControllerDesc badClimbing;
    badClimbing.climbingMode = 2;
    CapsuleControllerDesc zUp;  // only y up is built
    zUp.upDirection = 2;
    OrvexTest::LogCapture log;
    for (const CapsuleControllerDesc* desc : {&badRadius, &badClimbing, &zUp}) EXPECT_EQ(manager.CreateController(*scene, *desc), nullptr);
    EXPECT_EQ(manager.GetControllerCount(), 0u);
    // One log message for each refused descriptor.
    EXPECT_EQ(log.Get().size(), 3u);
}

}}  // namespace ::ORVEX_FILE_ID
