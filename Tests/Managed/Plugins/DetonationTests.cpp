// Ammunition that detonates on contact, with its whole area or its target, exactly once; and an
// expanding area that hits every target it reaches once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/DetonatingTracker.h"
#include "Managed/Plugins/ExpandingAreaTracker.h"
#include "Managed/Plugins/TargetList.h"
#include "Runtime/Physics/SphereCollider.h"
#include "Tests/Managed/Plugins/TargetingFixture.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Object;
using OrvexEngine::Vector3;
using OrvexTest::kTargetLayer;
using Plugins::DetonatingTracker;
using Plugins::ExpandingAreaTracker;
using Plugins::Targetable;
using Plugins::TargetTracker;
using Plugins::TargetKit::Target;

// The tests make ammunition or blasts among targets, run frames and read the recorder's events
// back by prefix: "detonate:" carries the number of targets, "hit:" the name of the one hit.
class Detonations : public OrvexTest::TargetingTest {
protected:
    // A trigger ball with a body, away from everything, that does not detonate at rest.
    ScriptRef<DetonatingTracker> MakeAmmo(const Vector3f& position) {
        GameObject& ball = MakeBody("shell", position, 0);
        physics().Get<SphereCollider>(ball, kClassSphereCollider).SetIsTrigger(true);
        ScriptRef<DetonatingTracker> ammo = Add<DetonatingTracker>(ball);
        ammo->targetLayers.m_Mask = 1 << kTargetLayer;
        ammo->detonateWhenAtRest = false;
        ammo->add_onDetonate(BindDelegate<TargetTracker::TargetsHandler>(recorder, "Detonated"));
        return ammo;
    }
    // Goes from the script wrapper to the native object through the instance ID. It has to be
    // called while the ammunition still exists. The leading :: selects the native Object, since
    // the plain name means OrvexEngine::Object here.
    GameObject& ObjectOf(const ScriptRef<DetonatingTracker>& ammo) {
        return *static_cast<GameObject*>(::Object::IDToPointer(ammo->get_gameObject()->GetInstanceID()));
    }
};

// Moves the shell onto the bystander first, where it must neither detonate nor disappear, and then
// onto its own target, which sets it off and destroys it.
TEST_F(Detonations, AmmunitionForItsTargetOnlyPassesThroughOtherObjects) {
    ScriptRef<DetonatingTracker> ammo = MakeAmmo(Vector3f(0, 20, 0));
    ammo->triggerMode = DetonatingTracker::kTargetOnly;
    ammo->areaHit = false;
    MakeTarget("bystander", Vector3f(5, 0, 0));
    ScriptRef<Targetable> drone = MakeTarget("drone", Vector3f(-5, 0, 0));
    ammo->set_target(Target(drone->get_transform(), nullptr));
    scene.RunFrames(2);
    // Fetched before any contact, while the ammunition is certain to exist.
    GameObject& shell = ObjectOf(ammo);
    Teleport(shell, Vector3f(5, 0, 0));
    scene.RunFrames(2);
    EXPECT_TRUE(Events("detonate:").empty());
    EXPECT_TRUE(Object::op_Implicit(ammo));
    Teleport(shell, Vector3f(-5, 0, 0));
    scene.RunFrames(2);
    EXPECT_EQ(Events("detonate:"), std::vector<std::string>{"detonate:1"});
    EXPECT_EQ(Events("hit:"), std::vector<std::string>{"hit:drone"});
    EXPECT_TRUE(recorder->lastTarget.detonator == ammo);
    EXPECT_FALSE(Object::op_Implicit(ammo));
}

TEST_F(Detonations, AnAreaHitReachesEveryTargetInTheAreaOnce) {
    ScriptRef<DetonatingTracker> ammo = MakeAmmo(Vector3f(0, 0, 0));
    // With -1 the number of targets is not limited, so all three can be hit. The farthest, c, is
    // sqrt(9 + 4) = 3.6 from the centre, within the reach of 4.
    ammo->numberOfTargets = -1;
    ammo->set_areaSize(Vector3(4, 4, 4));
    for (const auto& [name, x] : {std::pair{"a", 2.0f}, std::pair{"b", -2.0f}, std::pair{"c", 3.0f}}) MakeTarget(name, Vector3f(x, 0, 2));
    scene.RunFrames(3);
    ammo->Detonate();
    std::vector<std::string> hits = Events("hit:");
    // Sorted because the order of hits within one detonation is not part of what is tested.
    std::sort(hits.begin(), hits.end());
    EXPECT_EQ(hits, (std::vector<std::string>{"hit:a", "hit:b", "hit:c"}));
    // Stops the test on failure, before the loop below dereferences lastTargets.
    ASSERT_EQ(Events("detonate:"), std::vector<std::string>{"detonate:3"});
    for (const Target& target : *recorder->lastTargets) EXPECT_TRUE(target.detonator == ammo);
    scene.RunFrames(2);
    EXPECT_EQ(Events("hit:").size(), 3u);
}

TEST_F(Detonations, ContactsAndALifetimeEndingInOneStepDetonateOnce) {
    ScriptRef<DetonatingTracker> ammo = MakeAmmo(Vector3f(0, 20, 0));
    ammo->areaHit = false;
    // lifetimeLeft is the running clock and lifetime the value a starting loop loads into it, so
    // setting both works whether or not the loop has begun.
    ammo->lifetime = ammo->lifetimeLeft = 5;
    scene.RunFrames(2);
    // Two contacts and the end of the lifetime, all in the next fixed step.
    ammo->lifetimeLeft = 0;
    MakeTarget("left", Vector3f(-0.4f, 20, 0));
    MakeTarget("right", Vector3f(0.4f, 20, 0));
    scene.RunFrames(3);
    // With areaHit off the detonation takes a single target, so two contacts still give a count of
    // 1 and one hit.
    EXPECT_EQ(Events("detonate:"), std::vector<std::string>{"detonate:1"});
    EXPECT_EQ(Events("hit:").size(), 1u);
    EXPECT_FALSE(Object::op_Implicit(ammo));
}

// The area grows evenly to 4 in about two seconds. After 30 frames, half a second, it is near 1
// and short of the drone at 2; after 150 it has passed the drone and ended. The later frames show
// that no second hit follows.
TEST_F(Detonations, AnExpandingAreaHitsATargetItReachesOnce) {
    GameObject& blast = physics().Make("blast", Vector3f(0, 0, 0), nullptr);
    ScriptRef<ExpandingAreaTracker> expanding = Add<ExpandingAreaTracker>(blast);
    expanding->targetLayers.m_Mask = 1 << kTargetLayer;
    expanding->numberOfTargets = -1;
    expanding->fullSize = Vector3(4, 4, 4);
    MakeTarget("drone", Vector3f(2, 0, 0));
    scene.RunFrames(30);
    EXPECT_TRUE(Events("hit:").empty());
    EXPECT_GT(expanding->get_areaSize().x, 0.0f);
    scene.RunFrames(120);
    EXPECT_EQ(Events("hit:"), std::vector<std::string>{"hit:drone"});
    scene.RunFrames(30);
    EXPECT_EQ(Events("hit:").size(), 1u);
    EXPECT_FALSE(Object::op_Implicit(expanding));
}

// Zero risks a division of 0 by 0, and NaN makes every ordered comparison false, so a loop waiting
// for the elapsed time to reach the duration might not end. Both have to end the blast and leave a
// size that is a number.
TEST_F(Detonations, AnExpandingAreaOfNoDurationEndsAtOnceWithAnAreaOfNoSize) {
    for (const float duration : {0.0f, std::nanf("")}) {
        GameObject& blast = physics().Make("blast", Vector3f(0, 0, 0), nullptr);
        ScriptRef<ExpandingAreaTracker> expanding = Add<ExpandingAreaTracker>(blast);
        expanding->targetLayers.m_Mask = 1 << kTargetLayer;
        expanding->fullSize = Vector3(4, 4, 4);
        expanding->duration = duration;
        scene.RunFrames(3);
        EXPECT_FALSE(Object::op_Implicit(expanding)) << duration;
        EXPECT_FALSE(std::isnan(expanding->get_areaSize().x)) << duration;
    }
}

// A script switching either tracker off and on again restarts its clock: one loop runs, from the enabling.
TEST_F(Detonations, SwitchedOffAndOnTheyCountTheirTimeOnceFromTheEnabling) {
    ScriptRef<DetonatingTracker> ammo = MakeAmmo(Vector3f(0, 20, 0));
    ammo->areaHit = false;
    ammo->lifetime = ammo->lifetimeLeft = 1;
    GameObject& blast = physics().Make("blast", Vector3f(0, 0, 0), nullptr);
    ScriptRef<ExpandingAreaTracker> expanding = Add<ExpandingAreaTracker>(blast);
    expanding->targetLayers.m_Mask = 1 << kTargetLayer;
    expanding->fullSize = Vector3(4, 4, 4);
    scene.RunFrames(30);
    // Off and on again with no frame between, so a loop that is not stopped would go on beside the
    // new one.
    for (const ScriptRef<TargetTracker>& tracker : {ScriptRef<TargetTracker>(ammo), ScriptRef<TargetTracker>(expanding)}) {
        tracker->set_enabled(false);
        tracker->set_enabled(true);
    }
    // This is 0.9 seconds after the restart, inside the lifetime of 1. Counted from the start it
    // would be 84 frames, 1.4 seconds, and the ammunition would already be gone.
    scene.RunFrames(54);
    EXPECT_TRUE(Object::op_Implicit(ammo));
    EXPECT_TRUE(Events("detonate:").empty());
    scene.RunFrames(51);
    ASSERT_TRUE(Object::op_Implicit(expanding));
    // 54 + 51 = 105 frames are 1.75 seconds, which gives 4 * 1.75 / 2 = 3.5. Two loops at once
    // would have finished growing by now.
    EXPECT_NEAR(expanding->get_areaSize().x, 3.5f, 0.1f);
    scene.RunFrames(20);
    // The lifetime ran out with nothing touched, so the single detonation has no targets.
    EXPECT_EQ(Events("detonate:"), std::vector<std::string>{"detonate:0"});
    EXPECT_FALSE(Object::op_Implicit(ammo));
    EXPECT_FALSE(Object::op_Implicit(expanding));
}

// A handler of the blast's progress that switches it off ends its growth there; switched on again
// in the same handler, the blast grows once more from nothing and hits each target once.
TEST_F(Detonations, ABlastSwitchedOffByItsProgressHandlerGrowsNoFurther) {
    for (const bool backOn : {false, true}) {
        GameObject& blast = physics().Make("blast", Vector3f(0, 0, 0), nullptr);
        ScriptRef<ExpandingAreaTracker> expanding = Add<ExpandingAreaTracker>(blast);
        expanding->targetLayers.m_Mask = 1 << kTargetLayer;
        expanding->numberOfTargets = -1;
        expanding->fullSize = Vector3(4, 4, 4);
        ScriptRef<Targetable> drone = MakeTarget("drone", Vector3f(2, 0, 0));
        // The recorder's handler reads these two fields, so they are set before a frame can raise
        // the event.
        recorder->switchedOff = expanding;
        recorder->switchBackOn = backOn;
        expanding->add_onDetonatingUpdate(BindDelegate<System::Action<float>>(recorder, "SwitchOffOnProgress"));
        scene.RunFrames(3);
        ASSERT_EQ(Events("switchOff:").size(), 1u) << backOn;
        if (!backOn) {
            EXPECT_EQ(expanding->get_areaSize().x, 0.0f);
            EXPECT_TRUE(Events("hit:").empty());
        }
        // Two and a half seconds, enough for a restarted blast to grow fully and end.
        scene.RunFrames(150);
        EXPECT_EQ(Events("hit:").size(), backOn ? 1u : 0u);
        EXPECT_EQ(Object::op_Implicit(expanding), !backOn);
        // A blast left switched off does not end by itself. It and the drone are removed, and the
        // shared event list cleared, so that the next round counts only its own.
        if (!backOn) Object::DestroyImmediate(expanding->get_gameObject());
        Object::DestroyImmediate(drone->get_gameObject());
        OrvexTest::TargetingEvents().clear();
    }
}

// The same for ammunition switched off by a handler of its loop's start: the loop listens no
// further; switched on again, the new loop alone counts the lifetime down and detonates once.
TEST_F(Detonations, AmmunitionSwitchedOffByItsStartHandlerListensNoFurther) {
    for (const bool backOn : {false, true}) {
        ScriptRef<DetonatingTracker> ammo = MakeAmmo(Vector3f(0, 20, 0));
        ammo->areaHit = false;
        // The first loop began with no lifetime, so its clock reads 0: the rest of its step after
        // the switch would detonate the ammunition at once.
        ammo->lifetime = 1;
        recorder->switchedOff = ammo;
        recorder->switchBackOn = backOn;
        ammo->add_onListenStart(BindDelegate<System::Action<>>(recorder, "SwitchOffNow"));
        ammo->add_onListenUpdate(BindDelegate<System::Action<>>(recorder, "Updated"));
        // Stops at the frame in which the switch happens, so the check below sees that step alone:
        // neither an update nor a detonation may follow the switch in it.
        for (int frame = 0; frame < 3 && Events("switchOff:").empty(); ++frame) scene.RunFrame();
        EXPECT_EQ(OrvexTest::TargetingEvents(), std::vector<std::string>{"switchOff:"}) << backOn;
        // One and a half seconds, past the lifetime of 1 that the new loop counts down.
        scene.RunFrames(90);
        EXPECT_EQ(Events("detonate:").size(), backOn ? 1u : 0u) << backOn;
        EXPECT_EQ(Object::op_Implicit(ammo), !backOn) << backOn;
        if (!backOn) Object::DestroyImmediate(ammo->get_gameObject());
        OrvexTest::TargetingEvents().clear();
    }
}

}}  // namespace ::ORVEX_FILE_ID
