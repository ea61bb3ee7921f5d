// The legacy-animation drivers in the behaviour scene, driven by their engine events: the four-way
// blend by the angle of the motor's wanted movement, its step rule, and the velocity-matched
// animator's clip choice, its turn on the spot, its slow walk, its paused frame and its lean under a
// stopped clock.
#include <gtest/gtest.h>

#include <cmath>

#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/ActionList.h"
#include "Managed/SecondaryScripts/LocomotionAnimator.h"
#include "Managed/SecondaryScripts/MotionClip.h"
#include "Managed/SecondaryScripts/MotorLocomotionAnimator.h"
#include "Managed/SecondaryScripts/SteeringMotor.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/SecondaryScripts/LegacyClipSet.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;
using namespace SecondaryGame;

// Drives two animators through whole engine frames and reads the result from the legacy clips'
// states. The four-way fixture feeds a wanted direction to the motor and checks the blend weights,
// speeds and step events. The velocity fixture moves a separate root object between frames, and
// its animator works out speed and angle from the change in position. There the character stays
// inactive until Motions has filled in the clips, so a test calls Motions before its first Move.
// Angles are in degrees, with 0 along +z and 90 along +x.
constexpr float kDegrees = 3.14159265f / 180.0f;

// The sine goes to x and the cosine to z, so 90 gives +x, the character's right. The length serves
// as speed, or as the strength of the wanted movement.
Vector3 Heading(float degrees, float length = 1) {
    return Vector3{std::sin(degrees * kDegrees) * length, 0, std::cos(degrees * kDegrees) * length};
}

template <class T> ScriptRef<T> AddScript(OrvexTest::BehaviourScene& scene, GameObject& object) {
    return ScriptRef<T>::FromObject(scene.Add(object, T::StaticClass()).GetInstance());
}

// A character whose motor sits on the animated object itself, facing +z.
class FourWayBlend : public testing::Test {
protected:
    // Both scripts go on the same object, and the motor is made first because the animator is
    // handed a reference to it.
    void SetUp() override {
        motor = AddScript<SteeringMotor>(scene, character);
        animator = AddScript<MotorLocomotionAnimator>(scene, character);
        OrvexTest::SetUpFourWayAnimator(*animator, motor, clips);
        animator->stepActions = New<ActionList>();
    }
    // The direction is written before the frame runs, so the weights read afterwards already
    // belong to it.
    void Frame(Vector3 wanted) {
        motor->moveDirection = wanted;
        scene.RunFrame();
    }
    float Weight(const char* name) { return clips.State(name).GetWeight(); }

    OrvexTest::BehaviourScene scene;
    // Members are built in this order: the clip set needs the character, and the character needs
    // the scene.
    GameObject& character = scene.Make("character");
    OrvexTest::LegacyClipSet clips{character};
    ScriptRef<SteeringMotor> motor;
    ScriptRef<MotorLocomotionAnimator> animator;
};

TEST_F(FourWayBlend, TheAngleOfTravelAgainstTheFacingWeighsTheFourClipsToOne) {
    struct Case { float degrees, forward, right, backward, left; };
    // Between two neighbouring directions the weight shifts linearly over 90 degrees. -90.5 is
    // half a degree past left towards backward, so backward gets 0.5 / 90 = 0.0056 and left the
    // rest. The rows next to -90 and ±180 catch a wrong quadrant at the seams.
    const Case cases[] = {
        {0, 1, 0, 0, 0},
        {90, 0, 1, 0, 0},
        {-90, 0, 0, 0, 1},                  // exactly -90 is the left clip alone
        {-90.5f, 0, 0, 0.5f / 90, 1 - 0.5f / 90},
        {180, 0, 0, 1, 0},
        {-179.9f, 0, 0, 1 - 0.1f / 90, 0.1f / 90},
        {45, 0.5f, 0.5f, 0, 0},
    };
    for (const Case& c : cases) {
        Frame(Heading(c.degrees));
        EXPECT_NEAR(Weight("forward"), c.forward, 1e-3f) << c.degrees;
        EXPECT_NEAR(Weight("right"), c.right, 1e-3f) << c.degrees;
        EXPECT_NEAR(Weight("backward"), c.backward, 1e-3f) << c.degrees;
        EXPECT_NEAR(Weight("left"), c.left, 1e-3f) << c.degrees;
    }
    // The start-up left the base clip at full weight on layer 0 and the walks on layer 1.
    EXPECT_EQ(Weight("base"), 1.0f);
    // The walks sit on a higher layer than the base clip, so the base can keep its full weight
    // beneath them.
    EXPECT_EQ(clips.State("base").GetLayer(), 0);
    EXPECT_EQ(clips.State("left").GetLayer(), 1);
}

TEST_F(FourWayBlend, AlmostStandingStillSlowsTheClipsButKeepsTheirWeights) {
    Frame(Heading(90));
    // The direction flips to the left, but at a strength of only 0.005. A blend worked out anew
    // would put left at 1; instead the weights from the frame before must stand, and only the
    // speed follows.
    Frame(Heading(-90, 0.005f));
    EXPECT_EQ(Weight("right"), 1.0f);
    EXPECT_EQ(Weight("left"), 0.0f);
    for (const char* name : {"forward", "right", "backward", "left"}) EXPECT_NEAR(clips.State(name).GetSpeed(), 0.005f, 1e-6f) << name;
}

TEST_F(FourWayBlend, StepsRunOncePerPhaseWrapAtMostEveryTenthOfASecondAndNotAtTwoTenthsSpeed) {
    animator->sendSteps = true;
    for (int i = 0; i < 10; ++i) scene.RunFrame();   // the clock past the first tenth of a second
    ScriptRef<OrvexEngine::AnimationState> forward = animator->get_animation()->get_Item("forward"_s);
    struct Step { float normalizedTime, speed; bool stepped; };
    // The phases noted here fit 4 × time + 0.1 without its whole part: 0.20 gives 0.9, and 0.25
    // gives 1.1, which wraps to 0.1. A step is due when the phase falls back like this.
    const Step steps[] = {
        {0.20f, 1, false},   // phase 0.9
        {0.25f, 1, true},    // wraps to 0.1
        {0.45f, 1, false},
        {0.50f, 1, false},   // wraps again one frame later: too soon
        {0.70f, 1, false},
        {0.75f, 0.2f, false},   // wraps, but at exactly 0.2 nothing is sent and the phase is kept
        {0.75f, 1, true},       // the kept phase 0.9 sees the wrap now
    };
    for (const Step& step : steps) {
        forward->set_normalizedTime(step.normalizedTime);
        // Cleared before each frame, so the flag tells whether this very frame ran the actions.
        animator->stepActions->done = false;
        Frame(Heading(0, step.speed));
        EXPECT_EQ(animator->stepActions->done, step.stepped) << step.normalizedTime;
        if (step.normalizedTime != 0.50f) continue;
        // Without this wait the last row could be held back by the time limit, and the test would
        // not show that the kept phase makes the step.
        for (int i = 0; i < 6; ++i) scene.RunFrame();   // past the tenth of a second
    }
}

// A root on its own object moved between frames; the animator measures it.
class VelocityMatching : public testing::Test {
protected:
    // The character is still inactive here, so the animator can be given its bones and clips
    // before its start-up needs them.
    void SetUp() override {
        OrvexTest::LegacyClipSet& set = clips;
        animator = AddScript<LocomotionAnimator>(scene, character);
        animator->body = ScriptRef<OrvexEngine::Component>::FromObject(ObjectToScriptingObject(root.GetTransformPtr()));
        animator->upperBone = ScriptRef<OrvexEngine::Transform>::FromObject(ObjectToScriptingObject(upper.GetTransformPtr()));
        animator->counterBone = ScriptRef<OrvexEngine::Transform>::FromObject(ObjectToScriptingObject(counter.GetTransformPtr()));
        animator->idleClip = set.Add("idle", 1);
        animator->turnClip = set.Add("turn", 1);
        animator->leanClip = set.Add("lean", 1);
        animator->animationComponent = animator->get_animation();
        animator->stepActions = New<ActionList>();
    }
    // Its disable hook pauses the lean while the clips are still there.
    void TearDown() override { character.Deactivate(); }
    // Gives the animator its recorded clips, then wakes it. The order matters: start-up works out
    // each clip's angle from its velocity, so the array must be complete before Activate.
    void Motions(std::initializer_list<std::pair<const char*, Vector3>> recorded) {
        animator->motions = ScriptArrayOf<ScriptRef<MotionClip>>::Create(int32_t(recorded.size()));
        int32_t at = 0;
        for (const auto& [name, velocity] : recorded) {
            ScriptRef<MotionClip> motion = New<MotionClip>();
            motion->clip = clips.Add(name, 1);
            motion->velocity = velocity;
            animator->motions->Set(at++, motion);
        }
        character.Activate();
        scene.RunFrame();   // start-up, standing
    }
    // One frame with the root moved on by `velocity` for it.
    void Move(Vector3 velocity) {
        // A frame lasts 1/60 s, so shifting the root by velocity / 60 makes the animator measure
        // just that velocity.
        Transform& transform = *root.GetTransformPtr();
        transform.SetPosition(transform.GetPosition() + Vector3f(velocity.x, velocity.y, velocity.z) / 60.0f);
        scene.RunFrame();
    }
    // Finds the current clip by object identity, not by its values, so two clips with equal
    // velocities can be told apart. Returns -1 when none is chosen.
    int32_t Chosen() {
        for (int32_t i = 0; i < animator->motions->GetLength(); ++i)
            if (animator->motions->Get(i).Object() == animator->currentMotion.Object()) return i;
        return -1;
    }

    OrvexTest::BehaviourScene scene;
    GameObject& character = scene.Make("character", false);
    GameObject& root = scene.Make("root");
    GameObject& upper = scene.Make("upper");
    GameObject& counter = scene.Make("counter");
    OrvexTest::LegacyClipSet clips{character};
    ScriptRef<LocomotionAnimator> animator;
};

TEST_F(VelocityMatching, WalkingBackwardsMatchesTheClipAtMinusOneSeventyNineByOneDegree) {
    // Travel at 180 and the clip at -179 lie 1 degree apart around the circle, but 359 by plain
    // subtraction. The strafe at 170 is there to win if the difference is not wrapped.
    Motions({{"walk", Heading(0, 1.5f)}, {"back", Heading(-179, 1.5f)}, {"strafe", Heading(170, 3)}});
    EXPECT_NEAR(animator->motions->Get(1)->angle, -179.0f, 1e-3f);
    for (int i = 0; i < 3; ++i) Move(Heading(180, 1.5f));
    // Straight back may be measured as 180 or -180, so only the size is checked.
    EXPECT_NEAR(std::fabs(animator->localAngle), 180.0f, 0.01f);
    EXPECT_EQ(Chosen(), 1);
    // Its state was cross-faded in on its layer.
    EXPECT_TRUE(clips.State("back").GetEnabled());
    EXPECT_EQ(clips.State("back").GetLayer(), 1);
}

TEST_F(VelocityMatching, OfEqualScoresTheEarlierWinsAndStaysUntilAnotherFallsBelowNineTenthsOfItsScore) {
    Motions({{"slow", Heading(0, 1)}, {"twin", Heading(0, 1)}, {"fast", Heading(0, 2)}});
    // At 1.2 slow and twin both miss by 0.2, and fast by 0.8. The tie goes to the first in the
    // array.
    Move(Heading(0, 1.2f));
    EXPECT_EQ(Chosen(), 0);
    struct Step { float speed; int32_t chosen; };
    // At 1.52 the fast clip scores 0.48 against the slow one's 0.52 × 0.9; at 1.56, 0.44 against 0.504.
    const Step steps[] = {{1.52f, 0}, {1.56f, 2}, {1.48f, 2}};
    // The last step shows the same rule from the other side. At 1.48 slow is nearer with 0.48
    // against 0.52, yet that is not below 0.52 × 0.9 = 0.468, so fast stays.
    for (const Step& step : steps) {
        Move(Heading(0, step.speed));
        EXPECT_EQ(Chosen(), step.chosen) << step.speed;
    }
    // Standing still drops the choice altogether, without regard to the nine-tenths rule.
    Move(Vector3{0, 0, 0});
    EXPECT_FALSE(animator->currentMotion);
}

TEST_F(VelocityMatching, StandingTwistedPastEightyDegreesTheFeetFollowWithTheTurnClip) {
    Motions({{"walk", Heading(0, 1.5f)}});
    // Half a second of standing lets the idle weight rise above 0.9 before the root is turned.
    for (int i = 0; i < 30; ++i) Move(Vector3{0, 0, 0});
    EXPECT_GT(animator->idleWeight, 0.9f);
    EXPECT_FALSE(clips.State("turn").GetEnabled());
    Quaternionf quarterTurn;
    // The conversion takes radians, hence the factor.
    EulerToQuaternion(Vector3f(0, 90 * kDegrees, 0), quarterTurn);
    root.GetTransformPtr()->SetRotation(quarterTurn);
    Move(Vector3{0, 0, 0});
    // Within one frame the reference direction jumps to the new facing, +x, and the twist takes up
    // the difference of -90. The turn clip is checked a frame later.
    EXPECT_NEAR(animator->bodyTwist, -90.0f, 0.5f);
    EXPECT_NEAR(animator->referenceForward.x, 1.0f, 1e-3f);
    Move(Vector3{0, 0, 0});
    EXPECT_TRUE(clips.State("turn").GetEnabled());
}

TEST_F(VelocityMatching, TheLeanStaysOffWhileTheClockIsStopped) {
    // The clock must stop before Motions, because that is where the character wakes and the lean
    // would be started.
    scene.time.SetTimeScale(0);
    Motions({{"walk", Heading(0, 1.5f)}});
    EXPECT_FALSE(clips.State("lean").GetEnabled());
    scene.time.SetTimeScale(1);
    // Switching the script off and on runs its enable hook again, this time with the clock going.
    animator->set_enabled(false);
    animator->set_enabled(true);
    EXPECT_TRUE(clips.State("lean").GetEnabled());
    EXPECT_EQ(clips.State("lean").GetLayer(), 4);
    EXPECT_FLOAT_EQ(clips.State("lean").GetSpeed(), 0.6f);
}

TEST_F(VelocityMatching, AtPointFourUnitsASecondTheIdleRisesAndTheTwistStandsWhileAClipIsStillChosen) {
    Motions({{"walk", Heading(0, 1.5f)}});
    // Sideways, no clip's velocity points along the travel: moving, the twist would turn towards it.
    const struct { float speed; bool standing; } cases[] = {{0.4f, true}, {1.0f, false}};
    for (const auto& c : cases) {
        float idle = animator->idleWeight;
        for (int i = 0; i < 10; ++i) {
            Move(Heading(90, c.speed));
            // Compared with the frame before, so the idle has to rise on each of the ten frames
            // and not just overall.
            if (c.standing) { EXPECT_GT(animator->idleWeight, idle) << i; }
            idle = animator->idleWeight;
        }
        EXPECT_NEAR(animator->localSpeed, c.speed, 1e-3f);
        EXPECT_EQ(Chosen(), 0) << c.speed;
        EXPECT_TRUE(clips.State("walk").GetEnabled());
        if (c.standing) EXPECT_EQ(animator->bodyTwist, 0.0f);
        else EXPECT_GT(animator->bodyTwist, 45.0f);
    }
}

TEST_F(VelocityMatching, APausedFrameKeepsTheMeasuredMotionAndTheBlendsFinite) {
    Motions({{"walk", Heading(0, 1.5f)}});
    for (int i = 0; i < 5; ++i) Move(Heading(0, 1.5f));
    const float idle = animator->idleWeight;
    scene.time.SetTimeScale(0);
    // This frame has a length of zero. Dividing the distance moved by it would give no usable
    // speed, so the last measured 1.5 has to stand.
    scene.RunFrame();
    EXPECT_EQ(animator->idleWeight, idle);
    EXPECT_EQ(clips.State("idle").GetWeight(), idle);
    EXPECT_NEAR(animator->localSpeed, 1.5f, 1e-3f);
    EXPECT_EQ(Chosen(), 0);
    EXPECT_FALSE(std::isnan(animator->bodyTwist));
    scene.time.SetTimeScale(1);
    Move(Heading(0, 1.5f));
    EXPECT_NEAR(animator->localSpeed, 1.5f, 1e-3f) << "measured from the position before the pause";
    // A NaN that once got into a smoothed weight would stay there in later frames, so the check
    // comes after the clock runs again.
    EXPECT_FALSE(std::isnan(animator->idleWeight));
    EXPECT_FALSE(std::isnan(clips.State("idle").GetWeight()));
}

}}  // namespace ::ORVEX_FILE_ID
