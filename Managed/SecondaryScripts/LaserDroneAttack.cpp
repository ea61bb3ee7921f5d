/*
 * Drives a drone's chase and its shots. hunt() runs each frame: it points the motor at the player,
 * counts shotTimer down and, when a shot is due, applies the damage and starts laserBurst() as a
 * coroutine, which shows the beam over the following frames. The two share aimOffset, drawn by
 * hunt() and turned by the burst, and initialise() must have found the player and the motor's
 * transform first.
 */
#include "Managed/SecondaryScripts/LaserDroneAttack.h"

#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/OrvexEngine/LineRenderer.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/Damageable.h"
#include "Managed/SecondaryScripts/LaserFlicker.h"
#include "Managed/SecondaryScripts/EnemyAlertController.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Managed/SecondaryScripts/SteeringMotor.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

using OrvexEngine::Random;
using OrvexEngine::Time;
using OrvexEngine::Vector3;

void LaserDroneAttack::ctor() {
    damage = 5;
    shotTimer = 1;
}

void LaserDroneAttack::initialise() {
    // Distance and facing are measured from the motor's transform, which need not be this
    // component's own.
    selfTransform = motor->get_transform();
    player = EnemyAlertController::FindPlayer();
    homePosition = selfTransform->get_position();
    audioSource = get_audio();
}

void LaserDroneAttack::onEnabled() {
    motor->moveTarget = homePosition;
    close = false;
}

// Put to sleep mid-burst, the drone's burst stops with it: the beam would stay up at its last
// points and keep every later burst from showing.
void LaserDroneAttack::OnDisable() {
    if (OrvexEngine::Object::op_Implicit(beam)) beam->set_enabled(false);
}

void LaserDroneAttack::hunt() {
    if (!OrvexEngine::Object::op_Implicit(player)) {
        motor->moveTarget = homePosition;   // its player destroyed, it goes home
        close = false;
        return;
    }
    motor->moveTarget = player->get_position();
    toPlayer = player->get_position() - selfTransform->get_position();
    close = false;
    if (toPlayer.get_magnitude() < 2) {
        close = true;
        motor->moveTarget = Vector3::get_zero();
    }
    // The timer also runs down while the player is out of reach, so a drone that arrives after a
    // long chase can shoot at once.
    shotTimer -= Time::get_deltaTime();
    if (shotTimer >= 0 || !close || Vector3::Dot(selfTransform->get_forward(), toPlayer) <= 0.8f) return;
    // Each horizontal axis is off by up to 0.5, so the aim misses by at most about 0.71.
    aimOffset = Vector3{Random::Range(-1.0f, 1.0f), 0, Random::Range(-1.0f, 1.0f)} * 0.5f;
    ScriptRef<Damageable> damageable = player->GetComponent<Damageable>();
    if (OrvexEngine::Object::op_Implicit(damageable)) {
        const Vector3 toward = player->get_position() - selfTransform->get_position();
        // The wider the miss, the weaker the hit: with the default damage of 5 a miss of 0.5 deals
        // 5 / 1.5 = 3.3. The direction passed is a unit vector from the player back to the drone.
        damageable->applyDamage(damage / (1 + aimOffset.get_magnitude()), -(toward / toward.get_magnitude()));
    }
    Generator routine = laserBurst();
    StartCoroutine(ScriptRef<System::Collections::IEnumerator>::FromObject(routine.TakeObject().Object()));
    // The shortest wait of 1 second outlasts the 0.2 second burst, so aimOffset is not normally
    // redrawn while a beam still uses it.
    shotTimer = Random::Range(1.0f, 2.0f);
}

Generator LaserDroneAttack::laserBurst() {
    if (beam->get_enabled()) co_return;
    audioSource->set_clip(shotSound);
    audioSource->Play();
    beam->set_enabled(true);
    // The offset was drawn along the world axes; this turns it with the drone. Its length, which
    // set the damage, is unchanged.
    aimOffset = get_transform()->get_rotation() * aimOffset;
    const float endTime = Time::get_time() + 0.2f;
    // The player can be destroyed between two frames, so it is tested again before each read of
    // its position.
    while (Time::get_time() < endTime && OrvexEngine::Object::op_Implicit(player)) {
        // The end point is recomputed each frame, so the beam follows a moving player.
        ShowLaserFrame(beam, player->get_position() + aimOffset);
        co_yield nullptr;
    }
    // Reached on both ways out of the loop; a beam left enabled would make the next burst return
    // at its first test.
    beam->set_enabled(false);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::LaserDroneAttack, SecondaryGame::kSecondaryScriptsImage, "", "LaserDroneAttack") {
    c.field(ORVEX_FIELD(Public, motor)).field(ORVEX_FIELD(Public, beam)).field(ORVEX_FIELD(Public, shotSound))
     .field(ORVEX_FIELD(Public, player)).field(ORVEX_FIELD(Public, selfTransform)).field(ORVEX_FIELD(Public, audioSource))
     .field(ORVEX_FIELD(Public, damage)).field(ORVEX_FIELD(Public, homePosition)).field(ORVEX_FIELD(Public, close))
     .field(ORVEX_FIELD(Public, toPlayer)).field(ORVEX_FIELD(Public, shotTimer)).field(ORVEX_FIELD(Public, aimOffset))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, initialise))
     .method(ORVEX_METHOD(Public, onEnabled)).method(ORVEX_METHOD(Public, hunt)).method(ORVEX_METHOD(Public, laserBurst))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnEnable))
     .method(ORVEX_METHOD(Private, OnDisable)).method(ORVEX_METHOD(Private, Update));
}
