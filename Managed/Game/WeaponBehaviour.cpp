/*
 * Fires pooled projectiles under a limit of charges and a minimum interval. Awake sets up the
 * projectile's pool and fills the charges, and Equip activates the object and connects the HUD
 * signals chosen by the fire flags. A signal leads to a handler that asks TryUse to spend a charge
 * and then has CreateProjectile spawn, number and activate the shot. Update refills charges and
 * turns the aim pivot. Disabling the object unequips it, so a weapon shown again hears no input
 * until Equip is called anew.
 */
#include "Managed/Game/WeaponBehaviour.h"

#include <algorithm>
#include <cstdint>

#include "Managed/Game/AddoProjectile.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GamePools.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/HUDController.h"
#include "Managed/Game/LaunchedProjectile.h"
#include "Managed/Game/PlayerVehicle.h"
#include "Managed/Game/TrailEmitter.h"
#include "Managed/Game/WorldSettings.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/Plugins/PrefabPool.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Managed/Plugins/TargetList.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {
// Seven times the clip's normal rate.
constexpr float kFireAnimationSpeed = 7.0f;
}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;
using OrvexEngine::Time;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;
using Signal = System::Action<>;
using PointSignal = System::Action<Vector3>;

void WeaponBehaviour::ctor() {
    WeaponId = Name<Names::kPlainWeaponId>();
    FireAnimationName = ""_s;
    Level = 1;
    FireInterval = 0.1f;
}

ScriptRef<OrvexEngine::GameObject> WeaponBehaviour::SpawnProjectileObject() {
    // Shots leave along the mount, so that they fly where the player aimed.
    return SpawnProjectileTurned(PlayerVehicle::get_MountRotation());
}

ScriptRef<OrvexEngine::GameObject> WeaponBehaviour::SpawnProjectileTurned(OrvexEngine::Quaternion rotation) {
    const ScriptRef<Plugins::SpawnPool> pool = ProjectilePool();
    if (!pool) return nullptr;
    // A weapon without a live muzzle fires from its own position. The prefab is used unchecked on
    // the next line: CreateProjectile comes here only when PoolReady is set, which CreatePool does
    // only for a live prefab.
    const Vector3 at = (IsLive(Muzzle) ? Muzzle : get_transform())->get_position();
    const ScriptRef<Transform> made = pool->Spawn(ProjectilePrefab->get_transform(), at, rotation);
    return IsLive(made) ? made->get_gameObject() : nullptr;
}

bool WeaponBehaviour::IsEnemyObject(const ScriptRef<OrvexEngine::GameObject>& object) {
    return IsLive(object) && (object->CompareTag(Name<Names::kEnemyTag>()) || object->CompareTag(Name<Names::kScriptedEnemyTag>()));
}

// Does nothing here, but each subscribed weapon is connected to it. The event behind it is static,
// so it also reports shots fired by other weapons.
void WeaponBehaviour::OnProjectileFinished(const ScriptRef<AddoProjectile>&) {}

// The capacity is the prefab's: one under 0 must not cross the clamp's bounds. The sum is held at
// the integer's ends, so that a count added past them fills the weapon rather than wrapping to empty.
void WeaponBehaviour::AddCharges(int32_t n) {
    const int64_t sum = std::clamp<int64_t>(int64_t{Charges} + n, INT32_MIN, INT32_MAX);
    // With 8 charges of 10, adding 5 gives 13 and is held at 10; taking 9 gives -1 and is held at
    // 0.
    Charges = OrvexEngine::Mathf::Clamp(static_cast<int32_t>(sum), 0, MaxCharges);
}

void WeaponBehaviour::AddCharge() { AddCharges(1); }

// Spends no charge itself: callers go through TryUse first. Only a LaunchedProjectile is sent to
// the point; another kind keeps the mount's direction. The result is null when no shot could be
// made.
ScriptRef<AddoProjectile> WeaponBehaviour::FireAt(Vector3 point) {
    const ScriptRef<AddoProjectile> p = CreateProjectile();
    if (const ScriptRef<LaunchedProjectile> launched = as_cast<LaunchedProjectile>(p)) launched->LaunchAt(point, 0.0f);
    return p;
}

void WeaponBehaviour::PrepareProjectile(const ScriptRef<AddoProjectile>& projectile) { projectile->Activate(); }

void WeaponBehaviour::ParentProjectile(const ScriptRef<Transform>& t) {
    if (IsLive(ProjectileParent)) t->set_parent(ProjectileParent);
}

// Null comes back when the pool is not ready, when it yields no object, or when the object lacks a
// projectile component. A charge already spent by TryUse is not returned in these cases.
ScriptRef<AddoProjectile> WeaponBehaviour::CreateProjectile() {
    if (!PoolReady) return nullptr;
    const ScriptRef<OrvexEngine::GameObject> made = SpawnProjectileObject();
    if (!IsLive(made)) return nullptr;
    ParentProjectile(made->get_transform());
    const ScriptRef<AddoProjectile> p = made->GetComponent<AddoProjectile>();
    const int32_t shot = AddoProjectile::NextShotId();
    if (IsLive(p)) {
        // The id is set before PrepareProjectile activates the shot, so code run by the activation
        // can already read it.
        p->ShotId = shot;
        PrepareProjectile(p);
    } else {
        LogErrorLine("Weapon " + ToUtf8(get_gameObject()->get_name()) + ": the spawned shot has no projectile");
    }
    // Counts spawned objects, even one without a projectile. StartUp resets the count, so the
    // event is raised once for each start of the weapon.
    if (++ShotsSinceStart == 1) RaiseEvent(FirstShotFired, WeaponId);
    return IsLive(p) ? p : nullptr;
}

// The comparison is strict: a gap exactly equal to FireInterval is still too short.
bool WeaponBehaviour::IsIntervalElapsed() { return FireInterval < Time::get_time() - LastFireTime; }

bool WeaponBehaviour::HasCharges() { return Charges > 0; }

// The flag is ignored here; both conditions apply to input and to other callers alike.
bool WeaponBehaviour::CanFire(bool) { return IsIntervalElapsed() && HasCharges(); }

void WeaponBehaviour::MarkFired() { LastFireTime = Time::get_time(); }

// The gate for shots: on true the interval has restarted and one charge is gone, and the caller is
// expected to fire. On false nothing has changed.
bool WeaponBehaviour::TryUse(bool byInput) {
    if (!CanFire(byInput)) return false;
    MarkFired();
    // Raised before the charge is taken, so a listener that reads Charges sees the count before
    // the shot: 3, where 2 will remain.
    RaiseChargeUsed();
    AddCharges(-1);
    return true;
}

void WeaponBehaviour::ReleaseTargets() {}

// Each target needs its own successful TryUse and so costs a charge. The result is true even for
// an empty list or when no shot left.
bool WeaponBehaviour::FireAtEach(const ScriptRef<Plugins::TargetKit::TargetList>& targets) {
    for (int32_t i = 0; i < targets->get_Count(); ++i)
        if (TryUse(false)) FireAt(targets->get_Item(i).transform->get_position());
    return true;
}

// Spends a charge and restarts the interval without creating a projectile.
void WeaponBehaviour::UseCharge(const ScriptRef<ScriptObject>&) { TryUse(true); }

bool WeaponBehaviour::OnTouchHit(Vector3 point, OrvexEngine::RaycastHit) {
    if (!TryUse(true)) return false;
    FireAt(point);
    return true;
}

void WeaponBehaviour::OnAimPoint(Vector3) {}

// Never ends by itself; it runs until stopped by name. It asks once a frame, so FireInterval sets
// the pace, and however short the interval, at most one shot leaves per frame. The end-of-frame
// wait also keeps the endless loop from blocking the game.
Enumerator WeaponBehaviour::FireLoop() {
    for (;;) {
        if (TryUse(true)) {
            CreateProjectile();
            PlayFireAnimation();
        }
        auto endOfFrame = New<OrvexEngine::WaitForEndOfFrame>();
        co_yield endOfFrame;
    }
}

void WeaponBehaviour::StopFiring() { StopCoroutine(Name<Names::kWeaponFireLoop>()); }

// The restart stops the loop itself: an override's release (the Gatling's spin-down) is not a restart.
void WeaponBehaviour::StartFiring() {
    WeaponBehaviour::StopFiring();
    // Started by name so that StopFiring can stop it by that same name.
    StartCoroutine(Name<Names::kWeaponFireLoop>());
}

void WeaponBehaviour::OnFired() {}

void WeaponBehaviour::PlayFireAnimation() {
    // The clip is looked up first so that Play is not called for a name the animation lacks.
    // OnFired follows in either case.
    if (IsLive(FireAnimation) && FireAnimation->get_Item(FireAnimationName)) FireAnimation->Play(FireAnimationName);
    OnFired();
}

void WeaponBehaviour::StopFiringInput() { StopFiring(); }

void WeaponBehaviour::FireAtPoint(Vector3 point) {
    // A refused shot leaves the aim and Triggered untouched, since everything below waits for the
    // charge.
    if (!TryUse(true)) return;
    LogLine("Weapon fires at a point");
    OnAimPoint(point);
    FireAt(point);
    Triggered = true;
    PlayFireAnimation();
}

void WeaponBehaviour::FireAtAim() {
    // Unlike FireAtPoint, this passes on the aim point before asking for a charge, so the aim
    // follows a tap even when the weapon cannot fire. The shot leaves along the mount and plays no
    // fire animation.
    OnAimPoint(PlayerVehicle::get_AimPoint());
    if (!TryUse(true)) return;
    Triggered = true;
    CreateProjectile();
}

void WeaponBehaviour::FireAtPointRelay(Vector3 point) { FireAtPoint(point); }

void WeaponBehaviour::SetMuzzle(const ScriptRef<Transform>& t) { Muzzle = t; }

void WeaponBehaviour::Release() { Unequip(); }

void WeaponBehaviour::Shutdown() {
    Unequip();
    // Stopped directly rather than through StopFiring, so that an override's release does not run
    // on the way out.
    StopCoroutine(Name<Names::kWeaponFireLoop>());
}

void WeaponBehaviour::FindProjectileParent() {
    // Without world settings the previous parent is kept. If there is none, ParentProjectile
    // leaves shots where the pool put them.
    if (const ScriptRef<WorldSettings> world = WorldSettings::Instance()) ProjectileParent = world->get_transform();
}

void WeaponBehaviour::UnsubscribeHold() {
    Connect<Signal>(&HUDController::remove_FireAreaDown, "StartFiring");
    Connect<Signal>(&HUDController::remove_FireAreaUp, "StopFiring");
}

void WeaponBehaviour::SubscribeHold() {
    Connect<Signal>(&HUDController::add_FireAreaDown, "StartFiring");
    Connect<Signal>(&HUDController::add_FireAreaUp, "StopFiring");
}

void WeaponBehaviour::Unsubscribe() {
    // The fire flags are read again here, so they must not change while subscribed: clearing
    // TapFire in between would leave FireAtAim connected. A new signal has to be added to both
    // this method and Subscribe.
    if (!Subscribed) return;
    if (TapFire) Connect<Signal>(&HUDController::remove_FireAreaTapped, "FireAtAim");
    if (HoldFire) UnsubscribeHold();
    if (PointFire) {
        Connect<PointSignal>(&HUDController::remove_FireAreaHeld, "FireAtPoint");
        Connect<Signal>(&HUDController::remove_FireAreaLeft, "StopFiringInput");
    }
    if (TouchFire) Connect<PointSignal>(&HUDController::remove_SpareSignalC, "FireAtPoint");
    HearFinishedShots(false);
    Subscribed = false;
}

void WeaponBehaviour::Subscribe() {
    // Without this guard a second call would connect the handlers twice, and one tap would fire
    // FireAtAim twice.
    if (Subscribed) return;
    if (TapFire) Connect<Signal>(&HUDController::add_FireAreaTapped, "FireAtAim");
    if (HoldFire) SubscribeHold();
    if (PointFire) {
        Connect<PointSignal>(&HUDController::add_FireAreaHeld, "FireAtPoint");
        Connect<Signal>(&HUDController::add_FireAreaLeft, "StopFiringInput");
    }
    if (TouchFire) Connect<PointSignal>(&HUDController::add_SpareSignalC, "FireAtPoint");
    HearFinishedShots(true);
    Subscribed = true;
}

void WeaponBehaviour::HearFinishedShots(bool hear) {
    Connect<AddoProjectile::ShotHandler>(hear ? &AddoProjectile::add_Finished : &AddoProjectile::remove_Finished,
                                         "OnProjectileFinished");
}

// A weapon being deactivated or destroyed is already on its way out: it is only unsubscribed. So is
// one hidden with its parent, which keeps its own active flag to show again with it (a preview in a
// display slot whose look is swapped out).
void WeaponBehaviour::Unequip() {
    // State is cleared before deactivation, because SetActive(false) leads through OnDisable and
    // Shutdown back into this method. On that second pass Unsubscribe returns at once, and the
    // object is no longer active, so the recursion stops.
    Equipped = false;
    Unsubscribe();
    if (get_gameObject()->get_activeInHierarchy()) get_gameObject()->SetActive(false);
}

void WeaponBehaviour::EquipOn(const ScriptRef<Transform>&) { Equip(); }

// Active first: a weapon's first awakening clears its subscribed flag, which would leave the
// handlers of a subscription made before it connected for good.
void WeaponBehaviour::Equip() {
    // Equipping twice does nothing; Unequip has to come in between.
    if (Equipped) return;
    if (!PoolReady && IsLive(ProjectilePrefab))
        LogErrorLine("Weapon " + ToUtf8(get_gameObject()->get_name()) + " is equipped where no spawn pool is named \"" +
                     Names::kProjectilePool + "\": it cannot fire");
    get_gameObject()->SetActive(true);
    Subscribe();
    Equipped = true;
}

// Firing at a point or at the aim sets the flag and nothing else here clears it, so whoever reads
// it must reset it.
void WeaponBehaviour::ClearTriggered() { Triggered = false; }

void WeaponBehaviour::Aim() {
    // Outside the motion animation the pivot keeps its last rotation.
    if (PlayerVehicle::IsMotionAnimationPlaying() && IsLive(AimPivot)) AimPivot->set_rotation(PlayerVehicle::get_AimRotation());
}

void WeaponBehaviour::Tick() {
    // Refilling starts once FireInterval has passed since the last shot, then adds one charge per
    // tick, as AddCharge does not restart the clock: from 2 of 5, three ticks fill the weapon.
    if (Charges < MaxCharges && Time::get_time() - LastFireTime > FireInterval) AddCharge();
    Aim();
}

void WeaponBehaviour::StartUp() {
    Trail = TrailEmitter::get_Instance();
    if (IsLive(FireAnimation)) {
        // A weapon with no clip name of its own falls back to the shared state name. This comes
        // before the lookup below, whose result may still be null.
        if (!FireAnimationName || FireAnimationName->GetLength() == 0) FireAnimationName = Name<Names::kWeaponFireState>();
        FireAnimationState = FireAnimation->get_Item(FireAnimationName);
        if (FireAnimationState) FireAnimationState->set_speed(kFireAnimationSpeed);
    }
    ShotsSinceStart = 0;
}

// Two more than a full load: 6 charges preload 8 projectiles.
int32_t WeaponBehaviour::PoolPreloadSize() { return MaxCharges + 2; }

void WeaponBehaviour::CreatePool() {
    if (!IsLive(ProjectilePrefab)) {
        LogWarningLine("Weapon " + ToUtf8(get_gameObject()->get_name()) + " has no projectile prefab: it cannot fire");
        return;
    }
    PoolReady = AddPrefabPool(ProjectilePrefab, PoolPreloadSize(), false);
    // Charges are filled even if the pool could not be made; CreateProjectile then refuses through
    // PoolReady.
    Charges = MaxCharges;
}

// A scene without the projectile pool is sound for a weapon shown as a model (the store, the
// display's slots): it only cannot fire, which `Equip` reports. Instances of one weapon share
// their prefab's pool.
bool WeaponBehaviour::AddPrefabPool(const ScriptRef<OrvexEngine::Component>& prefab, int32_t preload, bool limit) {
    const ScriptRef<Plugins::SpawnPool> pool = PoolIfPresent(Name<Names::kProjectilePool>());
    if (!pool) return false;
    // The first weapon to add the prefab decides its preload and limit; for later ones the
    // arguments are ignored and the existing pool counts as success.
    if (pool->GetPrefab(prefab->get_transform())) return true;
    ScriptRef<Plugins::PrefabPool> prefabPool = New<Plugins::PrefabPool>(prefab->get_transform());
    prefabPool->preloadCount = preload;
    prefabPool->limitEnabled = limit;
    try {
        pool->CreatePrefabPool(prefabPool);
    } catch (const ScriptException& error) {
        LogLine("Weapon pool not added: " + ToUtf8(error.GetException()->ToString()));
        return false;
    }
    return true;
}

void WeaponBehaviour::Initialise() {
    Subscribed = false;
    CreatePool();
}

ScriptRef<OrvexEngine::Component> WeaponBehaviour::get_ProjectilePrefab() { return ProjectilePrefab; }

// Carries the object's name, whereas FirstShotFired carries WeaponId.
void WeaponBehaviour::RaiseChargeUsed() { RaiseEvent(ChargeUsed, get_gameObject()->get_name()); }

void WeaponBehaviour::Awake() { Initialise(); }
void WeaponBehaviour::Start() { StartUp(); }
void WeaponBehaviour::Update() { Tick(); }
void WeaponBehaviour::OnEnable() { FindProjectileParent(); }
void WeaponBehaviour::OnDisable() { Shutdown(); }
void WeaponBehaviour::OnDestroy() { Release(); }

}  // namespace Game

// The handler names passed as strings to Connect must match the names registered here, so a rename
// has to be made in both places.
ORVEX_REGISTER(Game::WeaponBehaviour, Game::kGameImage, "", "WeaponBehaviour") {
    c.field(ORVEX_FIELD(Public, WeaponId)).field(ORVEX_FIELD(Public, Muzzle)).field(ORVEX_FIELD(Public, AimPivot))
     .field(ORVEX_FIELD(Public, FireAnimation)).field(ORVEX_FIELD(Public, FireAnimationName))
     .field(ORVEX_FIELD(Public, FireAnimationState)).field(ORVEX_FIELD(Public, ProjectilePrefab)).field(ORVEX_FIELD(Public, Trail))
     .field(ORVEX_FIELD(Public, ProjectileParent)).field(ORVEX_FIELD(Public, Level)).field(ORVEX_FIELD(Public, Equipped))
     .field(ORVEX_FIELD(Public, MaxCharges)).field(ORVEX_FIELD(Public, Charges)).field(ORVEX_FIELD(Public, FireInterval))
     .field(ORVEX_FIELD(Public, LastFireTime)).field(ORVEX_FIELD(Public, TapFire)).field(ORVEX_FIELD(Public, HoldFire))
     .field(ORVEX_FIELD(Public, PointFire)).field(ORVEX_FIELD(Public, TouchFire)).field(ORVEX_FIELD(Public, PoolReady))
     .field(ORVEX_FIELD(Public, Subscribed)).field(ORVEX_FIELD(Public, Triggered)).field(ORVEX_FIELD(Public, ShotsSinceStart))
     .event(ORVEX_STATIC_EVENT_OF(Public, ChargeUsed)).event(ORVEX_STATIC_EVENT_OF(Public, FirstShotFired))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, SpawnProjectileObject)).method(ORVEX_METHOD(Public, OnProjectileFinished), {"projectile"})
     .method(ORVEX_METHOD(Public, AddCharges), {"n"}).method(ORVEX_METHOD(Public, AddCharge))
     .method(ORVEX_METHOD(Public, FireAt), {"point"}).method(ORVEX_METHOD(Public, PrepareProjectile), {"projectile"})
     .method(ORVEX_METHOD(Public, ParentProjectile), {"t"}).method(ORVEX_METHOD(Public, CreateProjectile))
     .method(ORVEX_METHOD(Public, IsIntervalElapsed)).method(ORVEX_METHOD(Public, HasCharges))
     .method(ORVEX_METHOD(Public, CanFire), {"byInput"}).method(ORVEX_METHOD(Public, MarkFired))
     .method(ORVEX_METHOD(Public, TryUse), {"byInput"}).method(ORVEX_METHOD(Public, ReleaseTargets))
     .method(ORVEX_METHOD(Public, FireAtEach), {"targets"}).method(ORVEX_METHOD(Public, UseCharge), {"source"})
     .method(ORVEX_METHOD(Public, OnTouchHit), {"point", "hit"}).method(ORVEX_METHOD(Public, OnAimPoint), {"point"})
     .method(ORVEX_METHOD(Public, FireLoop)).method(ORVEX_METHOD(Public, StopFiring)).method(ORVEX_METHOD(Public, StartFiring))
     .method(ORVEX_METHOD(Public, OnFired)).method(ORVEX_METHOD(Public, PlayFireAnimation))
     .method(ORVEX_METHOD(Public, StopFiringInput)).method(ORVEX_METHOD(Public, FireAtPoint), {"point"})
     .method(ORVEX_METHOD(Public, FireAtAim)).method(ORVEX_METHOD(Public, FireAtPointRelay), {"point"})
     .method(ORVEX_METHOD(Public, SetMuzzle), {"t"}).method(ORVEX_METHOD(Public, Release)).method(ORVEX_METHOD(Public, Shutdown))
     .method(ORVEX_METHOD(Public, FindProjectileParent)).method(ORVEX_METHOD(Public, UnsubscribeHold))
     .method(ORVEX_METHOD(Public, SubscribeHold)).method(ORVEX_METHOD(Public, Unsubscribe)).method(ORVEX_METHOD(Public, Subscribe))
     .method(ORVEX_METHOD(Public, Unequip)).method(ORVEX_METHOD(Public, EquipOn), {"mount"}).method(ORVEX_METHOD(Public, Equip))
     .method(ORVEX_METHOD(Public, ClearTriggered)).method(ORVEX_METHOD(Public, Aim)).method(ORVEX_METHOD(Public, Tick))
     .method(ORVEX_METHOD(Public, StartUp)).method(ORVEX_METHOD(Public, PoolPreloadSize)).method(ORVEX_METHOD(Public, CreatePool))
     .method(ORVEX_METHOD(Public, Initialise))
     .method(ORVEX_METHOD(Public, get_ProjectilePrefab)).method(ORVEX_METHOD(Public, RaiseChargeUsed))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update))
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable)).method(ORVEX_METHOD(Private, OnDestroy));
}
