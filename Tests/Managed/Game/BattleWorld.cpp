/*
 * Builds the small battle that tests run in: tags, two pools, a coin, two effect prefabs and a
 * wave director, all placed in a scene the caller passes in. Tests then assemble a battle from the
 * bottom up: an enemy prefab goes into a spawner, spawners into a list, and lists into a wave that
 * joins the director. Time moves on as the scene runs frames, and hits are handed straight to an
 * enemy, without physics. Tags are global state, so the constructor and destructor both reset
 * them.
 */
#include "Tests/Managed/Game/BattleWorld.h"

#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/AddoProjectile.h"
#include "Managed/Game/AnimationStep.h"
#include "Managed/Game/EnemySpawner.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/MajorWave_Lists.h"
#include "Managed/Game/MinorWaveList.h"
#include "Managed/Game/StepDriver.h"
#include "Managed/Game/WaveDirector.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Managed/OrvexEngine/SphereCollider.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PrefabPool.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

namespace OrvexTest {

// The reset comes first so that tags left by an earlier test can't clash with these three. They
// take the first user slots, 0 to 2 from kFirstUserTag, so a test that adds its own tag has to
// start at offset 3 and do so after this constructor, or the reset wipes it.
BattleWorld::BattleWorld(BehaviourScene& battleScene) : scene(battleScene), paths(battleScene) {
    ResetTagsAndLayers();
    RegisterTag(kFirstUserTag, Game::Names::kEnemyTag);
    RegisterTag(kFirstUserTag + 1, Game::Names::kScriptedEnemyTag);
    RegisterTag(kFirstUserTag + 2, Game::Names::kProjectileTag);
    paths.Animator(kQuarterTurn, 1.0f, OrvexEngine::Vector3{90.0f, 5.0f, 0.0f});
    gamePool = Add<Plugins::SpawnPool>(scene.MakeChild("GamePool", scene.Make("Planet")));
    pickupPool = Add<Plugins::SpawnPool>(scene.Make("PickupsPool"));
    coinPrefab = StepPaths::Managed(scene.Make("Coin", false))->get_transform();
    // Only the coin gets a prefab pool here; the game pool starts with none set up.
    pickupPool->CreatePrefabPool(New<Plugins::PrefabPool>(coinPrefab));
    hitEffect = EffectPrefab("Spark");
    deathEffect = EffectPrefab("Blast");
    director = Add<Game::WaveDirector>(scene.Make("Director"));
    director->hitEffectPrefab = hitEffect;
    director->deathEffectPrefab = deathEffect;
}

BattleWorld::~BattleWorld() { ResetTagsAndLayers(); }

ScriptRef<OrvexEngine::ParticleSystem> BattleWorld::EffectPrefab(const char* name) {
    GameObject& object = scene.Make(name, false);
    ScriptRef<OrvexEngine::ParticleSystem> system = StepPaths::Managed(object)->AddComponent<OrvexEngine::ParticleSystem>();
    // Stop ends emission but leaves live particles in place, so Clear follows to leave the prefab
    // empty.
    system->Stop();
    system->Clear();
    return system;
}

ScriptRef<Game::EnemyBehavior> BattleWorld::EnemyPrefab(const char* name) {
    // Active, as a prefab asset is: the pool's first instance of it is made as it stands.
    return Add<Game::EnemyBehavior>(scene.Make(name));
}

void BattleWorld::AddPath(GameObject& object, const char* clip) {
    ScriptRef<OrvexEngine::GameObject> holder = StepPaths::Managed(object);
    ScriptRef<Game::StepDriver> driver = holder->AddComponent<Game::StepDriver>();
    // As the scene data lists it: the copies clone the listed chain.
    driver->steps->Add(StepPaths::AddStep(holder, "Step1", clip));
}

// The prefab is dereferenced at once, so it must not be null.
void BattleWorld::Configure(Game::EnemySpawner& spawner, const ScriptRef<Game::EnemyBehavior>& prefab, int32_t count, float interval) {
    spawner.enemyPrefab = prefab->get_transform();
    spawner.count = count;
    spawner.interval = interval;
}

ScriptRef<Game::MinorWaveList> BattleWorld::List(const char* name, std::initializer_list<ScriptRef<Game::EnemySpawner>> spawners) {
    ScriptRef<Game::MinorWaveList> list = Add<Game::MinorWaveList>(scene.Make(name));
    for (const ScriptRef<Game::EnemySpawner>& spawner : spawners) list->spawners->Add(spawner);
    return list;
}

ScriptRef<Game::MajorWave_Lists> BattleWorld::ListsWave(const char* name, std::initializer_list<ScriptRef<Game::MinorWaveList>> lists) {
    ScriptRef<Game::MajorWave_Lists> wave = Add<Game::MajorWave_Lists>(scene.Make(name));
    for (const ScriptRef<Game::MinorWaveList>& list : lists) wave->minorLists->Add(list);
    // Waves join the director in call order, whereas a list reaches it only through a wave.
    director->waves->Add(ScriptRef<Game::MajorWaveBase>(wave));
    return wave;
}

void BattleWorld::Shoot(const ScriptRef<Game::EnemyBehavior>& enemy, float damage) {
    GameObject& object = scene.Make("Shot");
    ScriptRef<OrvexEngine::GameObject> shot = StepPaths::Managed(object);
    shot->set_tag(ScriptString::FromUtf8(Game::Names::kProjectileTag));
    ScriptRef<Game::AddoProjectile> projectile = Add<Game::AddoProjectile>(object);
    projectile->Damage = damage;
    // The counter goes up before use, so two shots never share an id, even with equal damage:
    // three calls in a row give n+1, n+2 and n+3.
    projectile->ShotId = ++m_Shots;
    enemy->OnHitBy(shot->AddComponent<OrvexEngine::SphereCollider>());
}

// Counts by name prefix in the game pool alone, whether or not an instance is active: "Drone"
// matches "Drone(Clone)" and "Drone(Clone)002", but not "Drone2(Clone)".
int32_t BattleWorld::SpawnedNamed(const char* prefabName) {
    const std::string prefix = std::string(prefabName) + "(Clone)";
    int32_t found = 0;
    for (int32_t i = 0; i < gamePool->get_Count(); ++i)
        if (gamePool->get_Item(i)->get_name()->ToUtf8().rfind(prefix, 0) == 0) ++found;
    return found;
}

// A count of zero or less runs no frame.
void BattleWorld::Frames(int count) {
    for (int i = 0; i < count; ++i) scene.RunFrame();
}

float BattleWorld::Now() { return OrvexEngine::Time::get_time(); }

}  // namespace OrvexTest
