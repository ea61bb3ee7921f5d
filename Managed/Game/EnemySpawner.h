// A spawner of one group of identical enemies: when its minor wave list activates it, it takes
// its enemies from the shared game pool, at once or on a timer, spreads them over the planet
// from a start angle and radius, gives each a copy of its step path, ticks them every frame and
// hands them back to the pool when they leave play. The first enemy of a kind not met before
// carries the intro flag; its cue announces the kind.
#pragma once
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace OrvexEngine { class Transform; }

namespace Game {

class StepDriver;

class EnemySpawner : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(EnemySpawner);
public:
    using Enemies = System::List<ScriptRef<EnemyBehavior>>;

    ORVEX_STATIC_EVENT(EnemySpawned, EnemyBehavior::EnemyHandler);
    ORVEX_STATIC_EVENT(ScriptedEnemySpawned, EnemyBehavior::EnemyHandler);
    ORVEX_STATIC_EVENT(KindIntroduced, System::Action<EnemyBehavior::EnemyType>);

    ScriptRef<StepDriver> pathSource;
    ScriptRef<OrvexEngine::Transform> enemyPrefab;
    ScriptRef<Enemies> liveEnemies;
    ScriptRef<ScriptString> spawnerName;
    bool cleared;
    int32_t minorWaveIndex;
    int32_t spawnerIndex;
    int32_t count;
    int32_t spawned;
    bool finishedSpawning;
    float interval;
    float baseRadius;
    float baseAngle;
    float angleStep;
    float radiusStep;
    float startDelay;
    bool running;
    bool introPending;
    EnemyBehavior::EnemyType enemyType;
    // Spawns the pool refused (a capped pool answers none); each still counts as spawned.
    int32_t refusedSpawns;

    void ctor();
    // False when the spawner still runs or has an enemy in play.
    virtual bool Release(const ScriptRef<EnemyBehavior>& enemy);
    virtual void SpawnOne();
    virtual void SetIndices(int32_t minorWaveIndex, int32_t spawnerIndex);
    virtual void Prepare();
    virtual void Activate(int32_t minorWaveIndex, int32_t spawnerIndex);

    void BeginSpawning();
    void SpawnAll();
    void Resume();
    Enumerator SpawnRoutine();
    // False once the spawner is finished and none of its enemies is in play. Its list calls it;
    // it is not registered, so the engine's per-frame call never reaches it.
    bool Update();
    void OnEnemyRemoved(const ScriptRef<EnemyBehavior>& enemy);
    void OnIntroCue();
    void OnAuxSignal();
    void RearmIntro(EnemyBehavior::EnemyType kind);

protected:
    // Invokes SpawnOne by name after `first` seconds, then every `interval`.
    void RepeatSpawnOne(float first);
    static void LogSpent();

private:
    bool KindIsNew();
};

}  // namespace Game
