/*
 * Grows one shot at a time on the muzzle and launches it on release, with damage in proportion to
 * its size. StartFiring makes the shot and starts the charge routine, which writes ChargeScale;
 * StopFiring ends the routine, scales the damage by it and launches. HeldShot stays set through
 * the flight until OnProjectileFinished or Unequip clears it, and that is what blocks a second
 * shot. A press in the meantime is kept in RepressPending and acted on when the shot ends.
 */
#include "Managed/Game/CaptureWeapon.h"

#include "Managed/Game/AddoProjectile.h"
#include "Managed/Game/CaptureProjectile.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/HUDController.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int32_t kEffectPoolSize = 8;
constexpr int32_t kChargeStartSound = 3;
constexpr int32_t kWeakReleaseSound = 4;
constexpr int32_t kFullReleaseSound = 5;
// Below this share of the full scale a release sounds weak.
constexpr float kWeakRelease = 0.8f;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;
using OrvexEngine::Vector3;
using Signal = System::Action<>;

void CaptureWeapon::ctor() {
    WeaponBehaviour::ctor();
    MaxScale = 1.0f;
    MinScale = 0.3f;
    ChargeTime = 1.0f;
    CaptureChance = 0.15f;
    CaptureDuration = 2.0f;
}

void CaptureWeapon::CreatePool() {
    WeaponBehaviour::CreatePool();
    // Prefabs that are not set get no pool.
    for (const ScriptRef<OrvexEngine::Component>& prefab : {CaptureEffectPrefab, ExtraPrefab, CaptureSecondaryPrefab})
        if (IsLive(prefab)) AddPrefabPool(prefab, kEffectPoolSize, false);
}

// Connects or disconnects by one list, so the two can't drift apart. TapFire, HoldFire and
// PointFire are read at each call and have to be the same at both, or a handler stays connected.
void CaptureWeapon::ConnectInput(bool add) {
    if (TapFire) Connect<Signal>(add ? &HUDController::add_FireAreaTapped : &HUDController::remove_FireAreaTapped, "FireAtAim");
    if (HoldFire) {
        Connect<Signal>(add ? &HUDController::add_FireAreaDown : &HUDController::remove_FireAreaDown, "StartFiring");
        Connect<Signal>(add ? &HUDController::add_FireAreaUp : &HUDController::remove_FireAreaUp, "StopFiring");
    }
    if (PointFire) Connect<Signal>(add ? &HUDController::add_FireAreaLeft : &HUDController::remove_FireAreaLeft, "Repress");
    HearFinishedShots(add);
    Subscribed = add;
}

void CaptureWeapon::Subscribe() {
    // The Subscribed flag keeps a second call from connecting each handler twice.
    if (!Subscribed) ConnectInput(true);
}

void CaptureWeapon::Unsubscribe() {
    if (Subscribed) ConnectInput(false);
}

void CaptureWeapon::FireAtAim() {
    if (!IsLive(HeldShot)) WeaponBehaviour::FireAtAim();
}

void CaptureWeapon::StartFiring() {
    // A shot still out, growing or in flight, turns this press into a request for the next one.
    if (IsLive(HeldShot)) {
        RepressPending = true;
        return;
    }
    if (!TryUse(true)) return;
    SoundManager::PlaySound(kChargeStartSound, get_gameObject()->get_name());
    // Set before the routine's first step, so that a very early release still has a valid size to
    // scale by.
    ChargeScale = MinScale;
    HeldShot = CreateProjectile();
    if (IsLive(HeldShot)) {
        // Stops a charge loop left from before, so that no two loops write the scale at once.
        StopCoroutine(Name<Names::kCaptureChargeRoutine>());
        StartCoroutine(Name<Names::kCaptureChargeRoutine>());
    }
    RepressPending = false;
}

ScriptRef<AddoProjectile> CaptureWeapon::CreateProjectile() {
    if (IsLive(HeldShot)) return nullptr;
    HeldShot = WeaponBehaviour::CreateProjectile();
    if (!IsLive(HeldShot)) return HeldShot;
    // The capture settings go only to a shot of exactly this class; another kind of projectile is
    // still held and grown, without them.
    if (HeldShot->GetClass() == CaptureProjectile::StaticClass()) {
        const ScriptRef<CaptureProjectile> shot = script_cast<CaptureProjectile>(HeldShot);
        shot->set_CaptureChance(CaptureChance);
        shot->set_EffectPrefab(IsLive(CaptureEffectPrefab) ? CaptureEffectPrefab->get_transform() : nullptr);
        shot->set_SecondaryPrefab(IsLive(CaptureSecondaryPrefab) ? CaptureSecondaryPrefab->get_transform() : nullptr);
        shot->set_CaptureDuration(CaptureDuration);
    }
    HeldTransform = HeldShot->get_transform();
    HeldTransform->set_parent(IsLive(Muzzle) ? Muzzle : get_transform());
    // Set after the parent, since a local scale counts relative to it.
    HeldTransform->set_localScale(Vector3(MinScale, MinScale, MinScale));
    return HeldShot;
}

bool CaptureWeapon::OnTouchHit(Vector3, OrvexEngine::RaycastHit) { return false; }

Enumerator CaptureWeapon::ChargeShot() {
    const float rate = 1.0f / ChargeTime;
    float t = 0.0f;
    while (t < 1.0f) {
        t += rate * OrvexEngine::Time::get_deltaTime();
        // Growth is linear: from 0.3 to 1 in one second, half a second gives 0.3 + 0.7 * 0.5 =
        // 0.65.
        const Vector3 scale = Vector3::Lerp(Vector3(MinScale, MinScale, MinScale), Vector3(MaxScale, MaxScale, MaxScale), t);
        // All three axes are equal, so x stands for the whole size.
        ChargeScale = scale.x;
        if (IsLive(HeldTransform)) HeldTransform->set_localScale(scale);
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
    // Fully grown, the shot just waits here until it is gone or a release stops the routine.
    while (IsLive(HeldShot)) {
        auto fixedStep = New<OrvexEngine::WaitForFixedUpdate>();
        co_yield fixedStep;
    }
}

// A shot launched early deals its base damage scaled by how far it grew.
void CaptureWeapon::StopFiring() {
    // Stops the growth first, so that ChargeScale holds still for the damage below.
    StopCoroutine(Name<Names::kCaptureChargeRoutine>());
    if (!IsLive(HeldShot)) return;
    PlayFireAnimation();
    SoundManager::StopLoop(get_gameObject()->get_name());
    // At size 0.65 of 1 the share is 0.65, and a capture shot with base damage 10 deals 6.5. Other
    // projectiles have their current Damage multiplied instead.
    const float share = ChargeScale / MaxScale;
    if (const ScriptRef<CaptureProjectile> shot = as_cast<CaptureProjectile>(HeldShot)) shot->ScaleDamage(share);
    else HeldShot->Damage *= share;
    ParentProjectile(HeldShot->get_transform());
    HeldShot->Launch();
    RepressPending = false;
}

void CaptureWeapon::OnFired() {
    // A share of exactly 0.8 already sounds full. With the constructor's sizes that takes 0.5 /
    // 0.7, or about 0.71 seconds of charging.
    SoundManager::PlaySound(ChargeScale / MaxScale < kWeakRelease ? kWeakReleaseSound : kFullReleaseSound, ""_s);
}

void CaptureWeapon::OnProjectileFinished(const ScriptRef<AddoProjectile>& projectile) {
    if (!IsLive(HeldShot) || projectile != HeldShot) return;
    // Has to come before StartFiring, which would otherwise find the old shot still held and only
    // note the press again.
    ForgetHeldShot();
    if (RepressPending) StartFiring();
}

// Ends the hold on a shot without touching the shot itself. The charges are refilled here, so the
// next press finds the weapon full.
void CaptureWeapon::ForgetHeldShot() {
    HeldShot = nullptr;
    HeldTransform = nullptr;
    Charges = MaxCharges;
    StopCoroutine(Name<Names::kCaptureChargeRoutine>());
}

// A shot still growing on the muzzle goes back to the pool with the charge: never launched, it
// stayed on the weapon for good. Its charge loop stops with it, as a release would stop it: the
// release now reaches another weapon. One in flight flies on.
void CaptureWeapon::Unequip() {
    WeaponBehaviour::Unequip();
    // Active tells the two cases apart: false while the shot grows, true once it is launched.
    if (IsLive(HeldShot) && !HeldShot->IsActive()) {
        if (SoundManager::Exists()) SoundManager::StopLoop(get_gameObject()->get_name());
        AddoProjectile::ReturnToPool(HeldTransform);
    }
    // Comes last, as it clears the HeldTransform that the return to the pool needs. A shot in
    // flight is forgotten too, so its end no longer matches HeldShot and starts nothing here.
    ForgetHeldShot();
}

void CaptureWeapon::Initialise() {
    WeaponBehaviour::Initialise();
    // Set after the base call, so that this id is the one that stands.
    WeaponId = Name<Names::kCaptureWeaponId>();
}

void CaptureWeapon::Repress() {
    LogLine("Capture weapon pressed again");
    StopFiringInput();
    // Set after the stop, because StopFiring clears the flag.
    RepressPending = true;
}

}  // namespace Game

// ConnectInput binds FireAtAim, StartFiring, StopFiring and Repress by these names, so a rename
// has to change both places.
ORVEX_REGISTER(Game::CaptureWeapon, Game::kGameImage, "", "CaptureWeapon") {
    c.field(ORVEX_FIELD(Public, CaptureEffectPrefab)).field(ORVEX_FIELD(Public, HeldShot)).field(ORVEX_FIELD(Public, HeldTransform))
     .field(ORVEX_FIELD(Public, ExtraPrefab)).field(ORVEX_FIELD(Public, CaptureSecondaryPrefab)).field(ORVEX_FIELD(Public, MaxScale))
     .field(ORVEX_FIELD(Public, MinScale)).field(ORVEX_FIELD(Public, ChargeScale)).field(ORVEX_FIELD(Public, ChargeTime))
     .field(ORVEX_FIELD(Public, CaptureChance)).field(ORVEX_FIELD(Public, CaptureDuration)).field(ORVEX_FIELD(Public, RepressPending))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, CreatePool)).method(ORVEX_METHOD(Public, Subscribe))
     .method(ORVEX_METHOD(Public, Unsubscribe)).method(ORVEX_METHOD(Public, FireAtAim)).method(ORVEX_METHOD(Public, StartFiring))
     .method(ORVEX_METHOD(Public, CreateProjectile)).method(ORVEX_METHOD(Public, OnTouchHit), {"point", "hit"})
     .method(ORVEX_METHOD(Public, StopFiring)).method(ORVEX_METHOD(Public, OnFired))
     .method(ORVEX_METHOD(Public, OnProjectileFinished), {"projectile"}).method(ORVEX_METHOD(Public, Unequip))
     .method(ORVEX_METHOD(Public, Initialise)).method(ORVEX_METHOD(Public, Repress)).method(ORVEX_METHOD(Private, ChargeShot));
}
