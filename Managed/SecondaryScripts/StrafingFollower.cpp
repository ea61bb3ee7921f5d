/*
 * Steers a motor around the player by writing its moveDirection and faceDirection in each Update.
 * initialise, called from Start, must have filled selfTransform and player first. strafe measures
 * how far this enemy is off the player's line of sight, chooses a side and a distance from that
 * angle, and turns the resulting point into a movement. Enabling or disabling the component
 * switches the companion behaviour with it.
 */
#include "Managed/SecondaryScripts/StrafingFollower.h"

#include "Managed/OrvexEngine/Behaviour.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/EnemyAlertController.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Managed/SecondaryScripts/SteeringMotor.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

using OrvexEngine::Mathf;
using OrvexEngine::Vector3;

void StrafingFollower::ctor() {
    frontDistance = 2.5f;
    rearDistance = 1;
    sideSign = 1;
}

void StrafingFollower::initialise() {
    selfTransform = motor->get_transform();
    player = EnemyAlertController::FindPlayer();
}

void StrafingFollower::onEnabled() {
    // The companion is optional and may have been destroyed, hence the test.
    if (OrvexEngine::Object::op_Implicit(companionBehaviour)) companionBehaviour->set_enabled(true);
}

void StrafingFollower::onDisabled() {
    if (OrvexEngine::Object::op_Implicit(companionBehaviour)) companionBehaviour->set_enabled(false);
}

void StrafingFollower::strafe() {
    const float now = OrvexEngine::Time::get_time();
    if (!OrvexEngine::Object::op_Implicit(player)) {
        motor->moveDirection = Vector3::get_zero();   // its player destroyed, it hovers where it is
        return;
    }
    const Vector3 away = (selfTransform->get_position() - player->get_position()).get_normalized();
    motor->faceDirection = -away;
    // 0 is straight in front of the player, 180 straight behind.
    const float angle = Vector3::Angle(away, player->get_forward());
    if (angle > 30) {
        // Picks the side that leads round to the player's back: at the player's right the sign is
        // -1, which is that way while the enemy faces the player. The timer restarts too, so
        // dodging begins 0.8 s after it is back in front.
        sideSign = Mathf::Sign(Vector3::Dot(-away, player->get_right()));
        lastSideChange = now;
    } else if (now > lastSideChange + 0.8f) {
        sideSign = -sideSign;
        lastSideChange = now;
    }
    // With the default distances, 0 degrees gives 2.5, 45 gives 1.75, and 90 or more gives 1.
    const float distance = Mathf::Lerp(frontDistance, rearDistance, Mathf::Clamp01(Mathf::InverseLerp(0, 90, angle)));
    Vector3 target = player->get_position() + away * distance;
    // From 120 degrees on there is no sidestep, so it settles behind the player.
    if (angle < 120) target = target + selfTransform->get_right() * sideSign;
    Vector3 move = target - selfTransform->get_position();
    move.y = 0;
    // A shorter move keeps its length, so the enemy slows down as it nears the target point.
    if (move.get_sqrMagnitude() > 1) move.Normalize();
    motor->moveDirection = move;
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::StrafingFollower, SecondaryGame::kSecondaryScriptsImage, "", "StrafingFollower") {
    c.field(ORVEX_FIELD(Public, motor)).field(ORVEX_FIELD(Public, companionBehaviour)).field(ORVEX_FIELD(Public, selfTransform))
     .field(ORVEX_FIELD(Public, player)).field(ORVEX_FIELD(Public, frontDistance)).field(ORVEX_FIELD(Public, rearDistance))
     .field(ORVEX_FIELD(Public, sideSign)).field(ORVEX_FIELD(Public, lastSideChange))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, initialise))
     .method(ORVEX_METHOD(Public, onEnabled)).method(ORVEX_METHOD(Public, onDisabled)).method(ORVEX_METHOD(Public, strafe))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Private, Update));
}
