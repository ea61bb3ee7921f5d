// The base of the player's shots: the shot number each activation draws, the damage a hit deals,
// the lifetime, the trail, the return to the projectile pool, and the class-level events the
// weapons and objectives hear. The kinds change how a shot moves, hits or leaves.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

#include <cstdint>

namespace OrvexEngine { class ParticleSystem; class Transform; }

namespace Game {

class EnemyBehavior;

class AddoProjectile : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(AddoProjectile);
public:
    class ShotHandler final : public System::TypedDelegate<void, ScriptRef<AddoProjectile>> { ORVEX_SCRIPT_CLASS(ShotHandler); };
    // The shot's hits so far, and the shot.
    class ShotHitHandler final : public System::TypedDelegate<void, int32_t, ScriptRef<AddoProjectile>> {
        ORVEX_SCRIPT_CLASS(ShotHitHandler);
    };

    ScriptRef<ScriptObject> Owner;
    ScriptRef<OrvexEngine::ParticleSystem> Trail;
    ScriptRef<ScriptString> BaseName;
    ScriptRef<OrvexEngine::Transform> DespawnRoot;
    int32_t ShotId;
    float Damage;
    float Speed;
    float RehitDelay;
    float Lifetime;
    bool Active;

    static inline ScriptRef<System::List<int32_t>> Shots;
    static inline ScriptRef<System::Dictionary<int32_t, int32_t>> ShotHitCounts;
    static inline int32_t ShotCounter = 0;
    ORVEX_STATIC_EVENT(Launched, ShotHandler);
    ORVEX_STATIC_EVENT(Finished, ShotHandler);
    ORVEX_STATIC_EVENT(ShotHit, ShotHitHandler);

    void ctor();
    virtual void RaiseFinished();
    virtual void Despawn();
    // No target ends the shot without a hit.
    virtual void OnHitTarget(const ScriptRef<EnemyBehavior>& target);
    virtual void Expire();
    virtual void UpdateMotion();
    virtual float GetDamage(const ScriptRef<EnemyBehavior>& target);
    virtual float get_Damage();
    virtual void RaiseLaunched();
    virtual void Launch();
    virtual void Activate();
    virtual void CancelExpiry();
    virtual void MakeNameUnique();
    virtual void ApplyTag();
    virtual void CacheComponents();

    bool IsActive();
    float RehitDeadline();
    void RegisterHit();
    static int32_t NextShotId();
    // Empties the registry; shot numbers start again at 1.
    static void ResetShotRegistry();
    // Parents `root` under the projectile pool's group and hands it to the pool.
    static void ReturnToPool(const ScriptRef<OrvexEngine::Transform>& root);

protected:
    // Announces the end and, for an active shot, stops the trail and returns the despawn root,
    // else `ownRoot`, to the projectile pool.
    void EndShot(const ScriptRef<OrvexEngine::Transform>& ownRoot);

private:
    void Awake();
    void Start();
    void Update();
    void OnDespawned();
};

}  // namespace Game
