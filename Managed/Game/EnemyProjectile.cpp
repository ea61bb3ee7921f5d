/*
 * Flies a pooled enemy shell around the world origin and ends it on contact with the player or the
 * ground. Launch sets the start angle, height and speeds and arms it; each update then steps the
 * height and the orbit rotation and derives the position from both. A hit plays the sound, spawns
 * the blast and returns the shell to its pool. The armed and Exploded flags keep an idle or
 * finished shell from moving or striking again.
 */
#include "Managed/Game/EnemyProjectile.h"

#include "Managed/Game/ExplosionEffect.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GamePools.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/RadialFall.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace { namespace ORVEX_FILE_ID {

// The sound kind of an enemy shell's impact.
constexpr int32_t kImpactSoundKind = 21;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using OrvexEngine::Quaternion;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;

void EnemyProjectile::ctor() {
    RadialAcceleration = -0.011f;
    RadialSpeed0 = -0.35f;
    OrbitRotation = Quaternion::get_identity();
}

// The shell has to be at its start position before this call, because Height is taken from its
// distance to the world origin.
void EnemyProjectile::Launch(float angle) {
    // The working speeds are reset from the start values, since a reused shell would otherwise go
    // on with those of its last flight.
    AngularSpeed = AngularSpeed0;
    RadialSpeed = RadialSpeed0;
    Angle = angle;
    OrbitRotation = Quaternion::AngleAxis(angle, Vector3(0, 0, 1));
    const ScriptRef<Transform> own = get_transform();
    Height = own->get_position().get_magnitude();
    own->set_rotation(Quaternion::get_identity());
    armed = true;
    const ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::ParticleSystem>>> systems =
        GetComponentsInChildren<OrvexEngine::ParticleSystem>();
    for (int32_t i = 0; systems && i < systems->GetLength(); ++i) {
        const ScriptRef<OrvexEngine::ParticleSystem> system = systems->Get(i);
        // Clearing first removes particles left over from an earlier use.
        system->Clear();
        system->Play();
    }
}

void EnemyProjectile::Move() {
    StepRadialFall(RadialSpeed, Height, RadialAcceleration);
    // Launch turns about +z and this turns about -z, so a positive speed lowers the angle:
    // launched at 90 with speed 30, the shell is at 60 after one second.
    OrbitRotation = OrbitRotation * Quaternion::AngleAxis(AngularSpeed * OrvexEngine::Time::get_deltaTime(), Vector3(0, 0, -1));
    // The rotated up axis gives the direction from the centre: at 90 degrees it is (-1, 0, 0), so
    // a height of 5 puts the shell at (-5, 0, 0).
    const Vector3 up = OrbitRotation * Vector3(0, 1, 0);
    const ScriptRef<Transform> own = get_transform();
    own->set_localPosition(Vector3(up.x * Height, up.y * Height, up.z * Height));
    own->set_rotation(OrbitRotation);
}

void EnemyProjectile::MoveStep() { Move(); }

void EnemyProjectile::Tick() {
    if (armed) MoveStep();
}

void EnemyProjectile::Update() { Tick(); }

// Without this reset a reused shell would return at the top of Explode and never despawn on a hit.
void EnemyProjectile::OnSpawned() { Exploded = false; }

void EnemyProjectile::OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other) {
    if (!armed || !other) return;
    const ScriptRef<OrvexEngine::GameObject> struck = other->get_gameObject();
    if (struck->CompareTag(Name<Names::kPlayerTag>())) {
        // Sound and announcement come before Explode, which gives the shell back to the pool. Only
        // a hit on the player is announced; a special shell passes through the ground.
        PlayImpactSound();
        Announce();
        Explode(other->get_transform());
    } else if (struck->CompareTag(Name<Names::kGroundTag>()) && !IsSpecial()) {
        PlayImpactSound();
        Explode(other->get_transform());
    }
}

void EnemyProjectile::PlayImpactSound() {
    SoundManager::PlayIndexedSound(ORVEX_FILE_ID::kImpactSoundKind, ImpactSoundIndex, ScriptString::FromUtf8(""));
}

// Returns null if there is no pool or the spawn fails. A blast without an ExplosionEffect is still
// returned, just not attached to what was hit.
ScriptRef<Transform> EnemyProjectile::SpawnExplosion(const ScriptRef<Transform>& hit) {
    const ScriptRef<Plugins::SpawnPool> pool = GamePool();
    if (!pool) return nullptr;
    const ScriptRef<Transform> own = get_transform();
    const ScriptRef<Transform> spawned = pool->Spawn(ExplosionPrefab, own->get_position(), own->get_rotation());
    if (!IsLive(spawned)) return nullptr;
    if (ScriptRef<ExplosionEffect> effect = spawned->GetComponent<ExplosionEffect>(); IsLive(effect)) effect->AttachTo(hit);
    return spawned;
}

void EnemyProjectile::Explode(const ScriptRef<Transform>& hit) {
    // A second contact after the blast stops here, so the shell is not despawned twice.
    if (Exploded) return;
    Disarm();
    if (IsLive(ExplosionPrefab)) {
        if (const ScriptRef<Transform> blast = SpawnExplosion(hit)) {
            // Looking at the origin and then pitching by -90 degrees leaves the blast's up axis
            // pointing away from the centre.
            blast->LookAt(Vector3(0, 0, 0));
            blast->Rotate(Vector3(-90, 0, 0));
        }
    }
    // The shell despawns even when no blast could be spawned.
    if (const ScriptRef<Plugins::SpawnPool> pool = GamePool()) pool->Despawn(get_transform());
    Exploded = true;
}

}  // namespace Game

// Update, OnSpawned and OnTriggerEnter have no caller among the methods above; they are registered
// so that the runtime can reach them by name.
ORVEX_REGISTER(Game::EnemyProjectile, Game::kGameImage, "", "EnemyProjectile") {
    c.field(ORVEX_FIELD(Public, ExplosionPrefab)).field(ORVEX_FIELD(Public, RadialAcceleration))
     .field(ORVEX_FIELD(Public, AngularSpeed0)).field(ORVEX_FIELD(Public, RadialSpeed0))
     .field(ORVEX_FIELD(Public, AngularSpeed)).field(ORVEX_FIELD(Public, RadialSpeed))
     .field(ORVEX_FIELD(Public, Angle)).field(ORVEX_FIELD(Public, Height))
     .field(ORVEX_FIELD(Public, ImpactSoundIndex)).field(ORVEX_FIELD(Public, OrbitRotation))
     .field(ORVEX_FIELD(Public, Exploded))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, SpawnExplosion), {"hit"}).method(ORVEX_METHOD(Public, Explode), {"hit"})
     .method(ORVEX_METHOD(Public, PlayImpactSound)).method(ORVEX_METHOD(Public, Move))
     .method(ORVEX_METHOD(Public, MoveStep)).method(ORVEX_METHOD(Public, Tick))
     .method(ORVEX_METHOD(Public, Launch), {"angle"})
     .method(ORVEX_METHOD(Protected, OnTriggerEnter), {"other"}).method(ORVEX_METHOD(Protected, OnSpawned))
     .method(ORVEX_METHOD(Protected, Update));
}
