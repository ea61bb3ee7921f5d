// The base of the player's weapons: a pool of its projectile, charges that come back once the
// fire interval has passed, the fire animation, and the head-up display's fire input it hears
// while equipped. Alone it is a complete single-shot weapon; the kinds replace its operations.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/RaycastHit.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

#include <cstdint>

namespace OrvexEngine { class Animation; class AnimationState; class Component; class GameObject; class Transform; }
namespace Plugins::TargetKit { class TargetList; }

namespace Game {

class AddoProjectile;
class TrailEmitter;

class WeaponBehaviour : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(WeaponBehaviour);
public:
    using Str = ScriptRef<ScriptString>;

    Str WeaponId;
    ScriptRef<OrvexEngine::Transform> Muzzle;
    ScriptRef<OrvexEngine::Transform> AimPivot;
    ScriptRef<OrvexEngine::Animation> FireAnimation;
    Str FireAnimationName;
    ScriptRef<OrvexEngine::AnimationState> FireAnimationState;
    ScriptRef<OrvexEngine::Component> ProjectilePrefab;
    ScriptRef<TrailEmitter> Trail;
    ScriptRef<OrvexEngine::Transform> ProjectileParent;
    int32_t Level;
    bool Equipped;
    int32_t MaxCharges;
    int32_t Charges;
    float FireInterval;
    float LastFireTime;
    bool TapFire;
    bool HoldFire;
    bool PointFire;
    bool TouchFire;
    bool PoolReady;
    bool Subscribed;
    bool Triggered;
    int32_t ShotsSinceStart;

    // The weapon object's name, on every charge used.
    ORVEX_STATIC_EVENT(ChargeUsed, System::Action<Str>);
    // The weapon id, on the first projectile after start.
    ORVEX_STATIC_EVENT(FirstShotFired, System::Action<Str>);

    void ctor();
    virtual ScriptRef<OrvexEngine::GameObject> SpawnProjectileObject();
    virtual void OnProjectileFinished(const ScriptRef<AddoProjectile>& projectile);
    virtual void AddCharges(int32_t n);
    virtual void AddCharge();
    virtual ScriptRef<AddoProjectile> FireAt(OrvexEngine::Vector3 point);
    virtual void PrepareProjectile(const ScriptRef<AddoProjectile>& projectile);
    virtual void ParentProjectile(const ScriptRef<OrvexEngine::Transform>& t);
    virtual ScriptRef<AddoProjectile> CreateProjectile();
    virtual bool IsIntervalElapsed();
    virtual bool HasCharges();
    virtual bool CanFire(bool byInput);
    virtual void MarkFired();
    virtual bool TryUse(bool byInput);
    virtual void ReleaseTargets();
    virtual bool FireAtEach(const ScriptRef<Plugins::TargetKit::TargetList>& targets);
    virtual void UseCharge(const ScriptRef<ScriptObject>& source);
    virtual bool OnTouchHit(OrvexEngine::Vector3 point, OrvexEngine::RaycastHit hit);
    virtual void OnAimPoint(OrvexEngine::Vector3 point);
    virtual Enumerator FireLoop();
    virtual void StopFiring();
    virtual void StartFiring();
    virtual void OnFired();
    virtual void PlayFireAnimation();
    virtual void StopFiringInput();
    virtual void FireAtPoint(OrvexEngine::Vector3 point);
    virtual void FireAtAim();
    virtual void FireAtPointRelay(OrvexEngine::Vector3 point);
    virtual void SetMuzzle(const ScriptRef<OrvexEngine::Transform>& t);
    virtual void Release();
    virtual void Shutdown();
    virtual void FindProjectileParent();
    virtual void UnsubscribeHold();
    virtual void SubscribeHold();
    virtual void Unsubscribe();
    virtual void Subscribe();
    virtual void Unequip();
    // The mount is not used: the vehicle has already parented the weapon.
    virtual void EquipOn(const ScriptRef<OrvexEngine::Transform>& mount);
    virtual void Equip();
    virtual void ClearTriggered();
    virtual void Aim();
    virtual void Tick();
    virtual void StartUp();
    virtual int32_t PoolPreloadSize();
    virtual void CreatePool();
    virtual void Initialise();

    // Whether a touched object is an enemy a weapon may take as its target.
    static bool IsEnemyObject(const ScriptRef<OrvexEngine::GameObject>& object);
    ScriptRef<OrvexEngine::Component> get_ProjectilePrefab();
    void RaiseChargeUsed();

protected:
    // A projectile from the pool at the muzzle, turned as given.
    ScriptRef<OrvexEngine::GameObject> SpawnProjectileTurned(OrvexEngine::Quaternion rotation);
    // A prefab pool of `preload` instances of the prefab in the projectile pool; whether the
    // projectile pool now pools the prefab.
    static bool AddPrefabPool(const ScriptRef<OrvexEngine::Component>& prefab, int32_t preload, bool limit);
    // Connects (or disconnects) the handler of that name of this weapon to a head-up display event.
    template <class D> void Connect(void (*add)(const ScriptRef<D>&), const char* method) { add(BindDelegate<D>(this, method)); }
    // Starts or stops hearing the shots' end.
    void HearFinishedShots(bool hear);

private:
    void Awake();
    void Start();
    void Update();
    void OnEnable();
    void OnDisable();
    void OnDestroy();
};

}  // namespace Game
