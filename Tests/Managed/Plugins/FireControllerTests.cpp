// A fire controller shooting at its tracker's targets frame by frame: its interval, vetoes,
// alignment, how shots reach targets and the ammunition it launches.
#include <gtest/gtest.h>

#include <cmath>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/DetonatingTracker.h"
#include "Managed/Plugins/FireController.h"
#include "Managed/Plugins/HitEffectList.h"
#include "Managed/Plugins/TargetList.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Tests/Managed/Plugins/TargetingFixture.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::TargetingEvents;
using Plugins::FireController;
using Plugins::Targetable;
using Plugins::TargetTracker;
using Plugins::TargetKit::Target;

// Runs a turret's fire controller against targets placed around it and reads the outcome from one
// ordered list of event strings. The constructor puts a tracker and a controller on the same
// object and binds the recorder to the controller's events. A test sets the controller's fields,
// places a target and runs frames, in which the tracker takes the target in and the controller
// fires; Events() then picks the entries with a given prefix. The list keeps growing through a
// test, so a test that loops over several cases clears it between them.
class FireControllers : public OrvexTest::TargetingTest {
protected:
    // turret is a reference and has to be bound in the initialiser list; the base fixture is
    // already built at that point, so physics() can be used.
    FireControllers() : turret(physics().Make("turret", Vector3f(0, 0, 0), nullptr)) {
        tracker = MakeTracker(turret, 5);
        controller = Add<FireController>(turret);
        controller->add_onFire(BindDelegate<FireController::TargetsHandler>(recorder, "Fired"));
        controller->add_onTargetUpdate(BindDelegate<FireController::TargetsHandler>(recorder, "TargetUpdate"));
    }
    // The frames (counted from 1) on which a shot was fired.
    std::vector<int> ShotFrames(int frames) {
        std::vector<int> shots;
        for (int frame = 1; frame <= frames; ++frame) {
            // Events pile up over the frames, so a shot shows as growth of the list. A frame with
            // several shots would still be noted once.
            const size_t before = Events("fire:").size();
            scene.RunFrame();
            if (Events("fire:").size() != before) shots.push_back(frame);
        }
        return shots;
    }
    // Each call builds a new list, so no two controllers can share one by accident.
    static ScriptRef<Plugins::HitEffectSetting::Settings> OneEffect() {
        ScriptRef<Plugins::HitEffectSetting> damage = New<Plugins::HitEffectSetting>();
        damage->name = "Damage"_s;
        damage->value = 4;
        ScriptRef<Plugins::HitEffectSetting::Settings> settings = New<Plugins::HitEffectSetting::Settings>();
        settings->Add(damage);
        return settings;
    }

    GameObject& turret;
    ScriptRef<TargetTracker> tracker;
    ScriptRef<FireController> controller;
};

TEST_F(FireControllers, AReadyControllerShootsAtOnceAndThenEveryInterval) {
    controller->interval = 0.5f;
    MakeTarget("drone", Vector3f(3, 0, 0));
    const std::vector<int> shots = ShotFrames(100);
    // The target is found in the first frame's fixed step.
    ASSERT_EQ(shots.size(), 4u);
    EXPECT_EQ(shots[0], 1);
    // Half a second takes 30 frames, and the rounding of summed frame times may cost one more.
    // Shots 30 apart fall on frames 1, 31, 61 and 91, shots 31 apart on 1, 32, 63 and 94, so
    // either way 100 frames hold four.
    for (size_t i = 1; i < shots.size(); ++i) EXPECT_TRUE(shots[i] - shots[i - 1] == 30 || shots[i] - shots[i - 1] == 31) << shots[i];
    EXPECT_EQ(Events("hit:").size(), 4u);
    // The record handed to the handlers names the controller that fired, so a target can tell
    // where a hit came from.
    EXPECT_TRUE(recorder->lastTargets->get_Item(0).fireController == controller);
}

TEST_F(FireControllers, AnIntervalOfNoNumberShootsEveryFrameAsZeroDoes) {
    // Ordered comparisons with NaN are false, so a countdown that took this value over unchanged
    // could never be seen to run out.
    controller->interval = std::nanf("");
    // Without a ready start the first shot waits for the interval, so a shot in frame 1 shows that
    // the interval counted as zero.
    controller->startReady = false;
    MakeTarget("drone", Vector3f(3, 0, 0));
    EXPECT_EQ(ShotFrames(5), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(FireControllers, AHandlerThatEmptiesThePreFireListSuppressesTheShot) {
    controller->add_onPreFire(BindDelegate<FireController::TargetsHandler>(recorder, "Veto"));
    MakeTarget("drone", Vector3f(3, 0, 0));
    scene.RunFrames(10);
    EXPECT_TRUE(Events("fire:").empty());
    EXPECT_TRUE(Events("hit:").empty());
    // The veto holds back the shot alone: the loop still reports its target in each of the ten
    // frames, and emptying the list given to the handler hasn't emptied the one reported here.
    EXPECT_EQ(Events("targetUpdate:1").size(), 10u);
}

TEST_F(FireControllers, WaitingForAlignmentFiresOnlyWithinTheToleranceStrictly) {
    controller->waitForAlignment = true;
    struct Case { float degrees; bool fires; };
    // The tolerance is left at the controller's own value, and the two angles sit on its edge:
    // exactly 5 degrees is out, 4.9 is in. The case that must not fire goes first, so no shot has
    // restarted the countdown when the other runs.
    for (const Case c : {Case{5.0f, false}, Case{4.9f, true}}) {
        TargetingEvents().clear();
        const float radians = c.degrees * float(M_PI) / 180.0f;
        // The angle is measured from +z, the turret's forward axis, at a distance of 3. For 4.9
        // degrees the drone stands at about x = 0.256, z = 2.989.
        ScriptRef<Targetable> drone = MakeTarget("drone", Vector3f(3 * std::sin(radians), 0, 3 * std::cos(radians)));
        scene.RunFrames(3);
        EXPECT_EQ(!Events("fire:").empty(), c.fires) << c.degrees;
        // The drone has to go before the next case, or an old target would still stand in range
        // beside the new one.
        OrvexEngine::Object::DestroyImmediate(drone->get_gameObject());
    }
}

TEST_F(FireControllers, EventsOnlyShotsStampTheRecordsAndTouchNothing) {
    GameObject& shell = physics().Make("Shell", Vector3f(0, -50, 0), nullptr);
    // The prefab is set on purpose: only with something to launch does the missing clone at the
    // end prove that this mode launches nothing.
    controller->ammoPrefab = HandleOf(shell);
    controller->notifyTargets = FireController::NotifyTargets::EventsOnly;
    // Far longer than the two frames run, so exactly one shot is expected from the ready start.
    controller->interval = 100;
    MakeTarget("drone", Vector3f(3, 0, 0));
    scene.RunFrames(2);
    ASSERT_EQ(Events("fire:"), std::vector<std::string>{"fire:1"});
    EXPECT_TRUE(recorder->lastTargets->get_Item(0).fireController == controller);
    EXPECT_TRUE(Events("hit:").empty());
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(OrvexEngine::GameObject::Find("Shell(Clone)"_s)));
}

TEST_F(FireControllers, FiringImmediatelyIgnoresTheCountdownAndTheAlignment) {
    controller->startReady = false;
    controller->interval = 100;
    controller->waitForAlignment = true;
    MakeTarget("drone", Vector3f(3, 0, 0));
    // Two things hold the shot back: the countdown of 100 has barely begun, and a drone on +x
    // stands 90 degrees off the forward axis.
    scene.RunFrames(2);
    EXPECT_TRUE(Events("fire:").empty());
    controller->FireImmediately(true);
    // No frame runs between the call and this check, so the shot and its events happen inside
    // FireImmediately() itself.
    EXPECT_EQ(Events("fire:"), std::vector<std::string>{"fire:1"});
    EXPECT_EQ(Events("hit:"), std::vector<std::string>{"hit:drone"});
    // Called with true, the shot leaves the countdown at the full interval, so the next regular
    // shot is a whole interval away.
    EXPECT_EQ(controller->countdown, 100);
}

TEST_F(FireControllers, AmmunitionCarriesTheTargetAndACopyOfTheEffects) {
    // A prefab is never awakened, and copies of its script components find their class through
    // its script, which the scene holds.
    GameObject& shell = physics().Make("Shell", Vector3f(0, -50, 0), nullptr);
    shell.Deactivate(kNormalDeactivate);
    ScriptRef<Plugins::DetonatingTracker> prefab = Add<Plugins::DetonatingTracker>(shell);
    controller->ammoPrefab = HandleOf(shell);
    controller->hitEffectSettings = OneEffect();
    controller->notifyTargets = FireController::NotifyTargets::AmmoWithEffects;
    // With the long countdown the loop launches nothing itself, so each clone found below comes
    // from one FireImmediately() call.
    controller->startReady = false;
    controller->interval = 100;
    ScriptRef<Targetable> drone = MakeTarget("drone", Vector3f(3, 0, 0));
    scene.RunFrames(2);
    controller->FireImmediately(false);
    GameObject* launched = FindObject("Shell(Clone)");
    ASSERT_NE(launched, nullptr);
    ScriptRef<Plugins::DetonatingTracker> ammo = HandleOf(*launched)->GetComponent<Plugins::DetonatingTracker>();
    ASSERT_TRUE(ammo);
    EXPECT_TRUE(ammo->fireController == controller);
    EXPECT_TRUE(ammo->get_target().gameObject == drone->get_gameObject());
    EXPECT_TRUE(ammo->get_target().fireController == controller);
    ASSERT_EQ(ammo->hitEffectSettings->get_Count(), 1);
    // The pointers must differ: with a shared list, a change to the ammunition's effects in flight
    // would change the controller's too.
    EXPECT_NE(ammo->hitEffectSettings.Get(), controller->hitEffectSettings.Get());
    // Passing the target alone leaves the ammunition's own effects.
    controller->notifyTargets = FireController::NotifyTargets::AmmoTargetOnly;
    // The first clone has the same name as the next; if it stayed, FindObject() could return it
    // and the check would read the wrong effects.
    DestroyObjectHighLevel(launched, true);
    controller->FireImmediately(false);
    launched = FindObject("Shell(Clone)");
    ASSERT_NE(launched, nullptr);
    EXPECT_EQ(HandleOf(*launched)->GetComponent<Plugins::DetonatingTracker>()->hitEffectSettings->get_Count(), 0);
    // In both ammunition modes the launch itself hits nobody; the hit is left to the ammunition.
    EXPECT_TRUE(Events("hit:").empty());
}

// A handler of the loop's own events that switches the controller off ends the loop there: nothing
// of that pass follows the stop but the end of a shot already fired. Switched on again in the same
// handler, the controller runs the new loop's first pass alone.
TEST_F(FireControllers, SwitchedOffByAHandlerOfItsOwnLoopItRaisesNothingMoreAfterTheStop) {
    // byHit chooses which handler switches the controller off, the target's hit or the
    // controller's pre-fire event; backOn has the same handler switch it on again.
    struct Case { bool byHit; bool backOn; std::vector<std::string> events; };
    // One whole pass that finds a target, in order: the target is hit, the shot is announced, then
    // the targets and the pass are reported.
    const std::vector<std::string> newPass = {"hit:drone", "fire:1", "targetUpdate:1", "update:"};
    std::vector<std::string> byHitBackOn = {"hit:drone", "switchOff:", "stop:"};
    byHitBackOn.insert(byHitBackOn.end(), newPass.begin(), newPass.end());
    // The interrupted shot had already hit its target, so its own fire event still comes, after
    // the whole new pass: the new loop runs its first pass inside the handler, before the old one
    // continues. A pre-fire switch has no such tail, since nothing was shot yet.
    byHitBackOn.push_back("fire:1");
    std::vector<std::string> byPreFireBackOn = {"switchOff:", "stop:"};
    byPreFireBackOn.insert(byPreFireBackOn.end(), newPass.begin(), newPass.end());
    for (const Case& c : {Case{false, false, {"switchOff:", "stop:"}}, Case{true, false, {"hit:drone", "switchOff:", "stop:", "fire:1"}},
                          Case{false, true, byPreFireBackOn}, Case{true, true, byHitBackOn}}) {
        // The gun stands 20 units from the fixture's turret and the drone 3 units beyond it, so
        // the turret's own controller finds no target and adds no shots to the list.
        GameObject& gun = physics().Make("gun", Vector3f(20, 0, 0), nullptr);
        MakeTracker(gun, 5);
        ScriptRef<FireController> shooter = Add<FireController>(gun);
        // One shot a loop: a second pass of the frame would show as a second target update.
        shooter->interval = 100;
        // The recorder has to know the controller before the first frame, since its handlers
        // switch off whatever is set here.
        recorder->switchedOff = shooter;
        recorder->switchBackOn = c.backOn;
        ScriptRef<Targetable> drone = MakeTarget("drone", Vector3f(23, 0, 0));
        shooter->add_onFire(BindDelegate<FireController::TargetsHandler>(recorder, "Fired"));
        shooter->add_onTargetUpdate(BindDelegate<FireController::TargetsHandler>(recorder, "TargetUpdate"));
        shooter->add_onStop(BindDelegate<System::Action<>>(recorder, "Stopped"));
        shooter->add_onUpdate(BindDelegate<System::Action<>>(recorder, "Updated"));
        if (c.byHit) drone->add_onHit(BindDelegate<Targetable::HitHandler>(recorder, "SwitchOffOnHit"));
        else shooter->add_onPreFire(BindDelegate<FireController::TargetsHandler>(recorder, "SwitchOff"));
        // The gun's first passes, before its tracker takes the drone in, find nothing; the frame
        // of the switch is the last one looked at.
        for (int frame = 0; frame < 3 && Events("switchOff:").empty(); ++frame) scene.RunFrame();
        std::vector<std::string> events;
        bool found = false;
        for (const std::string& event : TargetingEvents()) {
            // Once set, found stays set, so the empty passes before the gun's detection are left
            // out. The rfind() calls at position 0 test for a prefix and drop the tracker's own
            // detected and lost entries from the comparison.
            found = found || event == "detected:gun";
            if (found && event.rfind("detected:", 0) != 0 && event.rfind("lost:", 0) != 0) events.push_back(event);
        }
        EXPECT_EQ(events, c.events) << c.byHit << c.backOn;
        EXPECT_EQ(shooter->get_enabled(), c.backOn);
        OrvexEngine::Object::DestroyImmediate(shooter->get_gameObject());
        OrvexEngine::Object::DestroyImmediate(drone->get_gameObject());
        // Clearing comes after both objects are destroyed, so events raised by that are dropped
        // too. A leftover "switchOff:" entry would end the next case's frame loop before its first
        // frame.
        TargetingEvents().clear();
    }
}

}}  // namespace ::ORVEX_FILE_ID
