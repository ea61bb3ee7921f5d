// Contact and trigger messages reach the script behaviours through the engine's message
// dispatch, in their order.
#include <gtest/gtest.h>

#include "Platform/PhysicsKit/Scene.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Runtime/Physics/SphereCollider.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"
#include "Tests/Runtime/Physics/PhysicsTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::PhysicsEvents;
using OrvexTest::PhysicsScene;
// Gives the runtime class handle that AddScript takes for a script written as a C++ type.
template <class T> ScriptClass* ClassOf() { return Orvex::Script::ScriptClassOf<T>::Get(); }

// Copies the recorded events, in order, that do not contain the text. It is looked for anywhere in
// the event, not just at the end, so "Stay" drops both OnCollisionStay and OnTriggerStay, and an
// object with "Stay" in its name would vanish too. The result is a copy, so clearing the log later
// leaves it intact.
std::vector<std::string> Without(const std::string& suffix) {
    std::vector<std::string> kept;
    for (const std::string& event : PhysicsEvents())
        if (event.find(suffix) == std::string::npos) kept.push_back(event);
    return kept;
}

// A static trigger with the trigger script at the place and a weightless ball just inside it;
// answers the ball.
GameObject& MakeBallInTrigger(PhysicsScene& scene, const Vector3f& at) {
    GameObject& trigger = scene.Make("trigger", at, "BoxCollider", nullptr);
    scene.Get<BoxCollider>(trigger, kClassBoxCollider).SetIsTrigger(true);
    // Only the trigger gets a script, so each report of this pair adds one event to the log, under
    // the name "trigger".
    scene.AddScript(trigger, ClassOf<PhysicsTestScripts::TriggerScript>());
    GameObject& ball = scene.Make("ball", at + Vector3f(0, 0.2f, 0), "SphereCollider", "Rigidbody", nullptr);
    // With gravity on, the ball would fall out of the trigger by itself, and an exit could no
    // longer be put down to what the test did.
    scene.Get<Rigidbody>(ball, kClassRigidbody).SetUseGravity(false);
    return ball;
}

// A static ground and a box body resting on it, each with the contact script, after two steps;
// answers the ground and the box.
std::pair<GameObject*, GameObject*> MakeBoxOnGround(PhysicsScene& scene) {
    GameObject& ground = scene.MakeGround();
    GameObject& box = scene.Make("box", Vector3f(0, 0.49f, 0), "BoxCollider", "Rigidbody", nullptr);
    // Both scripts go on before the first step, as a start of touch reported earlier would be
    // missed by them.
    scene.AddScript(ground, ClassOf<PhysicsTestScripts::ContactScript>());
    scene.AddScript(box, ClassOf<PhysicsTestScripts::ContactScript>());
    // One step would give the start of touch only; the second lets the log hold a stay as well,
    // which a test below asserts before it acts.
    scene.Step(2);
    return {&ground, &box};
}

TEST(PhysicsEvents, CollisionsReachBothSidesEnterStayExit) {
    PhysicsScene scene;
    GameObject& ground = scene.Make("ground", Vector3f(0, -0.5f, 0), "BoxCollider", nullptr);
    // The ground is 1 high around y = -0.5, so its top is at -0.5 + 0.5 = 0. The box starts with
    // its centre at 0.6 and has 30 steps to come down onto it.
    scene.Get<BoxCollider>(ground, kClassBoxCollider).SetSize(Vector3f(20, 1, 20));
    GameObject& box = scene.Make("box", Vector3f(0, 0.6f, 0), "BoxCollider", "Rigidbody", nullptr);
    scene.AddScript(ground, ClassOf<PhysicsTestScripts::ContactScript>());
    scene.AddScript(box, ClassOf<PhysicsTestScripts::ContactScript>());
    scene.Step(30);
    // The copy of the first two events below reads begin() + 2, so a shorter log has to end the
    // test here.
    ASSERT_GE(PhysicsEvents().size(), 4u);
    // Start of touch goes to the body's side and the static collider's side before any stay.
    const std::vector<std::string> first(PhysicsEvents().begin(), PhysicsEvents().begin() + 2);
    // Which side is told first is left open; what counts is that both enters precede everything
    // else.
    EXPECT_TRUE((first == std::vector<std::string>{"box:OnCollisionEnter", "ground:OnCollisionEnter"}) ||
                (first == std::vector<std::string>{"ground:OnCollisionEnter", "box:OnCollisionEnter"}));
    EXPECT_NE(std::find(PhysicsEvents().begin(), PhysicsEvents().end(), "box:OnCollisionStay"), PhysicsEvents().end());
    // Dropping the earlier events makes what follows the outcome of the jump to y = 10 alone.
    PhysicsEvents().clear();
    scene.Get<Rigidbody>(box, kClassRigidbody).SetPosition(Vector3f(0, 10, 0));
    scene.Step();
    const std::vector<std::string> exits = Without("Stay");
    // Exactly two events means one exit for each side and no fresh enter; the order of the two is
    // again left open.
    ASSERT_EQ(exits.size(), 2u);
    EXPECT_NE(std::find(exits.begin(), exits.end(), "box:OnCollisionExit"), exits.end());
    EXPECT_NE(std::find(exits.begin(), exits.end(), "ground:OnCollisionExit"), exits.end());
}

TEST(PhysicsEvents, ObjectsWithoutStayGetNoStayReports) {
    PhysicsScene scene;
    GameObject& ground = scene.Make("ground", Vector3f(0, -0.5f, 0), "BoxCollider", nullptr);
    scene.Get<BoxCollider>(ground, kClassBoxCollider).SetSize(Vector3f(20, 1, 20));
    GameObject& box = scene.Make("box", Vector3f(0, 0.6f, 0), "BoxCollider", "Rigidbody", nullptr);
    scene.AddScript(box, ClassOf<PhysicsTestScripts::EnterExitScript>());
    scene.Step(30);
    // The whole log is compared, so a stay during the steps at rest, a repeated enter or an exit
    // would each fail this. The ground has no script and adds nothing.
    EXPECT_EQ(PhysicsEvents(), (std::vector<std::string>{"box:OnCollisionEnter"}));
}

TEST(PhysicsEvents, TriggerOnAChildOfABodyTellsTriggerBallAndParentInOrder) {
    PhysicsScene scene;
    GameObject& parent = scene.Make("parent", Vector3f(0, 0, 0), "Rigidbody", nullptr);
    scene.Get<Rigidbody>(parent, kClassRigidbody).SetUseGravity(false);
    GameObject& trigger = scene.Make("trigger", Vector3f(0, 0, 0), "BoxCollider", nullptr);
    // The trigger has no body of its own; as a child it belongs to the parent's body, which is why
    // the parent is a third party to its reports.
    trigger.GetTransformPtr()->SetParent(parent.GetTransformPtr());
    scene.Get<BoxCollider>(trigger, kClassBoxCollider).SetIsTrigger(true);
    GameObject& ball = scene.Make("ball", Vector3f(0, 0.2f, 0), "SphereCollider", "Rigidbody", nullptr);
    scene.Get<Rigidbody>(ball, kClassRigidbody).SetUseGravity(false);
    // The scripts are added in the order parent, trigger, ball, while the messages are expected as
    // trigger, ball, parent, so the order of adding cannot be what makes the test pass.
    for (GameObject* object : {&parent, &trigger, &ball}) scene.AddScript(*object, ClassOf<PhysicsTestScripts::TriggerScript>());
    scene.Step();
    EXPECT_EQ(PhysicsEvents(),
              (std::vector<std::string>{"trigger:OnTriggerEnter", "ball:OnTriggerEnter", "parent:OnTriggerEnter"}));
    PhysicsEvents().clear();
    // Nothing has moved, so the second step has to turn the enter into a stay for the same three
    // objects in the same order.
    scene.Step();
    EXPECT_EQ(PhysicsEvents(),
              (std::vector<std::string>{"trigger:OnTriggerStay", "ball:OnTriggerStay", "parent:OnTriggerStay"}));
    PhysicsEvents().clear();
    scene.Get<Rigidbody>(ball, kClassRigidbody).SetPosition(Vector3f(0, 10, 0));
    scene.Step();
    EXPECT_EQ(PhysicsEvents(),
              (std::vector<std::string>{"trigger:OnTriggerExit", "ball:OnTriggerExit", "parent:OnTriggerExit"}));
}

TEST(PhysicsEvents, TheZeroTimeScaleStepStillReportsTriggers) {
    PhysicsScene scene;
    GameObject& trigger = scene.Make("trigger", Vector3f(0, 0, 0), "BoxCollider", nullptr);
    scene.Get<BoxCollider>(trigger, kClassBoxCollider).SetIsTrigger(true);
    scene.AddScript(trigger, ClassOf<PhysicsTestScripts::TriggerScript>());
    GameObject& ball = scene.Make("ball", Vector3f(0, 10, 0), "SphereCollider", "Rigidbody", nullptr);
    Rigidbody& body = scene.Get<Rigidbody>(ball, kClassRigidbody);
    // A kinematic body is not moved by gravity or forces, so the ball is where the transform puts
    // it.
    body.SetIsKinematic(true);
    // The ball was made at y = 10, clear of the trigger, and only its transform is changed. The
    // call below has to pass this pose on to the kit itself before any overlap can be found.
    ball.GetTransformPtr()->SetPosition(Vector3f(0, 0.2f, 0));
    scene.physics.SimulateZeroTimeScale();
    EXPECT_EQ(PhysicsEvents(), (std::vector<std::string>{"trigger:OnTriggerEnter"}));
    RaycastHit hit;
    // The ray starts at y = 5 and goes down 10 units, to y = -5. A ball still standing at y = 10
    // in the kit would be above its start and missed, so the hit shows that queries see the new
    // pose too.
    EXPECT_TRUE(scene.physics.Raycast(Vector3f(0, 5, 0), Vector3f(0, -1, 0), 10.0f, ~0u, hit));
    EXPECT_EQ(hit.collider->GetGameObjectPtr(), &ball);
}

TEST(PhysicsEvents, ImmediateDestructionIsRefusedDuringDeliveryAndDeferredWorks) {
    PhysicsScene scene;
    GameObject& ball = MakeBallInTrigger(scene, Vector3f(0, 0, 0));
    // The ID is kept rather than the pointer, so that the check at the end is valid even if the
    // ball had been destroyed.
    const int ballID = ball.GetInstanceID();
    // The action runs inside the delivery of a message, which is when immediate destruction has to
    // be refused.
    OrvexTest::PhysicsEventAction() = [ballID](MonoBehaviour&, const std::string&) {
        DestroyObjectHighLevel(Object::IDToPointer(ballID));
    };
    OrvexTest::LogCapture log;
    scene.Step();
    // One message reaches one script, so there is one attempt and one logged refusal.
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("Destroying GameObjects immediately is not permitted"), std::string::npos);
    EXPECT_NE(Object::IDToPointer(ballID), nullptr);
    // The count that forbids immediate destruction has to be back at zero after the delivery, or
    // later destructions outside it would be refused as well.
    EXPECT_EQ(Object::GetDisableImmediateDestruction(), 0);
}

// A script told of a line logged between the step and the delivery (as the write-back of poses
// may log) can destroy the parties of reports already queued.
TEST(PhysicsEvents, PartiesDestroyedBeforeTheDeliveryAreNotReadAgain) {
    PhysicsScene scene;
    GameObject& ball = MakeBallInTrigger(scene, Vector3f(5, 5, 0));
    GameObject& ground = scene.MakeGround();
    GameObject& box = scene.Make("box", Vector3f(0, 0.49f, 0), "BoxCollider", "Rigidbody", nullptr);
    scene.AddScript(ground, ClassOf<PhysicsTestScripts::CollisionScript>());
    scene.AddScript(box, ClassOf<PhysicsTestScripts::CollisionScript>());
    PhysicsEvents().clear();
    // The kit is stepped by hand in place of scene.Step, which would also deliver the reports.
    // Here they stay queued until ProcessEvents is called below.
    PhysicsKit::Scene& kit = *GetMainScene();
    kit.Simulate(scene.time.GetFixedDeltaTime());
    kit.FlushStream();
    kit.FetchResults(true);
    // One report of each kind has to be waiting, or the destruction below would prove nothing:
    // ball and trigger meet around (5, 5, 0), far from the box and the ground.
    ASSERT_EQ(scene.physics.GetEventQueues().triggers.size(), 1u);
    ASSERT_EQ(scene.physics.GetEventQueues().contacts.size(), 1u);
    DestroyObjectHighLevel(&ball);
    DestroyObjectHighLevel(&box);
    scene.physics.ProcessEvents();
    // The trigger has no other party left to be told of; the ground hears of a box that is gone.
    ASSERT_EQ(PhysicsEvents().size(), 1u);
    // rfind with position 0 matches at the start only, so this asks whether the event begins with
    // the text. The lost box is handed over as null.
    EXPECT_EQ(PhysicsEvents()[0].rfind("ground:OnCollisionEnter(null, ", 0), 0u) << PhysicsEvents()[0];
    EXPECT_NE(PhysicsEvents()[0].find(", ground)"), std::string::npos) << PhysicsEvents()[0];
}

// Switching off or destroying a party releases its kit actor when it has one of its own: the other
// side still hears the touch end.
TEST(PhysicsEvents, APartyWhoseActorIsReleasedWhileTouchingEndsTheTouchForTheOther) {
    struct Case {
        bool removeGround;
        bool destroy;
    };
    // The fourth pairing, the box switched off, is left to a test further down: the box has a
    // body, so its actor outlives its collider.
    for (const Case& c : {Case{true, false}, Case{true, true}, Case{false, true}}) {
        SCOPED_TRACE(std::string(c.removeGround ? "ground " : "box ") + (c.destroy ? "destroyed" : "switched off"));
        PhysicsScene scene;
        auto [ground, box] = MakeBoxOnGround(scene);
        ASSERT_NE(std::find(PhysicsEvents().begin(), PhysicsEvents().end(), "box:OnCollisionEnter"), PhysicsEvents().end());
        GameObject& removed = c.removeGround ? *ground : *box;
        // The name of the side that remains is settled before the removal, after which the removed
        // object may not be read.
        const std::string told = c.removeGround ? "box:OnCollisionExit" : "ground:OnCollisionExit";
        if (c.destroy) {
            DestroyObjectHighLevel(&removed);
        } else {
            scene.Get<BoxCollider>(removed, kClassBoxCollider).SetEnabled(false);
        }
        // Clearing after the removal and before the step means that the exit has to come from the
        // step itself. A ground merely switched off still has its script, yet only the box is
        // expected to hear.
        PhysicsEvents().clear();
        scene.Step();
        EXPECT_EQ(Without("Stay"), (std::vector<std::string>{told}));
        PhysicsEvents().clear();
        // Further steps must not report the same end of touch again.
        scene.Step(2);
        EXPECT_TRUE(Without("Stay").empty());
    }
}

TEST(PhysicsEvents, ABrokenJointTellsItsObjectAndIsDestroyed) {
    PhysicsScene scene;
    GameObject& hanging = scene.Make("hanging", Vector3f(0, 0, 0), "SphereCollider", "Rigidbody", "ConstantForce", nullptr);
    scene.AddScript(hanging, ClassOf<PhysicsTestScripts::JointBreakScript>());
    // A kit joint made directly, owned by one of the object's components as a joint component would be.
    Component& owner = *hanging.QueryComponentDerived(kClassConstantForce);
    // The component is expected to be gone after the step, so only its ID can be used to ask about
    // it then.
    const int ownerID = owner.GetInstanceID();
    PhysicsKit::SixDofJointDesc desc;
    desc.actors[0] = scene.Get<Rigidbody>(hanging, kClassRigidbody).GetActor();
    // All three linear axes are locked, so the joint has to bear the body's whole weight and the
    // load passes maxForce.
    desc.xMotion = desc.yMotion = desc.zMotion = PhysicsKit::kMotionLocked;
    desc.maxForce = 0.01f;  // gravity alone breaks it
    // This ties the kit joint to an engine component: from it the break leads to the object to
    // tell and to the component to destroy.
    desc.userData = &owner;
    ASSERT_NE(GetMainScene()->CreateJoint(desc), nullptr);
    scene.Step();
    EXPECT_EQ(PhysicsEvents(), (std::vector<std::string>{"hanging:OnJointBreak"}));
    EXPECT_EQ(Object::IDToPointer(ownerID), nullptr);
    EXPECT_EQ(GetMainScene()->GetJointCount(), 0u);
    EXPECT_EQ(Object::GetDisableImmediateDestruction(), 0);
}

// Handlers that take a party out of the pair while its report is being delivered.
TEST(PhysicsEvents, AColliderSwitchedOffInsideItsStayEndsTheTouchForBothSides) {
    PhysicsScene scene;
    GameObject& box = *MakeBoxOnGround(scene).second;
    ASSERT_NE(std::find(PhysicsEvents().begin(), PhysicsEvents().end(), "box:OnCollisionStay"), PhysicsEvents().end());
    auto& collider = scene.Get<BoxCollider>(box, kClassBoxCollider);
    OrvexTest::PhysicsEventAction() = [&](MonoBehaviour& behaviour, const std::string& message) {
        // The object is compared as well, because the ground runs the same script and its own stay
        // must not trigger the switch.
        if (behaviour.GetGameObjectPtr() == &box && message == "OnCollisionStay") collider.SetEnabled(false);
    };
    PhysicsEvents().clear();
    scene.Step();
    // Left in place, the action would switch the collider off again at the first stay after it is
    // enabled below.
    OrvexTest::PhysicsEventAction() = nullptr;
    // The rest of the report still reaches the ground.
    EXPECT_NE(std::find(PhysicsEvents().begin(), PhysicsEvents().end(), "ground:OnCollisionStay"), PhysicsEvents().end());
    PhysicsEvents().clear();
    // Unlike a party whose actor is released, the box keeps its body here, and both sides are
    // expected to hear the end.
    scene.Step(3);
    const std::vector<std::string> ends = Without("Stay");
    EXPECT_NE(std::find(ends.begin(), ends.end(), "box:OnCollisionExit"), ends.end());
    EXPECT_NE(std::find(ends.begin(), ends.end(), "ground:OnCollisionExit"), ends.end());
    // Switched on again, it meets the ground anew.
    collider.SetEnabled(true);
    // Without its collider the box has been falling through the ground for several steps, so it is
    // put back at its resting height.
    scene.Get<Rigidbody>(box, kClassRigidbody).SetPosition(Vector3f(0, 0.49f, 0));
    PhysicsEvents().clear();
    scene.Step(2);
    EXPECT_NE(std::find(PhysicsEvents().begin(), PhysicsEvents().end(), "box:OnCollisionEnter"), PhysicsEvents().end());
}

TEST(PhysicsEvents, ABallMovedToALayerThatIgnoresTheTriggerInsideItsEnterLeavesIt) {
    PhysicsScene scene;
    GameObject& ball = MakeBallInTrigger(scene, Vector3f(0, 0, 0));
    // The pair of groups is switched off while the ball is not yet in group 9, so the enter still
    // happens; the rule starts to matter when the handler changes the layer.
    GetMainScene()->SetGroupCollisionFlag(0, 9, false);
    OrvexTest::PhysicsEventAction() = [&](MonoBehaviour&, const std::string& message) {
        if (message == "OnTriggerEnter") ball.SetLayer(9);
    };
    scene.Step();
    OrvexTest::PhysicsEventAction() = nullptr;
    EXPECT_EQ(PhysicsEvents(), (std::vector<std::string>{"trigger:OnTriggerEnter"}));
    PhysicsEvents().clear();
    scene.Step(2);
    // The log is compared unfiltered over two steps: one exit, no stay before it and no second
    // enter.
    EXPECT_EQ(PhysicsEvents(), (std::vector<std::string>{"trigger:OnTriggerExit"}));
    // The flag was set on the kit's main scene, so it is put back before the test ends.
    GetMainScene()->SetGroupCollisionFlag(0, 9, true);
}

}}  // namespace ::ORVEX_FILE_ID
