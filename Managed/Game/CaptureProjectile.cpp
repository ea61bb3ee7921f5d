/*
 * Flies a shot along its own Y axis while a separate part of it spins, and rolls for a capture on
 * each hit. The shot stays still until Active is set, so a weapon can hold and grow it first. The
 * weapon passes in the chance, duration and prefabs beforehand, and OnHitTarget hands the duration
 * and secondary prefab on to the effect it spawns from the pool.
 */
#include "Managed/Game/CaptureProjectile.h"

#include "Managed/Game/EffectProjectile.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GamePools.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Random;
using OrvexEngine::Vector3;

void CaptureProjectile::ctor() {
    // The base constructor runs first so that the values set below stand.
    LaunchedProjectile::ctor();
    SpinRange = 580.0f;
    BaseDamage = 10.0f;
    CaptureDuration = 1.0f;
}

void CaptureProjectile::set_CaptureChance(float value) { CaptureChance = value; }
void CaptureProjectile::set_CaptureDuration(float value) { CaptureDuration = value; }
void CaptureProjectile::set_EffectPrefab(const ScriptRef<OrvexEngine::Transform>& value) { EffectPrefab = value; }
void CaptureProjectile::set_SecondaryPrefab(const ScriptRef<OrvexEngine::Transform>& value) { SecondaryPrefab = value; }
// Works from BaseDamage, not from the current Damage, so repeated calls don't compound: a factor
// of 0.5 gives 10 * 0.5 = 5 each time.
void CaptureProjectile::ScaleDamage(float f) { Damage = BaseDamage * f; }

void CaptureProjectile::CacheComponents() {
    LaunchedProjectile::CacheComponents();
    // Each axis gets its own speed between -580 and 580 per second with the constructor's range;
    // the shot keeps that spin until this runs again.
    Spin = Vector3(Random::Range(-SpinRange, SpinRange), Random::Range(-SpinRange, SpinRange), Random::Range(-SpinRange, SpinRange));
}

// Clears the flag instead of setting it: UpdateMotion returns while it is false, which keeps a
// shot at the muzzle as it grows.
void CaptureProjectile::Activate() { Active = false; }

void CaptureProjectile::UpdateMotion() {
    if (!Active) return;
    const float dt = OrvexEngine::Time::get_deltaTime();
    get_transform()->Translate(Vector3(0, Speed * dt, 0), OrvexEngine::Space::Self);
    // Turns the Spinner part alone. Translate moves along the shot's own axes, so turning the shot
    // itself would bend its path.
    if (IsLive(Spinner)) Spinner->Rotate(Spin * dt, OrvexEngine::Space::Self);
}

void CaptureProjectile::OnHitTarget(const ScriptRef<EnemyBehavior>& target) {
    const float roll = Random::get_value();
    LogLine("Capture shot hit, roll " + std::to_string(roll));
    // Counts for every hit, before the checks below decide about a capture.
    RegisterHit();
    // A capture needs a live target with no health left and a roll within the chance: at 0.15 a
    // roll of 0.10 goes on and one of 0.40 ends here.
    if (!IsLive(target) || target->health > 0.0f || roll > CaptureChance) return;
    if (!IsLive(EffectPrefab)) {
        LogErrorLine("Capture shot " + ToUtf8(get_gameObject()->get_name()) + " has no effect prefab");
        return;
    }
    const ScriptRef<Plugins::SpawnPool> pool = ProjectilePool();
    if (!pool) return;
    const ScriptRef<OrvexEngine::Transform> at = target->get_transform();
    const ScriptRef<OrvexEngine::Transform> made = pool->Spawn(EffectPrefab, at->get_position(), at->get_rotation());
    const ScriptRef<EffectProjectile> effect = IsLive(made) ? made->GetComponent<EffectProjectile>() : nullptr;
    // SecondaryPrefab may be null here, as the weapon passes null when it has none.
    if (IsLive(effect)) effect->Attach(target, CaptureDuration, SecondaryPrefab, SpawnFollowUp);
}

void CaptureProjectile::Start() {
    MakeNameUnique();
    if (IsLive(TrailA)) TrailA->Clear(true);
    if (IsLive(TrailB)) TrailB->Clear(true);
    // Resets to full damage, so a ScaleDamage call has to come after this to hold.
    Damage = BaseDamage;
}

}  // namespace Game

ORVEX_REGISTER(Game::CaptureProjectile, Game::kGameImage, "", "CaptureProjectile") {
    c.field(ORVEX_FIELD(Public, Spinner)).field(ORVEX_FIELD(Public, TrailA)).field(ORVEX_FIELD(Public, TrailB))
     .field(ORVEX_FIELD(Public, EffectPrefab)).field(ORVEX_FIELD(Public, SecondaryPrefab)).field(ORVEX_FIELD(Public, Spin))
     .field(ORVEX_FIELD(Public, SpinRange)).field(ORVEX_FIELD(Public, BaseDamage)).field(ORVEX_FIELD(Public, SpawnFollowUp))
     .field(ORVEX_FIELD(Public, CaptureChance)).field(ORVEX_FIELD(Public, CaptureDuration))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, set_CaptureChance), {"value"}).method(ORVEX_METHOD(Public, set_CaptureDuration), {"value"})
     .method(ORVEX_METHOD(Public, set_EffectPrefab), {"value"}).method(ORVEX_METHOD(Public, set_SecondaryPrefab), {"value"})
     .method(ORVEX_METHOD(Public, ScaleDamage), {"f"}).method(ORVEX_METHOD(Public, CacheComponents))
     .method(ORVEX_METHOD(Public, Activate)).method(ORVEX_METHOD(Public, UpdateMotion))
     .method(ORVEX_METHOD(Public, OnHitTarget), {"target"}).method(ORVEX_METHOD(Private, Start));
}
