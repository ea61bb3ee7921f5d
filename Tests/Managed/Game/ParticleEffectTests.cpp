/*
 * Runs pooled effects, a trail emitter and a pose spawner through scene frames and checks the
 * state they leave. The fixture builds a battle world on its scene; the world's game pool both
 * hands out an effect and answers whether it is still out. Effects come from SpawnEffect with
 * their particles already gone, so a test sees only the effect's own timing. The emitter is
 * reached partly through static members, so the test that uses it resets it at its end. The pivot
 * test needs no scene and checks arithmetic alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "Managed/Game/PooledParticleEffect.h"
#include "Managed/Game/PoseSpawner.h"
#include "Managed/Game/SpawnedPose.h"
#include "Managed/Game/TrailEmitter.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/Game/BattleWorld.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Managed/Game/TrailEmitterReset.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using Game::PooledParticleEffect;
using OrvexEngine::Vector3;

// Pooled effects from the game pool; their particle systems have nothing left to show.
class ParticleEffectTest : public testing::Test {
protected:
    // Returns the effect the pool spawned, not the prefab. The lifetime and the particle system go
    // on the prefab before Spawn, because the spawned effect takes both from there.
    ScriptRef<PooledParticleEffect> SpawnEffect(float lifetime) {
        ScriptRef<PooledParticleEffect> prefab = world.Add<PooledParticleEffect>(scene.Make("Puff"));
        prefab->get_gameObject()->SetActive(false);
        prefab->get_gameObject()->AddComponent<OrvexEngine::ParticleSystem>();
        prefab->Lifetime = lifetime;
        ScriptRef<OrvexEngine::Transform> spawned = world.gamePool->Spawn(prefab->get_transform(), Vector3(1, 2, 0),
                                                                          OrvexEngine::Quaternion::get_identity());
        ScriptRef<PooledParticleEffect> effect = spawned->GetComponent<PooledParticleEffect>();
        // Its system played on enabling: over at once.
        effect->Particles->Stop();
        // Clearing after the stop removes particles already out, which could otherwise keep the
        // system alive for a while.
        effect->Particles->Clear();
        return effect;
    }
    bool Spawned(const ScriptRef<PooledParticleEffect>& effect) { return world.gamePool->IsSpawned(effect->get_transform()); }
    // Runs whole frames and ends on the first one at or past the given time, so it can overshoot
    // by up to a frame. It runs none if that time has already come.
    void RunUntil(float seconds) {
        while (OrvexEngine::Time::get_time() < seconds) scene.RunFrame();
    }

    // Declared before the world, which is built from it; members are destroyed in reverse order,
    // so the world goes first.
    OrvexTest::BehaviourScene scene;
    OrvexTest::BattleWorld world{scene};
};

TEST_F(ParticleEffectTest, AnEffectWithoutLifetimeGoesBackAtTheFirstCheckAfterItsParticlesDied) {
    const float start = OrvexEngine::Time::get_time();
    ScriptRef<PooledParticleEffect> effect = SpawnEffect(0.0f);
    ASSERT_TRUE(effect);
    EXPECT_EQ(ToUtf8(effect->PoolName), "Game");
    // The two waits bracket a check about half a second after spawning. A frame longer than 0.05 s
    // could carry the first wait past it.
    RunUntil(start + 0.45f);
    EXPECT_TRUE(Spawned(effect));
    RunUntil(start + 0.55f);
    EXPECT_FALSE(Spawned(effect));
    EXPECT_TRUE(effect->Despawned);
}

TEST_F(ParticleEffectTest, DespawningTwiceReturnsTheEffectOnce) {
    // No frame runs in this test, so the five seconds cannot elapse and only the explicit calls
    // can return the effect.
    ScriptRef<PooledParticleEffect> effect = SpawnEffect(5.0f);
    OrvexTest::LogCapture log;
    effect->Despawn();
    effect->Despawn();
    EXPECT_FALSE(Spawned(effect));
    int returned = 0;
    // The comparison adds 1 for a message that holds the text and 0 otherwise.
    for (const auto& message : log.Get()) returned += message.message.find("Effect back to its pool") != std::string::npos;
    EXPECT_EQ(returned, 1);
}

TEST_F(ParticleEffectTest, ATrailDropsADestroyedObjectAtItsNextEmissionAndKeepsTheOthers) {
    ScriptRef<Game::TrailEmitter> trail = world.Add<Game::TrailEmitter>(scene.Make("Trail"));
    EXPECT_EQ(Game::TrailEmitter::get_Instance().Get(), trail.Get());
    ScriptRef<OrvexEngine::GameObject> kept = OrvexTest::StepPaths::Managed(scene.Make("Kept"));
    ScriptRef<OrvexEngine::GameObject> gone = OrvexTest::StepPaths::Managed(scene.Make("Gone"));
    trail->Register(kept->get_transform());
    trail->Register(gone->get_transform());
    // Destroyed at once rather than at the end of a frame, so the object is already gone when the
    // emitter next emits.
    OrvexEngine::Object::DestroyImmediate(gone);
    scene.RunFrame();   // the scene's first frame, at the time of registering
    scene.RunFrame();
    ASSERT_EQ(Game::TrailEmitter::Tracked->get_Count(), 1);
    EXPECT_EQ(Game::TrailEmitter::Tracked->get_Item(0).Get(), kept->get_transform().Get());
    trail->Unregister(kept->get_transform());
    EXPECT_EQ(Game::TrailEmitter::Tracked->get_Count(), 0);
    // The tracked list is static and would outlive this test's scene.
    OrvexTest::ResetTrailEmitter();
}

// The offset from the pivot is (1, 0, 0); a turn of 90 degrees about z makes it (0, 1, 0), and
// adding the pivot back gives (1, 2, 0).
TEST(TrailEmitter, APointTurnsAboutItsPivot) {
    const Vector3 turned = Game::TrailEmitter::RotatePointAroundPivot(Vector3(2, 1, 0), Vector3(1, 1, 0),
                                                                      OrvexEngine::Quaternion::AngleAxis(90, Vector3(0, 0, 1)));
    EXPECT_NEAR(turned.x, 1.0f, 1e-5f);
    EXPECT_NEAR(turned.y, 2.0f, 1e-5f);
}


TEST_F(ParticleEffectTest, APoseSpawnerCopiesItsPrefabAtItsOwnPoseAndHandsTheCopyItsAngleAndRotation) {
    ScriptRef<Game::SpawnedPose> prefab = world.Add<Game::SpawnedPose>(scene.Make("Posed", false));
    EXPECT_EQ(prefab->Rotation, OrvexEngine::Quaternion::get_identity());
    GameObject& parent = scene.Make("Parent");
    GameObject& spot = scene.MakeChild("Spot", parent);
    // The spot is inactive before the spawner is added, so the spawner does not start until its
    // pose, prefab and values are set and SetActive wakes it.
    spot.Deactivate();
    ScriptRef<Game::PoseSpawner> spawner = world.Add<Game::PoseSpawner>(spot);
    EXPECT_EQ(spawner->SpawnRotation, OrvexEngine::Quaternion::get_identity());
    const ScriptRef<OrvexEngine::Transform> at = spawner->get_transform();
    at->set_position(Vector3(3, 4, 0));
    at->set_rotation(OrvexEngine::Quaternion::Euler(0, 0, 30));
    spawner->Prefab = prefab;
    spawner->SpawnAngle = 45.0f;
    spawner->SpawnRotation = OrvexEngine::Quaternion::Euler(0, 90, 0);
    spawner->get_gameObject()->SetActive(true);
    scene.RunFrame();
    // The copy is looked for among the spot's siblings. The prefab was made outside that parent,
    // so this search cannot return it.
    ScriptRef<Game::SpawnedPose> copy;
    for (int32_t i = 0; i < at->get_parent()->get_childCount(); ++i)
        if (ScriptRef<Game::SpawnedPose> child = at->get_parent()->GetChild(i)->GetComponent<Game::SpawnedPose>()) copy = child;
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, prefab);
    EXPECT_EQ(copy->get_transform()->get_position(), at->get_position());
    EXPECT_LT(OrvexEngine::Quaternion::Angle(copy->get_transform()->get_rotation(), at->get_rotation()), 0.01f);
    EXPECT_EQ(copy->Angle, 45.0f);
    EXPECT_EQ(copy->Rotation, spawner->SpawnRotation);
    // The angle went to the copy alone; the prefab keeps its zero for later copies.
    EXPECT_EQ(prefab->Angle, 0.0f);
}

}}  // namespace ::ORVEX_FILE_ID
