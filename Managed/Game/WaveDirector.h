// The level's wave director: plays the major waves in order for the game flow, ticks the current
// one each frame, and answers the enemies' events with hit and death effects and coin drops.
#pragma once
#include "Managed/Game/MajorWaveBase.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

#include <cstdint>

namespace OrvexEngine { class ParticleSystem; class Transform; }

namespace Game {

class EnemyBehavior;

class WaveDirector final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(WaveDirector);
public:
    using Waves = System::List<ScriptRef<MajorWaveBase>>;

    ORVEX_STATIC_EVENT(WaveStarted, System::Action<ScriptRef<MajorWaveBase>>);
    // True when no wave follows the one that ended.
    ORVEX_STATIC_EVENT(WaveEnded, System::Action<bool>);
    ORVEX_STATIC_EVENT(DirectorSignal, System::Action<>);

    ScriptRef<Waves> waves;
    ScriptRef<MajorWaveBase> currentWave;
    ScriptRef<OrvexEngine::ParticleSystem> deathEffectPrefab;
    ScriptRef<OrvexEngine::ParticleSystem> hitEffectPrefab;
    ScriptRef<OrvexEngine::Transform> coinPrefab;
    int32_t waveIndex;
    float waveStartTime;

    void ctor();
    void StartNextWave();
    bool AdvanceWave();
    void BeginCurrentWave();
    void ContinueWave();
    void OnWaveCompleted();
    void OnEnemyHurt(const ScriptRef<EnemyBehavior>& enemy);
    void OnEnemyRecycled(const ScriptRef<EnemyBehavior>& enemy);
    void OnEnemyKilled(const ScriptRef<EnemyBehavior>& enemy);
    static void RaiseSignal();

private:
    void Start();
    // An effect from the game pool where `at` stands, turned as it is; none for a missing prefab.
    ScriptRef<OrvexEngine::ParticleSystem> SpawnEffect(const ScriptRef<OrvexEngine::ParticleSystem>& prefab,
                                                       OrvexEngine::Vector3 position, const ScriptRef<OrvexEngine::Transform>& at);
    void OnEnable();
    void OnDisable();
    void Wire(bool subscribe);
};

}  // namespace Game
