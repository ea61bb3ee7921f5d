// The character controller: steps and slopes, collision flags, hit messages and what a message may
// do to the move, gravity from root motion, and the transform driving the capsule.
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/PhysicsKit/Controller.h"
#include "Platform/PhysicsKit/Shape.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/CharacterController.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"
#include "Tests/Runtime/Physics/PhysicsTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::PhysicsScene;

// Looks up the script class registered for a test script type, so that a test can hand it to
// AddScript and make the walker a receiver of hit messages.
template <class T>
ScriptClass* ClassOf() {
    return Orvex::Script::ScriptClassOf<T>::Get();
}

// A controller standing on the ground at x, its capsule (height 2, radius 0.5) resting on y = 0.
CharacterController& MakeWalker(PhysicsScene& scene, float x = 0.0f) {
    // The centre sits at 1.08, half the height of 2 plus 0.08. The object's name matters too: the
    // hit events, the hit reader and the nesting error are all matched against "walker".
    GameObject& walker = scene.Make("walker", Vector3f(x, 1.0f + 0.08f, 0), "CharacterController", nullptr);
    return scene.Get<CharacterController>(walker, kClassCharacterController);
}

// Makes a box collider with no other component asked for. The size is the full edge length, so a
// face lies half of it from the centre: centre x 1.5 with size 1 puts the near face at x = 1,
// where a walker of radius 0.5 is stopped near x = 0.5. The object is returned so that a caller
// can still turn or move it, as the ramp test does.
GameObject& MakeBlock(PhysicsScene& scene, const char* name, const Vector3f& centre, const Vector3f& size) {
    GameObject& block = scene.Make(name, centre, "BoxCollider", nullptr);
    scene.Get<BoxCollider>(block, kClassBoxCollider).SetSize(size);
    return block;
}

// Walks +x in small moves, with a little gravity so that it stays on what it stands on.
// Moves of `stride` along +x, each `fall` down.
void Walk(CharacterController& controller, float distance, float stride = 0.05f, float fall = 0.02f) {
    // Counts the distance asked for, not the distance covered, so a blocked walker gets as many
    // moves as a free one and the loop ends either way. The last move is a whole stride, which may
    // carry the total slightly past the distance.
    for (float done = 0.0f; done < distance; done += stride) controller.Move(Vector3f(stride, -fall, 0));
}

// Each case walks 3 units from x = 0 towards a step whose front face is at x = 2. A low step must
// be climbed and a high one must stop the walker, both with coarse moves and with fine ones, since
// a result that held for one stride alone would depend on the frame rate.
TEST(CharacterController, ClimbsStepsUnderItsOffsetOnly) {
    struct Case {
        float step;
        float stride;
        float fall;
        bool climbs;
    };
    // A walk of 1.2 units a second at 60 moves a second, each falling by one step of gravity: the
    // round bottom meets the step's edge at a slant before it is over the top.
    const Case cases[] = {{0.2f, 0.05f, 0.02f, true}, {0.2f, 0.02f, 0.0027f, true}, {0.5f, 0.05f, 0.02f, false}, {0.5f, 0.02f, 0.0027f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.step << " by " << c.stride << ", falling " << c.fall);
        PhysicsScene scene;
        scene.MakeGround();
        // Centred at half its height, the step stands on y = 0 and its top is at c.step. It spans
        // x from 2 to 4, so a walker that climbs is still on it when the walk ends.
        MakeBlock(scene, "step", Vector3f(3, c.step / 2.0f, 0), Vector3f(2, c.step, 4));
        CharacterController& controller = MakeWalker(scene);
        Walk(controller, 3.0f, c.stride, c.fall);
        const Vector3f position = controller.GetGameObject().GetTransformPtr()->GetPosition();
        if (c.climbs) {
            // Past 2.5 the capsule's centre is well over the step, and its height must have risen
            // with it: for the step of 0.2 that is above 1.15, which a walker still on the ground
            // at about 1.08 would fail.
            EXPECT_GT(position.x, 2.5f);
            EXPECT_GT(position.y, 1.0f + c.step - 0.05f);
        } else {
            EXPECT_LT(position.x, 2.0f);
            // The flags are those of the last move, so the walker must still be pushing against
            // the step when the walk ends. The side bit is 1, hence the comparison with 1u.
            EXPECT_EQ(controller.GetCollisionFlags() & CharacterController::kCollidedSides, 1u);
        }
    }
}

TEST(CharacterController, WalksUpSlopesBelowItsLimitAndStopsAtSteeperOnes) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (const Case c : {Case{20.0f, true}, Case{60.0f, false}}) {
        SCOPED_TRACE(c.degrees);
        PhysicsScene scene;
        scene.MakeGround();
        // A ramp rising towards +x from x = 1.
        const float angle = c.degrees * 3.1415927f / 180.0f;
        // Made at the origin and placed afterwards, because the position depends on the angle.
        GameObject& ramp = MakeBlock(scene, "ramp", Vector3f(), Vector3f(6, 0.2f, 4));
        ramp.GetTransformPtr()->SetRotation(AxisAngleToQuaternion(Vector3f(0, 0, 1), angle));
        // Half the ramp's length of 6 is 3, so this centre puts the middle of its lower end at (1,
        // -0.1). With a thickness of 0.2 the upper face then begins close to the ground at x = 1,
        // leaving no ledge to climb first. At 20 degrees the centre is about (3.82, 0.93).
        ramp.GetTransformPtr()->SetPosition(Vector3f(1 + 3 * std::cos(angle), 3 * std::sin(angle) - 0.1f, 0));
        CharacterController& controller = MakeWalker(scene, -1.0f);
        // From x = -1 an unhindered walk of 3 ends near x = 2, one unit along the ramp. At 20
        // degrees the surface has risen by about 0.36 there, enough to pass the bound of 1.3 from
        // a start of 1.08.
        Walk(controller, 3.0f);
        const float height = controller.GetGameObject().GetTransformPtr()->GetPosition().y;
        if (c.climbs)
            EXPECT_GT(height, 1.3f);
        else
            EXPECT_LT(height, 1.0f + 0.3f + 0.1f);  // no higher than its step offset
    }
}

TEST(CharacterController, ReportsSidesAboveAndBelow) {
    PhysicsScene scene;
    scene.MakeGround();
    MakeBlock(scene, "wall", Vector3f(1.5f, 1, 0), Vector3f(1, 2, 4));
    MakeBlock(scene, "ceiling", Vector3f(-3, 2.6f, 0), Vector3f(2, 0.2f, 4));
    CharacterController& controller = MakeWalker(scene);
    // Compared whole, not masked: a short move straight down onto the ground must report below and
    // nothing else.
    EXPECT_EQ(controller.Move(Vector3f(0, -0.2f, 0)), uint32_t(CharacterController::kCollidedBelow));
    // Masked to the side bit, so that a contact with the ground during the same move does not
    // matter.
    EXPECT_EQ(controller.Move(Vector3f(2, 0, 0)) & CharacterController::kCollidedSides, 1u);
    // Under the ceiling, whose lower face is at 2.5. The capsule's top is at 2.1, so the move up
    // by 1 meets it after about 0.4, with no wall or ground in the way.
    controller.GetGameObject().GetTransformPtr()->SetPosition(Vector3f(-3, 1.1f, 0));
    EXPECT_EQ(controller.Move(Vector3f(0, 1, 0)), uint32_t(CharacterController::kCollidedAbove));
    // The getter holds the same flags that the last move returned.
    EXPECT_EQ(controller.GetCollisionFlags(), uint32_t(CharacterController::kCollidedAbove));
}

TEST(CharacterController, SendsOneHitMessagePerTouchedShapeOnlyToReceivers) {
    PhysicsScene scene;
    scene.MakeGround();
    MakeBlock(scene, "wall", Vector3f(1.5f, 1, 0), Vector3f(1, 2, 4));
    CharacterController& controller = MakeWalker(scene);
    controller.Move(Vector3f(2, -0.1f, 0));
    // The events are written by the script, so a walker without one leaves the list empty although
    // it has just hit the wall.
    EXPECT_TRUE(OrvexTest::PhysicsEvents().empty());
    scene.AddScript(controller.GetGameObject(), ClassOf<PhysicsTestScripts::ControllerHitScript>());
    // Back to the start, so that the second move meets the same shapes as the first and the script
    // is the one difference.
    controller.GetGameObject().GetTransformPtr()->SetPosition(Vector3f(0, 1.08f, 0));
    controller.Move(Vector3f(2, -0.1f, 0));
    EXPECT_FALSE(OrvexTest::PhysicsEvents().empty());
    // Whatever number of shapes was touched, each event must come from the walker and be a
    // controller hit; the blocks have no script and must not appear.
    for (const std::string& event : OrvexTest::PhysicsEvents()) EXPECT_EQ(event, "walker:OnControllerColliderHit");
}

TEST(CharacterController, TheHitMessageCarriesControllerColliderPointNormalAndMove) {
    PhysicsScene scene;
    // No ground is made here, so the wall is the one shape the move can touch and the first hit
    // recorded must be the wall's.
    MakeBlock(scene, "wall", Vector3f(1.5f, 1, 0), Vector3f(1, 4, 4));
    CharacterController& controller = MakeWalker(scene);
    scene.AddScript(controller.GetGameObject(), ClassOf<PhysicsTestScripts::ControllerHitReaderScript>());
    // The list is shared between tests, so it is emptied before the move and again at the end.
    OrvexTest::ControllerHitsSeen().clear();
    controller.Move(Vector3f(2, 0, 0));
    ASSERT_FALSE(OrvexTest::ControllerHitsSeen().empty());
    const OrvexTest::ControllerHitSeen& hit = OrvexTest::ControllerHitsSeen().front();
    EXPECT_EQ(hit.controller, "walker");
    EXPECT_EQ(hit.collider, "wall");
    EXPECT_NEAR(hit.point.x, 1.0f, 0.05f);  // on the wall's face
    // The normal points from the wall back towards the walker, against the direction of the move.
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(hit.moveDirection.x, 1.0f, 1e-3f);
    // The length is that of the move asked for: the walker gets about 0.5 along before the wall
    // stops it, yet 2 is reported.
    EXPECT_NEAR(hit.moveLength, 2.0f, 1e-3f);
    OrvexTest::ControllerHitsSeen().clear();
}

TEST(CharacterController, AMoveFromAHitMessageSeesOnlyItsOwnHits) {
    PhysicsScene scene;
    MakeBlock(scene, "wall", Vector3f(1.5f, 1, 0), Vector3f(1, 4, 4));
    MakeBlock(scene, "other wall", Vector3f(-1.5f, 1, 0), Vector3f(1, 4, 4));
    CharacterController& controller = MakeWalker(scene);
    scene.AddScript(controller.GetGameObject(), ClassOf<PhysicsTestScripts::ControllerHitScript>());
    int nested = 0;
    OrvexTest::PhysicsEventAction() = [&](MonoBehaviour&, const std::string&) {
        // The counter goes up on each hit but a move follows the first alone. The outer move's hit
        // makes it 1 and moves to the other wall; that wall's hit makes it 2 and stops the chain.
        if (nested++ == 0) controller.Move(Vector3f(-2, 0, 0));  // into the other wall
    };
    controller.Move(Vector3f(2, 0, 0));
    // The first wall's hit, then the nested move's own hit, and nothing delivered twice.
    EXPECT_EQ(OrvexTest::PhysicsEvents().size(), 2u);
    EXPECT_EQ(nested, 2);
}

// A script that pushes on into the wall from every hit it is told of moves inside its own move:
// 32 levels deep the next move is refused with an error and moves nothing, where before the moves
// nested until the stack ran out. The moves unwind as they were, and a later one moves again.
TEST(CharacterController, AMoveIntoAWallFromEveryHitOfItsOwnIsRefusedOnceNestedTooDeep) {
    PhysicsScene scene;
    MakeBlock(scene, "wall", Vector3f(1.5f, 1, 0), Vector3f(1, 4, 4));
    CharacterController& controller = MakeWalker(scene);
    scene.AddScript(controller.GetGameObject(), ClassOf<PhysicsTestScripts::ControllerHitScript>());
    std::vector<uint32_t> flags;
    OrvexTest::PhysicsEventAction() = [&](MonoBehaviour&, const std::string&) {
        // The flags are stored after the inner move returns, so the deepest move is the first in
        // the list.
        flags.push_back(controller.Move(Vector3f(2, 0, 0)));
    };
    OrvexTest::LogCapture log;
    // The outermost move is the first of the 32 levels and its flags come back here, not in the
    // list. It must still report its side hit after everything nested in it has unwound.
    EXPECT_EQ(controller.Move(Vector3f(2, 0, 0)) & CharacterController::kCollidedSides, 1u);
    // Taken away before the walker moves again, so that a later hit would not start another chain.
    OrvexTest::PhysicsEventAction() = nullptr;
    // Innermost first: the refused move, then the 31 nested ones that hit the wall.
    ASSERT_EQ(flags.size(), 32u);
    EXPECT_EQ(flags.front(), 0u);
    for (size_t i = 1; i < flags.size(); ++i) EXPECT_EQ(flags[i] & CharacterController::kCollidedSides, 1u);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Can't move 'walker' because its character controller is being moved from its own "
                                    "OnControllerColliderHit 32 levels deep.");
    // The count is shared by all objects. Back at zero, it shows that the moves released what they
    // held, the refused one included.
    EXPECT_EQ(Object::GetDisableImmediateDestruction(), 0);
    // The wall's face at x = 1 less the radius of 0.5 stops the centre near 0.5; 32 pushes must
    // not have squeezed it any further.
    EXPECT_LT(controller.GetGameObject().GetTransformPtr()->GetPosition().x, 0.6f);
    EXPECT_EQ(controller.GetCollisionFlags() & CharacterController::kCollidedSides, 1u);
    OrvexTest::PhysicsEvents().clear();
    // Far enough from the wall that a move of 0.5 ends with the capsule's front near x = 0, so the
    // full distance is covered and no hit is sent.
    controller.GetGameObject().GetTransformPtr()->SetPosition(Vector3f(-1, 1.08f, 0));
    controller.Move(Vector3f(0.5f, 0, 0));
    EXPECT_NEAR(controller.GetGameObject().GetTransformPtr()->GetPosition().x, -0.5f, 0.01f);
    EXPECT_TRUE(OrvexTest::PhysicsEvents().empty());
}

TEST(CharacterController, DisabledInsideItsHitMessageTheMoveEndsUnmoved) {
    PhysicsScene scene;
    MakeBlock(scene, "wall", Vector3f(1.5f, 1, 0), Vector3f(1, 4, 4));
    CharacterController& controller = MakeWalker(scene);
    scene.AddScript(controller.GetGameObject(), ClassOf<PhysicsTestScripts::ControllerHitScript>());
    OrvexTest::PhysicsEventAction() = [&](MonoBehaviour&, const std::string&) { controller.SetEnabled(false); };
    const Vector3f start = controller.GetGameObject().GetTransformPtr()->GetPosition();
    // The hit came before the script switched the controller off, so the move still returns its
    // flags, while the stored flags and velocity read as zero below.
    EXPECT_NE(controller.Move(Vector3f(2, 0, 0)), 0u);
    EXPECT_EQ(controller.GetController(), nullptr);
    // Compared exactly: with the kit's controller gone during the move there is no new position to
    // take over, so the transform must not have been written.
    EXPECT_EQ(controller.GetGameObject().GetTransformPtr()->GetPosition(), start);
    EXPECT_EQ(controller.GetVelocity(), Vector3f());
    EXPECT_EQ(controller.GetCollisionFlags(), 0u);
    EXPECT_EQ(OrvexTest::PhysicsEvents().size(), 1u);
    EXPECT_EQ(controller.Move(Vector3f(2, 0, 0)), 0u);  // no kit controller any more
    EXPECT_EQ(Object::GetDisableImmediateDestruction(), 0);
}

TEST(CharacterController, RootMotionFallsUnderGravityUntilItLands) {
    PhysicsScene scene;
    scene.MakeGround();
    CharacterController& controller = MakeWalker(scene);
    Transform& transform = *controller.GetGameObject().GetTransformPtr();
    // Lifted well clear of the ground, so that the first two steps are free fall.
    transform.SetPosition(Vector3f(0, 3, 0));
    EXPECT_EQ(controller.GetVerticalSpeed(), 0.0f);
    const float dt = scene.time.GetDeltaTime();
    ASSERT_GT(dt, 0.0f);
    AnimatorRootMotion motion;
    motion.gravityWeight = 1.0f;
    controller.ApplyBuiltinRootMotion(motion);
    // One call adds one step of gravity to the speed. With a dt of 0.02 it would be -0.1962 here
    // and -0.3924 after the second call.
    EXPECT_FLOAT_EQ(controller.GetVerticalSpeed(), -9.81f * dt);
    EXPECT_EQ(motion.handled, 1);
    controller.ApplyBuiltinRootMotion(motion);
    EXPECT_FLOAT_EQ(controller.GetVerticalSpeed(), -2.0f * 9.81f * dt);
    EXPECT_LT(controller.GetVelocity().y, 0.0f);
    // Falls until a move reports the ground below; the bound of 2000 keeps a walker that fails to
    // land from looping without end.
    for (int i = 0; i < 2000 && !(controller.GetCollisionFlags() & CharacterController::kCollidedBelow); ++i)
        controller.ApplyBuiltinRootMotion(motion);
    EXPECT_EQ(controller.GetVerticalSpeed(), 0.0f);
    EXPECT_NEAR(transform.GetPosition().y, 1.08f, 0.1f);
}

TEST(CharacterController, TakesTheAnimatorsRootMotionThroughItsGameObjectsMessage) {
    PhysicsScene scene;
    CharacterController& controller = MakeWalker(scene);
    Transform& transform = *controller.GetGameObject().GetTransformPtr();
    AnimatorRootMotion motion;
    motion.deltaPosition = Vector3f(0.25f, 0, 0);
    MessageData data;
    data.type = MessageIdentifier::kAnimatorMoveBuiltin;
    // The message carries the address of the local motion, not a copy. Delivery finishes before
    // SendMessage returns, which is why handled can be read straight after.
    data.data = reinterpret_cast<intptr_t>(&motion);
    controller.GetGameObject().SendMessage(kMsgOnAnimatorMoveBuiltin, data);
    EXPECT_EQ(motion.handled, 1);
    EXPECT_NEAR(transform.GetPosition().x, 0.25f, 1e-4f);
}

TEST(CharacterController, GravityWeightBlendsTheAnimationsOwnVerticalMotion) {
    struct Case {
        float weight;
        float expected;  // the y moved, in units of the gravity step
    };
    PhysicsScene scene;
    CharacterController& controller = MakeWalker(scene);
    Transform& transform = *controller.GetGameObject().GetTransformPtr();
    const float dt = scene.time.GetDeltaTime();
    const float animated = 0.05f;
    // Weights outside 0 to 1 act as the nearer end: -2 gives the animation's motion alone and 5
    // gives gravity alone.
    for (const Case c : {Case{0.0f, 0.0f}, Case{1.0f, 1.0f}, Case{-2.0f, 0.0f}, Case{5.0f, 1.0f}, Case{0.5f, 0.5f}}) {
        SCOPED_TRACE(c.weight);
        transform.SetPosition(Vector3f(0, 10, 0));  // a teleport resets the vertical speed
        AnimatorRootMotion motion;
        motion.deltaPosition = Vector3f(0, animated, 0);
        motion.gravityWeight = c.weight;
        controller.ApplyBuiltinRootMotion(motion);
        // From rest, the speed after one step is -9.81 * dt, and moving at it for dt gives this
        // distance. With a dt of 0.02 it is -0.003924, so the weight of 0.5 expects -0.001962 +
        // 0.025 = 0.023038.
        const float gravityStep = -9.81f * dt * dt;
        const float expected = gravityStep * c.expected + animated * (1.0f - c.expected);
        EXPECT_NEAR(transform.GetPosition().y - 10.0f, expected, 1e-4f);
    }
}

TEST(CharacterController, FollowsItsTransformButStaysUpright) {
    PhysicsScene scene;
    CharacterController& controller = MakeWalker(scene);
    Transform& transform = *controller.GetGameObject().GetTransformPtr();
    AnimatorRootMotion motion;
    motion.gravityWeight = 1.0f;
    // Gives the walker a falling speed first, so that the zero after the teleport shows a reset
    // and not a speed that was zero all along.
    controller.ApplyBuiltinRootMotion(motion);
    ASSERT_LT(controller.GetVerticalSpeed(), 0.0f);
    transform.SetPosition(Vector3f(4, 5, 6));
    EXPECT_EQ(controller.GetVerticalSpeed(), 0.0f);
    double position[3];
    controller.GetController()->GetPosition(position);
    EXPECT_NEAR(position[0], 4.0, 1e-5);
    EXPECT_NEAR(position[1], 5.0, 1e-5);
    // A capsule that tilted with this turn of one radian would have a half height of about 0.5 *
    // cos(1) + 0.5 = 0.77 instead of 1.
    transform.SetRotation(AxisAngleToQuaternion(Vector3f(1, 0, 0), 1.0f));
    const AABB bounds = controller.GetBounds();
    EXPECT_NEAR(bounds.m_Extent.y, 1.0f, 1e-4f);  // still upright: half the height of 2
    EXPECT_NEAR(bounds.m_Extent.x, 0.5f, 1e-4f);
}

TEST(CharacterController, ScaleWidensTheCapsuleAndShortensItsCylinder) {
    PhysicsScene scene;
    CharacterController& controller = MakeWalker(scene);
    controller.SetRadius(0.3f);
    EXPECT_FLOAT_EQ(controller.GetWorldRadius(), 0.3f);
    // The world height is that of the cylinder between the round ends: 2 - 2 * 0.3 = 1.4.
    EXPECT_FLOAT_EQ(controller.GetWorldHeight(), 1.4f);
    // Doubling x and z doubles the radius to 0.6, while the total height stays 2 because y is
    // unscaled. The cylinder gives up the difference, 2 - 1.2 = 0.8, and the bounds keep their
    // half height of 0.4 + 0.6 = 1.
    controller.GetGameObject().GetTransformPtr()->SetLocalScale(Vector3f(2, 1, 2));
    EXPECT_FLOAT_EQ(controller.GetWorldRadius(), 0.6f);
    EXPECT_FLOAT_EQ(controller.GetWorldHeight(), 0.8f);
    EXPECT_NEAR(controller.GetBounds().m_Extent.x, 0.6f, 1e-5f);
    EXPECT_NEAR(controller.GetBounds().m_Extent.y, 1.0f, 1e-5f);
}

// The kit refuses a size that is not finite: the capsule, and the bounds read from it, keep the
// size they had.
TEST(CharacterController, AnInfiniteSizeLeavesTheCapsuleAndItsBoundsAsTheyWere) {
    PhysicsScene scene;
    CharacterController& controller = MakeWalker(scene);
    controller.SetRadius(std::numeric_limits<float>::infinity());
    // The kit's height is the cylinder's, 2 - 2 * 0.5 = 1.
    EXPECT_NEAR(controller.GetShape()->GetDesc().height, 1.0f, 1e-5f);
    EXPECT_NEAR(controller.GetBounds().m_Extent.x, 0.5f, 1e-5f);
    EXPECT_NEAR(controller.GetBounds().m_Extent.y, 1.0f, 1e-5f);
    // A finite radius again, so that the infinite height is the one thing left to refuse.
    controller.SetRadius(0.5f);
    controller.SetHeight(std::numeric_limits<float>::infinity());
    EXPECT_NEAR(controller.GetBounds().m_Extent.y, 1.0f, 1e-5f);
}

TEST(CharacterController, RefusesToBeATrigger) {
    PhysicsScene scene;
    CharacterController& controller = MakeWalker(scene);
    OrvexTest::LogCapture log;
    controller.SetIsTrigger(true);
    EXPECT_FALSE(controller.GetIsTrigger());
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "A Character Controller cannot be a trigger.");
    controller.SetIsTrigger(false);
    // Switching off what was not on is no error, so the count stays at the one line logged above.
    EXPECT_EQ(log.Get().size(), 1u);
}

TEST(CharacterController, AControllerHasNoBodyAndLivesWhileEnabled) {
    PhysicsScene scene;
    CharacterController& controller = MakeWalker(scene);
    ASSERT_NE(controller.GetController(), nullptr);
    EXPECT_EQ(controller.GetAttachedRigidbody(), nullptr);
    // The kit's shape points back at its component, which is how a shape touched in the kit can be
    // traced to the controller.
    EXPECT_EQ(controller.GetShape()->userData, static_cast<void*>(&controller));
    // Switching off gives up both the kit's controller and its shape, and switching on makes a
    // controller anew, so a pointer taken from either getter must not be kept across the change.
    controller.SetEnabled(false);
    EXPECT_EQ(controller.GetController(), nullptr);
    EXPECT_EQ(controller.GetShape(), nullptr);
    controller.SetEnabled(true);
    EXPECT_NE(controller.GetController(), nullptr);
}

// A move of no number, an infinite one, or one whose length overflows a float is refused: slid
// along a wall, the overflowing one put the transform at no number for good.
TEST(CharacterController, MovesOffTheNumberLineAreRefusedAndTheWalkerStaysWhereItWas) {
    // The last three have finite components. 3e19 is a length that fits a float, but its square of
    // 9e38 is past the largest float, about 3.4e38; in the last, even the length of about 4.2e38
    // is.
    const Vector3f moves[] = {{NAN, 0, 0}, {INFINITY, 0, 0}, {3e19f, 0, 0}, {1e30f, 0, 1e30f}, {0, -3e38f, 3e38f}};
    for (const Vector3f& move : moves) {
        PhysicsScene scene;
        scene.MakeGround();
        MakeBlock(scene, "wall", Vector3f(3, 1, 0), Vector3f(1, 4, 8));
        CharacterController& walker = MakeWalker(scene);
        Transform& transform = *walker.GetGameObject().GetTransformPtr();
        const Vector3f before = transform.GetPosition();
        OrvexTest::LogCapture log;
        EXPECT_EQ(walker.Move(move), 0u) << move.x;
        EXPECT_EQ(transform.GetPosition(), before) << move.x;
        // A refused move must leave the walker usable: the wall's face is at x = 2.5, so an
        // ordinary step of 0.5 goes through in full.
        walker.Move(Vector3f(0.5f, -0.1f, 0));
        EXPECT_NEAR(transform.GetPosition().x, 0.5f, 1e-3f) << move.x;
    }
}

// The instance id of the object that the next logged line destroys; 0 when none is waiting.
int s_Doomed = 0;

void DestroyTheDoomedOnLog(const char*, const char*, int) {
    // The id is cleared before the destruction starts, so a line logged while the object goes
    // finds 0 and does not destroy it a second time.
    if (s_Doomed != 0) DestroyObjectHighLevel(Object::IDToPointer(std::exchange(s_Doomed, 0)), true);
}

// Sends the motion as the animator's message does, through the game object. The walker may be gone
// when SendMessage returns, so nothing of it is used afterwards.
void SendRootMotion(CharacterController& walker, const Vector3f& delta) {
    AnimatorRootMotion motion;
    motion.deltaPosition = delta;
    MessageData data;
    data.type = MessageIdentifier::kAnimatorMoveBuiltin;
    data.data = reinterpret_cast<intptr_t>(&motion);
    walker.GetGameObject().SendMessage(kMsgOnAnimatorMoveBuiltin, data);
}

void ScalePastEveryNumber(CharacterController& walker) {
    // The scale itself is finite, but the height of 2 times 3e38 is past the largest float, so the
    // size asked of the kit is infinite.
    walker.GetGameObject().GetTransformPtr()->SetLocalScale(Vector3f(1, 3e38f, 1));
}

// What the walker asks of the kit may be refused and logged, and a script told of the line may
// destroy the walker: nothing of it is read after, whoever asked.
TEST(CharacterController, AWalkerDestroyedByTheScriptToldOfALineItCausedIsLeftAlone) {
    struct Case {
        const char* name;
        // Brings the walker into the state the case needs before the destroying callback is set,
        // so lines logged here do no harm; null where the fresh walker will do.
        void (*prepare)(CharacterController&);
        // The call that must log a line, and during which the walker is destroyed.
        void (*cause)(CharacterController&);
    };
    const Case cases[] = {
        {"a move of no number", nullptr, [](CharacterController& walker) { EXPECT_EQ(walker.Move(Vector3f(NAN, 0, 0)), 0u); }},
        {"root motion of no number", nullptr, [](CharacterController& walker) { SendRootMotion(walker, Vector3f(NAN, 0, 0)); }},
        {"made a trigger", nullptr, [](CharacterController& walker) { walker.SetIsTrigger(true); }},
        {"scaled past every number", nullptr, &ScalePastEveryNumber},
        {"switched on at a size past every number",
         [](CharacterController& walker) {
             walker.SetEnabled(false);
             ScalePastEveryNumber(walker);
         },
         [](CharacterController& walker) { walker.SetEnabled(true); }},
        {"loaded at a size past every number", &ScalePastEveryNumber,
         [](CharacterController& walker) { walker.FinishLoad(kAwakeFromRead); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene scene;
        scene.MakeGround();
        CharacterController& walker = MakeWalker(scene);
        {
            OrvexTest::LogCapture quiet;
            if (c.prepare != nullptr) c.prepare(walker);
        }
        // Taken while the walker is alive, since the reference is dead once the cause has run; the
        // checks below go by the id.
        const int id = walker.GetGameObject().GetInstanceID();
        s_Doomed = id;
        OrvexTest::LogCapture log;
        SetScriptLogCallback(&DestroyTheDoomedOnLog, false);
        c.cause(walker);
        SetScriptLogCallback(nullptr, false);
        // A zero shows that a line was logged and the callback ran. Without this check, a cause
        // that logged nothing would leave the case untested.
        EXPECT_EQ(s_Doomed, 0);
        EXPECT_EQ(Object::IDToPointer(id), nullptr);
        // Runs the scene on, so that anything still holding the destroyed walker would be used
        // here.
        scene.Step(2);
    }
}

// A centre whose world position overflows under the scale has no place to land on: the move leaves
// the transform where it was instead of at no number.
TEST(CharacterController, ACentreScaledPastTheLargestFloatLeavesTheTransformFinite) {
    PhysicsScene scene;
    scene.MakeGround();
    CharacterController& walker = MakeWalker(scene);
    Transform& transform = *walker.GetGameObject().GetTransformPtr();
    walker.SetCenter(Vector3f(0, 1e30f, 0));
    // Centre and scale are each finite, but 1e30 * 1e10 = 1e40 does not fit a float.
    transform.SetLocalScale(Vector3f(1, 1e10f, 1));
    walker.Move(Vector3f(0.1f, 0, 0));
    const Vector3f position = transform.GetPosition();
    for (float v : {position.x, position.y, position.z}) EXPECT_TRUE(std::isfinite(v));
    // With an ordinary centre and scale again, the next move has a real place to land on and must
    // work from the position that was kept.
    walker.SetCenter(Vector3f());
    transform.SetLocalScale(Vector3f(1, 1, 1));
    walker.Move(Vector3f(0.1f, 0, 0));
    EXPECT_TRUE(std::isfinite(transform.GetPosition().x));
}

}}  // namespace ::ORVEX_FILE_ID
