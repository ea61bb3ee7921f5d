// The kamikaze charge: still for its first 0.7 s, a charge that explodes after two seconds with the
// blinks speeding up, falls back when the player escapes early and is committed past its level,
// a missing indicator reported at each disabling only, and a pooled body blinked no more once back.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Behaviour.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/Damageable.h"
#include "Managed/SecondaryScripts/DirectMotor.h"
#include "Managed/SecondaryScripts/EnemyAlertController.h"
#include "Managed/SecondaryScripts/InstancePoolManager.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Managed/SecondaryScripts/SelfDestructBehaviour.h"
#include "Platform/Device/DeviceClock.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"

namespace SecondaryTests {
// A rig part that counts the charge's blinks.
class BlinkCounter final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(BlinkCounter);
public:
    static inline std::vector<double> blinks;
    void onBlink() { blinks.push_back(GetTimeManager().GetCurTime()); }
};
}  // namespace SecondaryTests

ORVEX_REGISTER(SecondaryTests::BlinkCounter, SecondaryGame::kSecondaryScriptsImage, "SecondaryTests", "BlinkCounter") {
    c.method(ORVEX_METHOD(Public, onBlink));
}

namespace { namespace ORVEX_FILE_ID {

using namespace SecondaryGame;
using SecondaryTests::BlinkCounter;

template <class T> ScriptRef<T> Attach(OrvexTest::PhysicsScene& scene, GameObject& object) {
    return ScriptRef<T>::FromObject(scene.AddScript(object, T::StaticClass()).GetInstance());
}

// A rig with its alert controller and motor, the charge on a child, and the tagged player 3 units ahead.
class Kamikaze : public testing::Test {
protected:
    void SetUp() override {
        InstancePoolManager::instance = nullptr;
        BlinkCounter::blinks.clear();
        player.SetTag(StringToTag("Player"));
        health = Attach<Damageable>(scene, player);
        brain.GetTransformPtr()->SetParent(rig.GetTransformPtr(), 0);
        controller = Attach<EnemyAlertController>(scene, rig);
        controller->patrolBehaviour = Attach<DirectMotor>(scene, patrolObject);   // stands in for the patrol
        motor = Attach<DirectMotor>(scene, rig);
        Attach<BlinkCounter>(scene, rig);
        charge = Attach<SelfDestructBehaviour>(scene, brain);
        controller->attackBehaviour = charge;
        charge->motor = motor;
        charge->explosionPrefab = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&blastPrefab));
        charge->initialise();
        Frame();
        charge->onEnabled();
        enabledAt = Now();
    }
    void TearDown() override { DestroyClones(); }
    static double Now() { return GetTimeManager().GetCurTime(); }
    void Frame() {
        for (int i = 0; i < 3; ++i) GetDeviceClock().AdvanceRefresh();
        scene.time.Update();
    }
    // Frames of 0.05 s while the charge is enabled, up to the time given.
    void RunUntil(double time) {
        while (Now() < time - 1e-6 && charge->get_enabled()) {
            Frame();
            charge->chargeAndBlink();
        }
    }
    void MovePlayer(float z) { player.GetTransformPtr()->SetPosition(Vector3f(0, 0, z)); }
    bool Exploded() { return !motor->get_enabled() && Clones() == 1; }
    int Clones() {
        dynamic_array<int> ids;
        Object::FindAllDerivedObjects(kClassGameObject, &ids, false);
        int count = 0;
        for (int id : ids)
            if (auto* object = static_cast<GameObject*>(Object::IDToPointer(id)); object && std::string(object->GetName()) == "blast(Clone)")
                ++count;
        return count;
    }
    void DestroyClones() {
        dynamic_array<int> ids;
        Object::FindAllDerivedObjects(kClassGameObject, &ids, false);
        for (int id : ids)
            if (auto* object = static_cast<GameObject*>(Object::IDToPointer(id)); object && std::string(object->GetName()) == "blast(Clone)")
                DestroyObjectHighLevel(object, true);
    }

    OrvexTest::PhysicsScene scene;
    GameObject& player = scene.Make("player", Vector3f(0, 0, 3), "BoxCollider", "Rigidbody", nullptr);
    GameObject& rig = scene.Make("rig", Vector3f(0, 0, 0), nullptr);
    GameObject& brain = scene.Make("charge", Vector3f(0, 0, 0), nullptr);
    GameObject& patrolObject = scene.Make("patrol", Vector3f(0, 0, 0), nullptr);
    GameObject& blastPrefab = scene.Make("blast", Vector3f(0, -50, 0), nullptr);
    ScriptRef<Damageable> health;
    ScriptRef<EnemyAlertController> controller;
    ScriptRef<DirectMotor> motor;
    ScriptRef<SelfDestructBehaviour> charge;
    double enabledAt = 0;
};

TEST_F(Kamikaze, ItWaitsThenExplodesTwoSecondsIntoTheChargeWithBlinksSpeedingUp) {
    ASSERT_EQ(charge->blinkListeners->GetLength(), 1);   // found on the rig by its onBlink
    RunUntil(enabledAt + 0.65);
    EXPECT_EQ(motor->moveDirection, OrvexEngine::Vector3::get_zero());
    EXPECT_EQ(charge->charge, 0.0f);
    EXPECT_TRUE(BlinkCounter::blinks.empty());
    RunUntil(enabledAt + 0.75);
    EXPECT_NEAR(motor->moveDirection.z, 1.0f, 1e-5f);   // closing in from 3 units
    const double charging = Now();
    while (!Exploded() && Now() < enabledAt + 4) RunUntil(Now() + 0.05);
    ASSERT_TRUE(Exploded());
    // Two seconds of charge, and the frame or two before each sight check, where the last sighting
    // is a second old, takes a step back.
    EXPECT_GE(Now() - charging, 2.0);
    EXPECT_LE(Now() - charging, 2.0 + 0.2 + 1e-6);
    EXPECT_FALSE(charge->get_enabled());   // the body went back through the pool manager
    EXPECT_FLOAT_EQ(health->health, 100 - 30 * (1 - 3.0f / 5));
    EXPECT_GT(scene.Get<Rigidbody>(player, kClassRigidbody).GetVelocity().z, 0.0f);   // pushed away
    // Slow at first (the charge has barely begun), about fifteen a second at the end: one every
    // second 0.05 s frame.
    ASSERT_GE(BlinkCounter::blinks.size(), 4u);
    EXPECT_GE(BlinkCounter::blinks[1] - BlinkCounter::blinks[0], 0.25);
    const size_t last = BlinkCounter::blinks.size() - 1;
    EXPECT_LE(BlinkCounter::blinks[last] - BlinkCounter::blinks[last - 1], 0.1 + 1e-6);
}

TEST_F(Kamikaze, AnEscapeAtHalfChargeFallsBackAndOnePastTheCommitmentStillExplodes) {
    while (charge->charge < 0.5f) RunUntil(Now() + 0.05);
    MovePlayer(10);
    RunUntil(Now() + 1.2);
    EXPECT_EQ(charge->charge, 0.0f);
    EXPECT_FALSE(Exploded());
    MovePlayer(3);
    while (charge->charge < 0.7f) RunUntil(Now() + 0.05);
    MovePlayer(10);
    const double escaped = Now();
    while (!Exploded() && Now() < escaped + 2) RunUntil(Now() + 0.05);
    ASSERT_TRUE(Exploded());
    EXPECT_NEAR(Now() - escaped, 0.6, 0.11);
    EXPECT_FLOAT_EQ(health->health, 100.0f);   // 10 units off: no damage past the blast radius
}

// A charge time of 0 charges at once; a paused frame of it changes nothing instead of leaving a
// charge of no number that never reached 1 again.
TEST_F(Kamikaze, AChargeOfNoTimeSurvivesAPausedFrameAndExplodesAtOnce) {
    RunUntil(enabledAt + 0.75);
    const float before = charge->charge;
    charge->chargeTime = 0;
    scene.time.SetTimeScale(0);
    Frame();
    charge->chargeAndBlink();
    scene.time.SetTimeScale(1);
    EXPECT_EQ(charge->charge, before);
    EXPECT_FALSE(Exploded());
    RunUntil(Now() + 0.05);
    EXPECT_TRUE(Exploded());
}

TEST_F(Kamikaze, AMissingIndicatorIsReportedAtEachDisablingOnly) {
    OrvexTest::LogCapture log;
    RunUntil(enabledAt + 1.5);
    EXPECT_FALSE(BlinkCounter::blinks.empty());
    EXPECT_TRUE(log.Get().empty());
    charge->set_enabled(false);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].mode, kLogModeScriptError);
    charge->set_enabled(true);
    RunUntil(Now() + 1);
    charge->set_enabled(false);
    EXPECT_EQ(log.Get().size(), 2u);
}

TEST_F(Kamikaze, APlayerDestroyedDuringTheChargeLeavesItStanding) {
    while (charge->charge < 0.7f) RunUntil(Now() + 0.05);   // committed
    DestroyObjectHighLevel(&player, true);
    RunUntil(Now() + 0.5);   // throws without its player
    EXPECT_EQ(motor->moveDirection, OrvexEngine::Vector3::get_zero());
    EXPECT_FALSE(Exploded());
}

// A body from the pool goes back to it at the explosion: that frame blinks it no more, so it
// rests in the pool unlit instead of coming back with its indicator red and a blink, or a patrol,
// from its last frame.
TEST_F(Kamikaze, APooledBodyGoesBackToThePoolWithoutAnotherBlink) {
    ScriptRef<InstancePoolManager> pools = Attach<InstancePoolManager>(scene, patrolObject);
    InstancePoolManager::instance = pools;
    pools->activeObjects = New<System::Dictionary<ScriptRef<OrvexEngine::GameObject>, bool>>();
    pools->activeObjects->set_Item(ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&rig)), true);
    while (charge->charge < 0.9f) RunUntil(Now() + 0.05);
    size_t blinksBefore = 0;
    while (rig.IsActive() && Now() < enabledAt + 4) {
        Frame();
        charge->lastBlinkTime = -100;   // a blink due in every frame, the explosion's too
        blinksBefore = BlinkCounter::blinks.size();
        charge->chargeAndBlink();
    }
    ASSERT_FALSE(rig.IsActive());
    EXPECT_EQ(Clones(), 1);
    EXPECT_EQ(BlinkCounter::blinks.size(), blinksBefore);
}

}}  // namespace ::ORVEX_FILE_ID
