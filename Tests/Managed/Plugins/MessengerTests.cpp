// The targeting messenger turns the events of the components on its object into messages.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/Plugins/FireController.h"
#include "Managed/Plugins/HitEffectList.h"
#include "Managed/Plugins/TargetingMessenger.h"
#include "Tests/Managed/Plugins/TargetingFixture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using Plugins::FireController;
using Plugins::TargetingMessenger;
using Plugins::Targetable;
using Plugins::TargetKit::HitEffect;
using Plugins::TargetKit::HitEffectList;
using Plugins::TargetKit::Target;

using Messengers = OrvexTest::TargetingTest;

// The switches are read when an event happens, so turning one on or off in mid-run takes effect
// without adding the messenger again.
TEST_F(Messengers, OnlySwitchedOnEventsBecomeMessages) {
    GameObject& turret = physics().Make("turret", Vector3f(0, 0, 0), nullptr);
    MakeTracker(turret, 5);
    // A long interval, so that the controller fires at most once in this short run.
    Add<FireController>(turret)->interval = 100;
    ScriptRef<TargetingMessenger> messenger = Add<TargetingMessenger>(turret);
    Add<TargetingTestScripts::Recorder>(turret);
    scene.RunFrames(3);
    EXPECT_TRUE(Events("message:").empty());
    messenger->fireControllerIdle = true;
    scene.RunFrame();
    EXPECT_EQ(Events("message:"), std::vector<std::string>{"message:OnFireControllerIdle"});
    messenger->fireControllerIdle = false;
    messenger->fireControllerFire = true;
    // At distance 3 the drone is within the tracker's 5.
    MakeTarget("drone", Vector3f(3, 0, 0));
    scene.RunFrames(2);
    EXPECT_EQ(Events("message:"), (std::vector<std::string>{"message:OnFireControllerIdle", "message:OnFireControllerFire 1"}));
}

TEST_F(Messengers, ATargetWithoutAFireControllerStillForwardsItsOwnEvents) {
    ScriptRef<Targetable> drone = MakeTarget("drone", Vector3f(3, 0, 0));
    // Goes from the script object to the engine's object through the instance ID, since Add takes
    // the latter.
    GameObject& droneObject = *static_cast<GameObject*>(Object::IDToPointer(drone->get_gameObject()->GetInstanceID()));
    ScriptRef<TargetingMessenger> messenger = Add<TargetingMessenger>(droneObject);
    messenger->targetableDetected = messenger->targetableHit = true;
    messenger->useBroadcast = true;
    Add<TargetingTestScripts::Recorder>(droneObject);
    // A frame passes before the turret exists, so the messenger is running when the drone is
    // detected.
    scene.RunFrame();
    MakeTracker(physics().Make("turret", Vector3f(0, 0, 0), nullptr), 5);
    scene.RunFrames(2);
    ScriptRef<HitEffectList> effects = New<HitEffectList>();
    for (int i = 0; i < 3; ++i) effects->Add(HitEffect("Damage"_s, 1, 0, 0));
    // The hit is delivered directly, with no fire controller in the scene. The 3 in the expected
    // message matches the three effects in the list.
    drone->OnHit(effects, Target(drone->get_transform(), nullptr));
    EXPECT_EQ(Events("message:"), (std::vector<std::string>{"message:OnTargetableDetected turret", "message:OnTargetableHit 3"}));
}

TEST_F(Messengers, AReceiverWithoutTheMethodIsNoError) {
    GameObject& turret = physics().Make("turret", Vector3f(0, 0, 0), nullptr);
    MakeTracker(turret, 5);
    Add<FireController>(turret);
    ScriptRef<TargetingMessenger> messenger = Add<TargetingMessenger>(turret);
    // The messages go to an object with no script to receive them. It has no target on it and
    // stands 10 away, beyond the tracker's 5.
    messenger->messageTarget = HandleOf(physics().Make("listener", Vector3f(0, -10, 0), nullptr))->get_gameObject();
    messenger->fireControllerIdle = messenger->fireControllerUpdate = messenger->fireControllerFire = true;
    OrvexTest::LogCapture log;
    MakeTarget("drone", Vector3f(3, 0, 0));
    scene.RunFrames(3);
    // The streamed text is evaluated only if the check fails, when the log has an entry 0.
    EXPECT_TRUE(log.Get().empty()) << log.Get()[0].message;
    EXPECT_TRUE(Events("message:").empty());
}

TEST_F(Messengers, ARemovedMessengerLeavesItsFireControllerShooting) {
    GameObject& turret = physics().Make("turret", Vector3f(0, 0, 0), nullptr);
    MakeTracker(turret, 5);
    ScriptRef<FireController> controller = Add<FireController>(turret);
    // The recorder listens to the controller itself, so shots are still counted once the messenger
    // is gone.
    controller->add_onFire(BindDelegate<FireController::TargetsHandler>(recorder, "Fired"));
    ScriptRef<TargetingMessenger> messenger = Add<TargetingMessenger>(turret);
    messenger->fireControllerUpdate = messenger->fireControllerFire = true;
    MakeTarget("drone", Vector3f(3, 0, 0));
    scene.RunFrames(2);
    const size_t shots = Events("fire:").size();
    // The controller must already be shooting, or the comparison at the end would show nothing.
    ASSERT_GT(shots, 0u);
    // The messenger has to take its handlers off the controller when it is destroyed; one left
    // behind would be called at the next shot.
    OrvexEngine::Object::DestroyImmediate(messenger);
    OrvexTest::LogCapture log;
    scene.RunFrames(3);
    EXPECT_TRUE(log.Get().empty()) << log.Get()[0].message;
    // With the default interval there is one shot per frame, so three frames add exactly three.
    EXPECT_EQ(Events("fire:").size(), shots + 3);
}

}}  // namespace ::ORVEX_FILE_ID
