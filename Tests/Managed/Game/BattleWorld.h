// A battle field in a scene, for the spawner, wave and battle tests: the game's tags, the planet
// with the shared game pool at its centre, the pickups pool with its coin prefab, hit and death
// effects, enemy prefabs, the wave director, spawners whose step paths sample single-clip path
// animators, and shots. The clip cache and the tags go with it.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

class GameObject;
namespace Game {
class EnemyBehavior;
class EnemySpawner;
class MajorWave_Lists;
class MinorWaveList;
class WaveDirector;
}
namespace OrvexEngine { class ParticleSystem; class Transform; }
namespace Plugins { class SpawnPool; }

namespace OrvexTest {

class BattleWorld {
public:
    // The path every spawner of the world follows unless given another: a quarter turn out from
    // the planet over a second, played once.
    static constexpr const char* kQuarterTurn = "QuarterTurn";

    explicit BattleWorld(BehaviourScene& scene);
    ~BattleWorld();
    BattleWorld(const BattleWorld&) = delete;
    BattleWorld& operator=(const BattleWorld&) = delete;

    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    // An enemy prefab of that name.
    ScriptRef<Game::EnemyBehavior> EnemyPrefab(const char* name);
    // A spawner of `count` enemies of the prefab, `interval` seconds apart, on a step path that plays
    // the clip once; its spawner class is T.
    template <class T = Game::EnemySpawner>
    ScriptRef<T> Spawner(const char* name, const ScriptRef<Game::EnemyBehavior>& prefab, int32_t count, float interval,
                         const char* clip = kQuarterTurn) {
        GameObject& object = scene.Make(name);
        AddPath(object, clip);
        ScriptRef<T> spawner = Add<T>(object);
        Configure(*spawner, prefab, count, interval);
        return spawner;
    }
    ScriptRef<Game::MinorWaveList> List(const char* name, std::initializer_list<ScriptRef<Game::EnemySpawner>> spawners);
    ScriptRef<Game::MajorWave_Lists> ListsWave(const char* name, std::initializer_list<ScriptRef<Game::MinorWaveList>> lists);
    // A shot of that damage hitting the enemy, as its trigger contact does.
    void Shoot(const ScriptRef<Game::EnemyBehavior>& enemy, float damage);
    // How many instances of the prefab's name the game pool has out.
    int32_t SpawnedNamed(const char* prefabName);
    void Frames(int count);
    float Now();

    BehaviourScene& scene;
    StepPaths paths;
    ScriptRef<Plugins::SpawnPool> gamePool;
    ScriptRef<Plugins::SpawnPool> pickupPool;
    ScriptRef<OrvexEngine::Transform> coinPrefab;
    ScriptRef<OrvexEngine::ParticleSystem> hitEffect;
    ScriptRef<OrvexEngine::ParticleSystem> deathEffect;
    ScriptRef<Game::WaveDirector> director;

private:
    void AddPath(GameObject& object, const char* clip);
    static void Configure(Game::EnemySpawner& spawner, const ScriptRef<Game::EnemyBehavior>& prefab, int32_t count, float interval);
    ScriptRef<OrvexEngine::ParticleSystem> EffectPrefab(const char* name);
    int32_t m_Shots = 0;
};

}  // namespace OrvexTest
