/*
 * Drives a held weapon through three phases: spin-up, continuous fire and spin-down. StartFiring
 * stamps the start of the hold and sets the flags, FireLoop turns the barrel and shoots, and
 * StopFiring hands over to SpinDown. UpdateHeat turns the length of the hold into a spread and a
 * shot interval, and ApplyAngle stores the resulting sway in SpreadRotation, which the next
 * projectile is turned by. The two coroutines share the barrel and the sway, so starting one phase
 * has to end the other.
 */
#include "Managed/Game/GatlingWeapon.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/PlayerVehicle.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <algorithm>
#include <cmath>

namespace { namespace ORVEX_FILE_ID {
constexpr int32_t kGatlingSound = 8;
// A third of the sways jitter by up to this share of the amplitude.
constexpr float kJitterShare = 0.4f;
}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;
using OrvexEngine::Quaternion;
using OrvexEngine::Random;
using OrvexEngine::Time;
using OrvexEngine::Vector3;

void GatlingWeapon::ctor() {
    WeaponBehaviour::ctor();
    BarrelSpin = 1.0f;
    SpinUpTime = 0.5f;
    SpinDownTime = 0.5f;
    HoldStart = -1.0f;
    LastSpreadTime = -1.0f;
    // Seconds of holding that end the first and second heat bands. HeatTime1 must stay below
    // HeatTime2, or the middle band in UpdateHeat is never reached.
    HeatTime1 = 1.2f;
    HeatTime2 = 2.0f;
    ShotInterval = 0.1f;
    // Multipliers on FireInterval, one for each heat band. They fall towards 1, so fire starts
    // slow and reaches the full rate in the last band.
    IntervalFactor0 = 1.5f;
    IntervalFactor1 = 1.25f;
    IntervalFactor2 = 1.0f;
    SwayFrequency = 10.0f;
    SpreadRotation = Quaternion::get_identity();
}

void GatlingWeapon::Initialise() {
    WeaponBehaviour::Initialise();
    WeaponId = Name<Names::kGatlingWeaponId>();
    const ScriptRef<OrvexEngine::Animation> barrelAnimation =
        IsLive(Barrel) ? Barrel->get_gameObject()->GetComponent<OrvexEngine::Animation>() : nullptr;
    if (IsLive(barrelAnimation)) {
        const ScriptRef<OrvexEngine::AnimationState> spin = barrelAnimation->get_Item(Name<Names::kGatlingBarrelState>());
        if (spin && spin->get_length() > 0.0f) spin->set_speed(spin->get_speed() * SpinUpTime / spin->get_length());
    }
    if (IsLive(MuzzleParticles)) {
        MuzzleParticles->Stop();
        MuzzleParticles->Clear();
    }
    if (IsLive(ShellParticles)) ShellParticles->Stop();
}

void GatlingWeapon::StartUp() {
    WeaponBehaviour::StartUp();
    if (IsLive(ShellParticles)) ShellParticles->Stop();
    if (IsLive(MuzzleParticles)) MuzzleParticles->Stop();
}

void GatlingWeapon::Equip() {
    WeaponBehaviour::Equip();
    ApplyAngle(0.0f);
}

// A weapon switched away while held never hears the release: the hold ends here, or the next press
// after it is chosen again would find it still triggered and fire nothing.
void GatlingWeapon::Unequip() {
    WeaponBehaviour::Unequip();
    // Ending both routines keeps a weapon that is no longer equipped from turning its barrel or
    // shooting on.
    StopCoroutine(Name<Names::kWeaponFireLoop>());
    StopCoroutine(Name<Names::kGatlingSpinDownRoutine>());
    Firing = false;
    Triggered = false;
}

// This override and the next do nothing on purpose of the hold: within this class Triggered is
// cleared by StopFiring and Unequip alone.
void GatlingWeapon::ClearTriggered() {}

void GatlingWeapon::StopFiringInput() {}

void GatlingWeapon::Aim() {
    // While the weapon fires, ApplyAngle sets the pivot, so the base aiming stays out of the way
    // until the fire has ended.
    if (!Firing && !IsInvoking(Name<Names::kWeaponFireLoop>())) WeaponBehaviour::Aim();
}

// Compares against ShotInterval, which UpdateHeat changes, so a longer hold shortens the wait. The
// comparison is strict: a gap of exactly ShotInterval is still too early.
bool GatlingWeapon::IsIntervalElapsed() { return ShotInterval < Time::get_time() - LastFireTime; }

bool GatlingWeapon::OnTouchHit(Vector3, OrvexEngine::RaycastHit) { return false; }

void GatlingWeapon::StartFiring() {
    // A second press during a hold is ignored, otherwise it would reset HoldStart and cool the
    // weapon back to the first band.
    if (Triggered) return;
    LogLine("Gatling spins up");
    HoldStart = Time::get_time();
    StopCoroutine(Name<Names::kGatlingSpinDownRoutine>());
    // HoldStart was set just above, so the hold is 0 seconds here and the first band's spread and
    // interval replace those left from the last burst.
    UpdateHeat();
    Firing = true;
    Triggered = true;
    WeaponBehaviour::StartFiring();
}

void GatlingWeapon::StopFiring() {
    LogLine("Gatling spins down");
    WeaponBehaviour::StopFiring();
    Firing = false;
    Triggered = false;
    StartCoroutine(Name<Names::kGatlingSpinDownRoutine>());
}

// Picks the band by testing the longest hold first. With the constructor's times, a hold of 1.5 s
// is above 1.2 but not above 2.0, so it takes Spread1 and 1.25 times FireInterval; at a
// FireInterval of 0.2 s that is 0.25 s between shots, against 0.3 s in the first band and 0.2 s in
// the last.
void GatlingWeapon::UpdateHeat() {
    const float now = Time::get_time();
    LastSpreadTime = now;
    const float held = now - HoldStart;
    if (held > HeatTime2) {
        SpreadAmplitude = Spread2;
        ShotInterval = IntervalFactor2 * FireInterval;
    } else if (held > HeatTime1) {
        SpreadAmplitude = Spread1;
        ShotInterval = IntervalFactor1 * FireInterval;
    } else {
        SpreadAmplitude = Spread0;
        ShotInterval = IntervalFactor0 * FireInterval;
    }
    float angle = SpreadAmplitude * std::sin(SwayFrequency * now);
    // The integer range excludes 6, so the draw is 0 to 5 and 0 and 3 pass. With an amplitude of
    // 10 the sine gives -10 to 10 and the jitter adds up to 4 either way, so the angle can reach
    // 14 degrees.
    if (Random::Range(0, 6) % 3 == 0) angle += Random::Range(-kJitterShare * SpreadAmplitude, kJitterShare * SpreadAmplitude);
    ApplyAngle(angle);
}

void GatlingWeapon::ApplyAngle(float a) {
    const Quaternion aim = PlayerVehicle::get_AimRotation();
    // The sway spreads the stream about where the mount aims.
    const Vector3 euler = PlayerVehicle::get_MountRotation().get_eulerAngles();
    // Set before the pivot is checked, so shots sway even without an AimPivot. The mount's x angle
    // is dropped and the sway is added to z: a mount at z 30 with a sway of 5 gives 35.
    SpreadRotation = Quaternion::Euler(0.0f, euler.y, euler.z + a);
    if (!IsLive(AimPivot)) return;
    AimPivot->set_rotation(aim);
    AimPivot->set_localRotation(Quaternion::Euler(0.0f, 0.0f, a));
}

void GatlingWeapon::SpinBarrel(float amount) {
    if (IsLive(Barrel)) Barrel->Rotate(Vector3(0.0f, amount, 0.0f));
}

ScriptRef<OrvexEngine::GameObject> GatlingWeapon::SpawnProjectileObject() { return SpawnProjectileTurned(SpreadRotation); }

Enumerator GatlingWeapon::FireLoop() {
    // SpinUpTime is a divisor and must not be 0. At 0.5 s the rate is 2 per second, so a frame of
    // 0.1 s moves t by 0.2 and spin-up takes about five such frames. No shot is tried before it
    // ends.
    const float rate = 1.0f / SpinUpTime;
    for (float t = 0.0f; t < 1.0f;) {
        t += rate * Time::get_deltaTime();
        SpinBarrel(t * BarrelSpin);
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
    if (IsLive(MuzzleParticles)) MuzzleParticles->Play();
    LastSpreadTime = Time::get_time();
    // Has no exit of its own: it runs one pass a frame until SpinDown or Unequip stops it by name.
    for (;;) {
        SpinBarrel(BarrelSpin);
        if (TryUse(true)) {
            if (IsLive(ShellParticles)) ShellParticles->Emit(1);
            // Comes before CreateProjectile so that SpreadRotation, which SpawnProjectileObject
            // reads, already holds this shot's sway.
            UpdateHeat();
            CreateProjectile();
            PlayFireAnimation();
            if (IsLive(ShellParticles)) ShellParticles->set_emissionRate(1.0f / FireInterval);
        }
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
}

Enumerator GatlingWeapon::SpinDown() {
    // The fire loop never ends by itself, so it is stopped first; otherwise it would go on
    // shooting and turning the barrel beside this routine.
    StopCoroutine(Name<Names::kWeaponFireLoop>());
    if (IsLive(MuzzleParticles)) {
        MuzzleParticles->Clear();
        MuzzleParticles->Stop();
    }
    const float rate = 1.0f / SpinDownTime;
    for (float t = 1.0f; t > 0.0f;) {
        // The clamp makes the last step land on exactly 0, so the barrel's turn and the sway fade
        // out without changing sign.
        t = std::clamp(t - rate * Time::get_deltaTime(), 0.0f, 1.0f);
        SpinBarrel(t * BarrelSpin);
        // Fades the amplitude left by the last UpdateHeat, keeping the same sine of game time so
        // that the sway carries on from the burst.
        ApplyAngle(SpreadAmplitude * t * std::sin(SwayFrequency * Time::get_time()));
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
    if (IsLive(ShellParticles)) ShellParticles->Stop();
    ApplyAngle(0.0f);
    const ScriptRef<OrvexEngine::Animation> barrelAnimation =
        IsLive(Barrel) ? Barrel->get_gameObject()->GetComponent<OrvexEngine::Animation>() : nullptr;
    if (IsLive(barrelAnimation)) barrelAnimation->Stop();
}

void GatlingWeapon::OnFired() { SoundManager::PlaySound(kGatlingSound, ""_s); }

}  // namespace Game

ORVEX_REGISTER(Game::GatlingWeapon, Game::kGameImage, "", "GatlingWeapon") {
    c.field(ORVEX_FIELD(Public, Barrel)).field(ORVEX_FIELD(Public, ShellParticles)).field(ORVEX_FIELD(Public, MuzzleParticles))
     .field(ORVEX_FIELD(Public, BarrelSpin)).field(ORVEX_FIELD(Public, SpinUpTime)).field(ORVEX_FIELD(Public, SpinDownTime))
     .field(ORVEX_FIELD(Public, HoldStart)).field(ORVEX_FIELD(Public, LastSpreadTime)).field(ORVEX_FIELD(Public, HeatTime1))
     .field(ORVEX_FIELD(Public, HeatTime2)).field(ORVEX_FIELD(Public, SpreadAmplitude)).field(ORVEX_FIELD(Public, Spread0))
     .field(ORVEX_FIELD(Public, Spread1)).field(ORVEX_FIELD(Public, Spread2)).field(ORVEX_FIELD(Public, ShotInterval))
     .field(ORVEX_FIELD(Public, IntervalFactor0)).field(ORVEX_FIELD(Public, IntervalFactor1))
     .field(ORVEX_FIELD(Public, IntervalFactor2)).field(ORVEX_FIELD(Public, SwayFrequency)).field(ORVEX_FIELD(Public, Firing))
     .field(ORVEX_FIELD(Public, SpreadRotation))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Initialise)).method(ORVEX_METHOD(Public, StartUp))
     .method(ORVEX_METHOD(Public, Equip)).method(ORVEX_METHOD(Public, Unequip)).method(ORVEX_METHOD(Public, ClearTriggered))
     .method(ORVEX_METHOD(Public, StopFiringInput)).method(ORVEX_METHOD(Public, Aim))
     .method(ORVEX_METHOD(Public, IsIntervalElapsed)).method(ORVEX_METHOD(Public, OnTouchHit), {"point", "hit"})
     .method(ORVEX_METHOD(Public, StartFiring))
     .method(ORVEX_METHOD(Public, StopFiring)).method(ORVEX_METHOD(Public, SpawnProjectileObject))
     .method(ORVEX_METHOD(Public, FireLoop)).method(ORVEX_METHOD(Public, OnFired)).method(ORVEX_METHOD(Private, SpinDown));
}
