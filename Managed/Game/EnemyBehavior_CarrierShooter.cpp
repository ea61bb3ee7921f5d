/*
 * Gives a shooter one beam that it carries hidden from launch until it fires. Launch takes the
 * beam, FireRoutine releases it and marks the enemy as charging, and StopAttack disarms it. A
 * death while charging raises CarrierDestroyed. ReturnCarried gives the beam back, both on
 * recycling and before a new one is taken.
 */
#include "Managed/Game/EnemyBehavior_CarrierShooter.h"

#include "Managed/Game/EnemyBeam.h"
#include "Managed/Game/EnemyShots.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int32_t kChargeSound = 20;
constexpr int32_t kChargeSoundFamily = 8;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

void EnemyBehavior_CarrierShooter::Launch(const ScriptRef<StepDriver>& path, float angle, float distance) {
    EnemyBehavior_Shooter::Launch(path, angle, distance);
    // Gives back a beam left from an earlier launch, whose only reference here would be
    // overwritten by the next line.
    ReturnCarried();
    carriedObject = SpawnCarriedBeam(projectilePrefab, SpawnPoint(), SpawnPoint());
    // With no beam to carry, the enemy still flies and carrying stays false.
    if (!carriedObject) return;
    carriedObject->get_gameObject()->SetActive(false);
    carrying = true;
}

void EnemyBehavior_CarrierShooter::Die() {
    if (charging) {
        // Cleared before the event and the base call. A frozen enemy's Die runs again when it
        // shatters, and this keeps the event to one per charge.
        charging = false;
        RaiseEvent(CarrierDestroyed);
    }
    EnemyBehavior_Shooter::Die();
}

void EnemyBehavior_CarrierShooter::Recycle() {
    // Comes before the base call, whose Recycled event may put this enemy to use again.
    ReturnCarried();
    EnemyBehavior_Shooter::Recycle();
}

void EnemyBehavior_CarrierShooter::ReturnCarried() {
    if (IsLive(carriedObject)) ReturnEnemyShot(carriedObject->get_transform());
    carriedObject = nullptr;
    carrying = false;
    charging = false;
}

Enumerator EnemyBehavior_CarrierShooter::FireRoutine() {
    if (IsLive(carriedObject)) LaunchCarriedBeam(carriedObject, get_transform(), SpawnPoint());
    SoundManager::PlayIndexedSound(kChargeSound, kChargeSoundFamily, get_gameObject()->get_name());
    charging = true;
    QueueAttackClip();
    // Yields an empty reference once after the work is done; nothing follows it.
    ScriptRef<ScriptObject> nextFrame;
    co_yield nextFrame;
}

void EnemyBehavior_CarrierShooter::StopAttack() {
    charging = false;
    EnemyBehavior_Shooter::StopAttack();
    if (IsLive(carriedObject)) carriedObject->Disarm();
}

}  // namespace Game

ORVEX_REGISTER(Game::EnemyBehavior_CarrierShooter, Game::kGameImage, "", "EnemyBehavior_CarrierShooter") {
    c.field(ORVEX_FIELD(Public, carriedObject)).field(ORVEX_FIELD(Public, carrying)).field(ORVEX_FIELD(Public, charging))
     .event(ORVEX_STATIC_EVENT_OF(Public, CarrierDestroyed))
     .method(ORVEX_METHOD(Public, Launch), {"path", "angle", "distance"}).method(ORVEX_METHOD(Public, Die))
     .method(ORVEX_METHOD(Public, Recycle)).method(ORVEX_METHOD(Public, FireRoutine)).method(ORVEX_METHOD(Public, StopAttack));
}
