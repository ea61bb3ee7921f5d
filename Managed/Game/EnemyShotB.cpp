/*
 * Moves a bomb by writing its transform each frame from an orbit rotation and a height. Launch
 * sets both along with the speeds, Update advances them, and touching the ground ends the flight.
 * OnTriggerEnter then spawns the blast and starts BurnRoutine, which waits out the fuse and gives
 * up the bomb and its blast. Active ties these together: Launch sets it and the landing clears it,
 * so a bomb that is waiting or burning neither moves nor lands again.
 */
#include "Managed/Game/EnemyShotB.h"

#include <cmath>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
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
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// The bomb's launch speeds, its landing sound, its burning loop and the model's turn per frame.
constexpr float kLaunchAngularSpeed = 18.0f;
constexpr float kLaunchRadialSpeed = 0.95f;
constexpr int32_t kLandingSoundKind = 21;
constexpr int32_t kBurnSoundKind = 20;
constexpr int32_t kBombSoundIndex = 7;
constexpr float kModelTurnPerFrame = 5.0f;
constexpr double kDegreesPerRadian = 57.29577951308232;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;
using OrvexEngine::Quaternion;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;

void EnemyShotB::ctor() {
    // Opposite in sign to the launch's radial speed of 0.95, which is why the bomb rises first and
    // then falls back.
    RadialAcceleration = -0.041f;
    FuseTime = 3.0f;
    OrbitRotation = Quaternion::get_identity();
}

void EnemyShotB::Start() {
    // Update builds its turning axis from this vector; left at zero, it would give no axis to turn
    // about.
    Up = Vector3(0, 1, 0);
    if (!IsLive(Particles)) Particles = get_particleSystem();
    if (!IsLive(Model)) LogErrorLine("Enemy bomb without its model: " + ToUtf8(get_name()));
}

void EnemyShotB::Launch(bool mirrored, float angle) {
    AngularSpeed = mirrored ? kLaunchAngularSpeed : -kLaunchAngularSpeed;
    RadialSpeed = kLaunchRadialSpeed;
    Angle = angle;
    OrbitRotation = Quaternion::AngleAxis(angle, Vector3(0, 0, 1));
    const ScriptRef<Transform> own = get_transform();
    // The height is the distance from the world's origin: a bomb at (30, 40, 0) starts at 50. Only
    // the distance is kept, as the direction comes from the angle.
    Height = own->get_position().get_magnitude();
    own->set_rotation(Quaternion::get_identity());
    if (IsLive(Model)) Model->set_rotation(Quaternion::get_identity());
    Active = true;
    if (IsLive(Particles)) Particles->Play();
}

void EnemyShotB::Update() {
    if (!Active) return;
    StepRadialFall(RadialSpeed, Height, RadialAcceleration);
    // With Up at (0, 1, 0) the axis is (0, 0, -1), so a positive speed lowers the angle: launched
    // at 90 degrees with speed 18, the bomb stands at 81 after half a second.
    OrbitRotation = OrbitRotation * Quaternion::AngleAxis(AngularSpeed * OrvexEngine::Time::get_deltaTime(), Vector3(0, -Up.x, -Up.y));
    const Vector3 up = OrbitRotation * Vector3(0, 1, 0);
    const ScriptRef<Transform> own = get_transform();
    // Written in the parent's space, while Launch measures the height in world space; the two
    // agree under a parent that is neither moved, turned nor scaled.
    own->set_localPosition(Vector3(up.x * Height, up.y * Height, up.z * Height));
    own->set_rotation(OrbitRotation);
    // The model heads along the flight; a forward throw reads its velocity the other way round.
    const double heading = AngularSpeed > 0 ? std::atan2(-static_cast<double>(RadialSpeed), -static_cast<double>(AngularSpeed))
                                            : std::atan2(static_cast<double>(RadialSpeed), static_cast<double>(AngularSpeed));
    if (IsLive(Model)) {
        // The heading is added on top of the orbit rotation, so it is relative to the local
        // ground. At launch, speeds 0.95 and 18 give about -177 degrees, and 0.95 and -18 give
        // about 177, so the two throws mirror each other.
        const Quaternion toward = OrbitRotation * Quaternion::AngleAxis(static_cast<float>(heading * kDegreesPerRadian), Vector3(0, 0, 1));
        // The turn is capped per frame, not per second: a heading 12 degrees away is reached in
        // three frames, by 5, 5 and 2.
        Model->set_rotation(Quaternion::RotateTowards(Model->get_rotation(), toward, kModelTurnPerFrame));
    }
}

void EnemyShotB::OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other) {
    // Other triggers are flown through; only the ground stops the bomb.
    if (!Active || !other || !other->get_gameObject()->CompareTag(Name<Names::kGroundTag>())) return;
    // Cleared before anything is spawned, so a second ground collider touched in the same step
    // cannot start another blast and another burn.
    Active = false;
    const ScriptRef<Plugins::SpawnPool> pool = GamePool();
    ScriptRef<Transform> blast;
    if (pool && IsLive(ExplosionPrefab)) {
        const ScriptRef<Transform> own = get_transform();
        blast = pool->Spawn(ExplosionPrefab, own->get_position(), own->get_rotation());
    }
    if (IsLive(blast)) {
        if (const ScriptRef<OrvexEngine::ParticleSystem> fire = blast->get_particleSystem(); IsLive(fire)) {
            // A pooled fire may still hold particles from its last use, so it is emptied before it
            // starts again.
            fire->Clear();
            fire->Play();
        }
        // This points the blast's z axis at the planet's centre; the -90 degrees about x then
        // leave its y axis pointing away from the centre, so the fire stands upright on the
        // ground.
        blast->LookAt(Vector3(0, 0, 0));
        blast->Rotate(Vector3(-90, 0, 0));
    }
    // Started directly: a bomb without its fire burns and goes back all the same.
    StartCoroutine(ScriptRef<System::Collections::IEnumerator>(BurnRoutine(blast).TakeObject()));
    SoundManager::PlayIndexedSound(kLandingSoundKind, kBombSoundIndex, ScriptString::FromUtf8(""));
}

Enumerator EnemyShotB::BurnRoutine(ScriptRef<Transform> blast) {
    // Read once and kept across the wait, so the loop is stopped under the same key it was started
    // with, even if the object is renamed meanwhile.
    const ScriptRef<ScriptString> key = get_name();
    SoundManager::PlayIndexedSound(kBurnSoundKind, kBombSoundIndex, key);
    auto fuse = New<OrvexEngine::WaitForSeconds>(FuseTime);
    co_yield fuse;
    // Stopped before the pool is looked up, so the loop ends even when there is no pool.
    SoundManager::StopLoop(key);
    const ScriptRef<Plugins::SpawnPool> pool = GamePool();
    if (!pool) co_return;
    // A copy made outside the pool, as the barrels fire theirs, is not the pool's to take back.
    if (pool->IsSpawned(get_transform())) pool->Despawn(get_transform());
    else OrvexEngine::Object::Destroy(ScriptRef<OrvexEngine::Object>(get_gameObject()));
    // The blast came from the pool in OnTriggerEnter, so it needs no membership check, only one
    // that it still exists after the wait.
    if (IsLive(blast)) pool->Despawn(blast);
}

}  // namespace Game

ORVEX_REGISTER(Game::EnemyShotB, Game::kGameImage, "", "EnemyShotB") {
    c.field(ORVEX_FIELD(Public, Model)).field(ORVEX_FIELD(Public, ExplosionPrefab)).field(ORVEX_FIELD(Public, Particles))
     .field(ORVEX_FIELD(Public, RadialAcceleration)).field(ORVEX_FIELD(Public, AngularSpeed))
     .field(ORVEX_FIELD(Public, RadialSpeed)).field(ORVEX_FIELD(Public, Up)).field(ORVEX_FIELD(Public, Angle))
     .field(ORVEX_FIELD(Public, Height)).field(ORVEX_FIELD(Public, Active)).field(ORVEX_FIELD(Public, FuseTime))
     .field(ORVEX_FIELD(Public, OrbitRotation))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Launch), {"mirrored", "angle"})
     .method(ORVEX_METHOD(Protected, OnTriggerEnter), {"other"}).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Private, Update)).method(ORVEX_METHOD(Private, BurnRoutine), {"blast"});
}
