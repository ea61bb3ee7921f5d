// The life of every enemy on top of its orbit movement: health and the projectiles that hit it
// with their re-hit protection, the death clip and routine, the alive, frozen, dying and dead
// flags, the reward, and the events through which the waves, spawners and managers learn that an
// enemy was hurt, killed, removed or recycled. Enemies are pooled: `Spawn` begins a life on a
// reused instance, `Recycle` ends it.
#pragma once
#include "Managed/Game/OrbitMover.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace OrvexEngine {
class Animation;
class AnimationState;
class Collider;
class Component;
}

namespace Game {

class EnemyFSM;
class EnemyProjectileEntry;
class ModelEventRelay;
class StepDriver;

class EnemyBehavior : public OrbitMover {
    ORVEX_SCRIPT_CLASS(EnemyBehavior);
public:
    enum class EnemyType : int32_t {
        Drifter = 0, Shooter = 1, Carrier = 2, Gunship = 3, Hatch = 4, Bomber = 5, Seeker = 6, Lancer = 7, Warden = 8
    };
    class EnemyHandler final : public System::TypedDelegate<void, ScriptRef<EnemyBehavior>> { ORVEX_SCRIPT_CLASS(EnemyHandler); };
    using RecentHits = System::Dictionary<int32_t, ScriptRef<EnemyProjectileEntry>>;

    ScriptRef<EnemyFSM> fsm;
    ScriptRef<OrvexEngine::AnimationState> overlayState;
    ScriptRef<OrvexEngine::Component> model;
    ScriptRef<OrvexEngine::AnimationState> deathState;
    ScriptRef<ScriptString> spawnerName;
    ScriptRef<ModelEventRelay> modelRelay;
    ScriptRef<System::List<ScriptRef<ScriptObject>>> extraList;
    ScriptRef<System::Func<bool>> tickHandler;
    ScriptRef<RecentHits> recentHits;
    ORVEX_EVENT(Removed, EnemyHandler);
    ORVEX_EVENT(AuxSignal, System::Action<>);
    ORVEX_EVENT(IntroCue, System::Action<>);
    EnemyType enemyType;
    bool introPending;
    bool dying;
    bool dead;
    bool frozen;
    bool awardOnRemove;
    bool escaped;
    int32_t minorWaveIndex;
    int32_t spawnerIndex;
    float speedFactor;
    float spawnTime;
    float maxHealth;
    float health;
    int32_t baseReward;
    int32_t reward;
    int32_t coinDrops;
    float moduleRadius;
    float spawnAngle;
    bool relayReset;
    bool relaySignalSeen;
    // How far above the enemy's place its reward score shows, clear of its death effect.
    float popupHeight;

    static inline OrvexEngine::Vector3 worldUp{0, 1, 0};
    static inline OrvexEngine::Vector3 outAxis{0, 0, -1};
    ORVEX_STATIC_EVENT(Recycled, EnemyHandler);
    ORVEX_STATIC_EVENT(AnyRemoved, System::Action<>);
    ORVEX_STATIC_EVENT(EnemyRemoved, EnemyHandler);
    ORVEX_STATIC_EVENT(EnemyHurt, EnemyHandler);
    ORVEX_STATIC_EVENT(EnemyKilled, EnemyHandler);

    void ctor();

    void OnPathFinished() override;
    bool Tick() override;
    void ApplyPlacement() override;

    virtual void Recycle();
    virtual void Remove(bool award, bool escaped);
    virtual void PlayClip(const ScriptRef<ScriptString>& name);
    virtual void Spawn(int32_t pathStart, const ScriptRef<StepDriver>& driver, float angle, float radius, int32_t minorWaveIndex,
                       int32_t spawnerIndex, const ScriptRef<ScriptString>& spawnerName, bool introPending);
    virtual void SendFsmEvent(int32_t event);
    virtual void Die();
    virtual void Signal(int32_t value);
    virtual void PurgeExpiredHits();
    virtual void OnHitBy(const ScriptRef<OrvexEngine::Collider>& other);
    virtual void RefreshPlacement();
    virtual void DetachFromPath();
    virtual void ApplyTag();
    virtual void Setup();

    bool IsOutOfPlay();
    bool get_Dying();
    bool get_Dead();
    bool get_Frozen();
    bool get_Escaped();
    float get_SpawnTime();
    float get_MaxHealth();
    bool ConsumeRelaySignal();
    void LaunchAt(const ScriptRef<StepDriver>& driver, float angle, float radius);
    void ResetForReuse();
    void SetDriverTicking(bool on);
    bool DriverTick();
    void Freeze();
    void FreezeThenDie(float seconds);
    void Shatter();
    // The capture effect's messages. A held enemy stands frozen; let go, it walks on, or dies when
    // the hit that caught it left it no health.
    void OnEffectHold();
    void OnEffectResume();
    void ScaleReward(float factor);
    static float AngleDelta(float from, float to);
    void PayDeath();
    void SetAuxSignal(const ScriptRef<System::Action<>>& handler);
    void OnRelayFirstSignal();
    // Hears the model's clip signals: the first introduces a kind the player has not met.
    void ListenToModelRelay();
    void OnRelaySecondSignal();
    Enumerator DeathRoutine();

protected:
    // A switched-off object's coroutines stop, the death's wait among them, and an enemy killed
    // while off (a freeze's shatter is an invoke, which runs on) never started it: back on, a dead
    // enemy shudders again and leaves play. Kinds with an enable message of their own call it.
    void OnEnable();
    // Stops the coroutine of that name, then starts it anew.
    void RestartCoroutine(const ScriptRef<ScriptString>& routine);

private:
    // The engine's start-up and trigger messages, which reach the two virtual handlers. Start-up
    // is the instance's awakening: a pooled enemy is spawned in the frame it is made, before any
    // later start-up message, and its first life needs the full health `Setup` records. A shot
    // that stays in contact keeps reaching `OnHitBy`, whose hit table lets it hurt once per
    // re-hit interval.
    void Awake();
    void OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other);
    void OnTriggerStay(const ScriptRef<OrvexEngine::Collider>& other);
    ScriptRef<OrvexEngine::Animation> ModelAnimation();
};

}  // namespace Game
