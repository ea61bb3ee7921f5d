// Health: hits that count and those that do not, death at exactly zero, regeneration three
// seconds after the last hit, the glow's blink threshold, and checkpoints with the respawn that
// revives every damageable.
#include <gtest/gtest.h>

#include <limits>

#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/ActionList.h"
#include "Managed/SecondaryScripts/CheckpointZone.h"
#include "Managed/SecondaryScripts/Damageable.h"
#include "Managed/SecondaryScripts/MessageAction.h"
#include "Managed/SecondaryScripts/Respawner.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;
using SecondaryGame::Damageable;

template <class T> ScriptRef<T> ScriptOf(MonoBehaviour& behaviour) { return ScriptRef<T>::FromObject(behaviour.GetInstance()); }

double GameTime() { return GetTimeManager().GetCurTime(); }

class Damage : public testing::Test {
protected:
    void SetUp() override { scene.RunFrame(); }
    ScriptRef<Damageable> MakeDamageable(const char* name, float regeneration = 0) {
        GameObject& object = scene.Make(name, false);
        MonoBehaviour& behaviour = scene.Add(object, Damageable::StaticClass());
        ScriptRef<Damageable> damageable = ScriptOf<Damageable>(behaviour);
        damageable->regenerationRate = regeneration;
        object.Activate();
        return damageable;
    }
    void RunFor(double seconds) {
        const double end = GameTime() + seconds;
        while (GameTime() < end - 1e-6) scene.RunFrame(3);   // 0.05 s a frame
    }
    OrvexTest::BehaviourScene scene;
};

TEST_F(Damage, OnlyPositiveHitsCountAndExactlyZeroKills) {
    ScriptRef<Damageable> target = MakeDamageable("target");
    EXPECT_FALSE(target->get_enabled());
    RunFor(0.5);
    // An amount of no number would leave health one too, never at or below 0 again.
    for (float amount : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) target->applyDamage(amount, Vector3{1, 0, 0});
    EXPECT_FLOAT_EQ(target->health, 100.0f);
    EXPECT_FLOAT_EQ(target->lastDamageTime, 0.0f);
    target->applyDamage(60, Vector3{1, 0, 0});
    EXPECT_FLOAT_EQ(target->health, 40.0f);
    EXPECT_FALSE(target->dead);
    EXPECT_GT(target->lastDamageTime, 0.0f);
    target->applyDamage(40, Vector3{1, 0, 0});
    EXPECT_FLOAT_EQ(target->health, 0.0f);
    EXPECT_TRUE(target->dead);
    target->applyDamage(10, Vector3{1, 0, 0});   // the dead take no more
    EXPECT_FLOAT_EQ(target->health, 0.0f);
    ScriptRef<Damageable> shielded = MakeDamageable("shielded");
    shielded->invulnerable = true;
    shielded->applyDamage(50, Vector3{0, 0, 1});
    EXPECT_FLOAT_EQ(shielded->health, 100.0f);
}

TEST_F(Damage, RegenerationStartsThreeSecondsAfterTheLastHitAndStopsAtFullHealth) {
    ScriptRef<Damageable> target = MakeDamageable("regenerating", 5);
    target->applyDamage(8, Vector3{1, 0, 0});
    const double hit = GameTime();
    EXPECT_TRUE(target->get_enabled());
    RunFor(2.9);
    EXPECT_FLOAT_EQ(target->health, 92.0f);
    // The check after the three seconds gains 5, a second later another 5 reaches the top.
    while (target->health == 92.0f && GameTime() < hit + 6) scene.RunFrame(3);
    EXPECT_GT(GameTime() - hit, 3.0);
    EXPECT_LE(GameTime() - hit, 4.2);
    EXPECT_FLOAT_EQ(target->health, 97.0f);
    RunFor(1.2);
    EXPECT_FLOAT_EQ(target->health, 100.0f);
    EXPECT_FALSE(target->get_enabled());
}

// A hit in the second after regeneration filled the health and stopped: that regeneration, still
// waiting out its second, ran on beside the one the hit started, and health came back twice as fast.
TEST_F(Damage, AHitRightAfterRegenerationFinishedRegeneratesOnceASecond) {
    ScriptRef<Damageable> target = MakeDamageable("regenerating", 5);
    target->applyDamage(5, Vector3{1, 0, 0});
    while (target->get_enabled() && GameTime() < 10) scene.RunFrame(3);
    ASSERT_FLOAT_EQ(target->health, 100.0f);
    target->applyDamage(30, Vector3{1, 0, 0});
    EXPECT_TRUE(target->get_enabled());
    // Gains come a little over 3 and 4 seconds after the hit.
    RunFor(4.6);
    EXPECT_FLOAT_EQ(target->health, 80.0f);
}

// A death while the regeneration waited out its second, then a respawn and a hit within that
// second: the waiting regeneration woke beside the one the hit started.
TEST_F(Damage, AHitRightAfterADeathAndARespawnRegeneratesOnceASecond) {
    ScriptRef<Damageable> target = MakeDamageable("regenerating", 5);
    target->applyDamage(30, Vector3{1, 0, 0});
    while (target->health == 70.0f && GameTime() < 10) scene.RunFrame(3);
    ASSERT_FLOAT_EQ(target->health, 75.0f);
    scene.RunFrame(3);
    target->applyDamage(75, Vector3{1, 0, 0});
    ASSERT_TRUE(target->dead);
    SecondaryGame::Respawner::resetAllHealth();
    target->applyDamage(30, Vector3{1, 0, 0});
    EXPECT_TRUE(target->get_enabled());
    RunFor(4.6);
    EXPECT_FLOAT_EQ(target->health, 80.0f);
}

ScriptRef<OrvexEngine::Transform> ManagedTransform(GameObject& object) {
    return ScriptRef<OrvexEngine::Transform>::FromObject(ObjectToScriptingObject(object.GetTransformPtr()));
}

TEST_F(Damage, TheLaterCheckpointWinsAndRespawnRevivesEveryDamageable) {
    GameObject& player = scene.Make("player");
    std::string error;
    Component* collider = AddComponentByName(player, "BoxCollider", &error);
    ASSERT_NE(collider, nullptr) << error;
    auto respawner = ScriptOf<SecondaryGame::Respawner>(scene.Add(player, SecondaryGame::Respawner::StaticClass()));
    const auto managedCollider = ScriptRef<OrvexEngine::Collider>::FromObject(ObjectToScriptingObject(collider));
    GameObject& first = scene.Make("first");
    GameObject& second = scene.Make("second");
    second.GetTransformPtr()->SetPosition(Vector3f(4, 0, 2));
    auto zoneA = ScriptOf<SecondaryGame::CheckpointZone>(scene.Add(first, SecondaryGame::CheckpointZone::StaticClass()));
    auto zoneB = ScriptOf<SecondaryGame::CheckpointZone>(scene.Add(second, SecondaryGame::CheckpointZone::StaticClass()));
    zoneA->spawnPoint = ManagedTransform(first);
    zoneB->spawnPoint = ManagedTransform(second);
    zoneA->OnTriggerEnter(managedCollider);
    zoneB->OnTriggerEnter(managedCollider);
    EXPECT_EQ(respawner->spawnPoint.Object(), zoneB->spawnPoint.Object());
    // A collider without a respawner is passed by.
    Component* stray = AddComponentByName(scene.Make("stray"), "BoxCollider", &error);
    zoneA->OnTriggerEnter(ScriptRef<OrvexEngine::Collider>::FromObject(ObjectToScriptingObject(stray)));
    EXPECT_EQ(respawner->spawnPoint.Object(), zoneB->spawnPoint.Object());

    ScriptRef<Damageable> enemy = MakeDamageable("enemy");
    ScriptRef<Damageable> own = MakeDamageable("own");
    enemy->applyDamage(100, Vector3{1, 0, 0});
    own->applyDamage(30, Vector3{1, 0, 0});
    respawner->respawn();
    EXPECT_EQ(player.GetTransformPtr()->GetPosition(), Vector3f(4, 0, 2));
    EXPECT_FALSE(enemy->dead);
    EXPECT_FLOAT_EQ(enemy->health, 100.0f);
    EXPECT_FLOAT_EQ(own->health, 100.0f);
}

}}  // namespace ::ORVEX_FILE_ID
