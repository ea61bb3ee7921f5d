/*
 * Runs an enemy's ranged attack: it faces the player, closes in or holds its ground, and fires its
 * muzzles in turn. The references are filled by initialise, which must run before attack, while
 * onEnabled restarts the timers for each new attack. Inside attack, a sight check about once a
 * second decides whether firing is on, and the shots in between follow from that flag and the fire
 * rate. The alert controller answers the sight check and is told when to go back to patrol.
 */
#include "Managed/SecondaryScripts/RangedAttackBehaviour.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/EnemyAlertController.h"
#include "Managed/SecondaryScripts/RingIndex.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Managed/SecondaryScripts/SteeringMotor.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

using OrvexEngine::Time;
using OrvexEngine::Vector3;

void RangedAttackBehaviour::ctor() {
    // The near distance must stay below the far one, as the gap between them keeps the enemy from
    // switching back and forth.
    nearDistance = 3;
    farDistance = 4;
    fireRate = 2;
    lastFireTime = -1;
}

void RangedAttackBehaviour::initialise() {
    // Distances are measured from the motor's transform, not from this component's own.
    selfTransform = motor->get_transform();
    player = EnemyAlertController::FindPlayer();
    alertController = get_transform()->get_parent()->GetComponent<EnemyAlertController>();
}

void RangedAttackBehaviour::onEnabled() {
    const float now = Time::get_time();
    holdingPosition = false;
    nextSightCheck = now + 1;
    // Counts as a sighting, so the time until giving up starts when the attack does.
    lastSeenTime = now;
    enableTime = now;
}

void RangedAttackBehaviour::attack() {
    const float now = Time::get_time();
    if (!OrvexEngine::Object::op_Implicit(player)) {
        // A player destroyed under attack leaves the enemy standing, holding its fire.
        motor->moveDirection = Vector3::get_zero();
        setFiring(false);
        return;
    }
    float distance = 0;
    const Vector3 direction = EnemyAlertController::GroundDirection(player->get_position() - selfTransform->get_position(), distance);
    motor->faceDirection = direction;
    // For the first 1.5 seconds the enemy just turns towards the player. The sight check due after
    // 1 second waits for this too.
    if (now < enableTime + 1.5f) {
        motor->moveDirection = Vector3::get_zero();
        return;
    }
    // With 3 and 4, an approaching enemy stops once it is closer than 3 and moves again when the
    // player is beyond 4. At 3.5 it goes on with what it was doing.
    if (holdingPosition && distance > farDistance) holdingPosition = false;
    if (!holdingPosition && distance < nearDistance) holdingPosition = true;
    motor->moveDirection = holdingPosition ? Vector3::get_zero() : direction;
    if (now > nextSightCheck) {
        nextSightCheck = now + 1;
        // Firing stops at the first check that fails, but the return to patrol waits until the
        // last sighting is more than 5 seconds old.
        if (!alertController->canSeePlayer()) {
            setFiring(false);
            if (now > lastSeenTime + 5) alertController->returnToPatrol();
        } else {
            lastSeenTime = now;
            // Aim is tested along with sight, so between checks the enemy goes on firing, or
            // holding fire, by the last answer.
            setFiring(isAimed());
        }
    }
    if (firing && now > lastFireTime + 1 / fireRate) fire();
}

bool RangedAttackBehaviour::isAimed() {
    Vector3 toward = player->get_position() - weapon->get_position();
    // Just the player's direction is flattened, not the weapon's, so a weapon tilted up or down by
    // 15 degrees or more doesn't count as aimed.
    toward.y = 0;
    return Vector3::Angle(weapon->get_forward(), toward) < 15;
}

void RangedAttackBehaviour::fire() {
    // The turn is a serialized field, and a script may shorten the muzzles under it: an index past
    // them (or below) takes its place in the turn rather than failing every shot on an index error.
    if (const int32_t count = muzzles->GetLength(); count > 0) nextMuzzle = RingIndex(nextMuzzle, count);
    ScriptRef<OrvexEngine::Component> muzzle = muzzles->Get(nextMuzzle);
    if (!OrvexEngine::Object::op_Implicit(muzzle)) return;
    // The muzzle object needs a component with a Fire method; with this option the engine reports
    // an error if there is none.
    muzzle->get_gameObject()->SendMessage("Fire"_s, OrvexEngine::SendMessageOptions::RequireReceiver);
    // The muzzle's script ran in between and may have emptied the muzzles.
    nextMuzzle = ScriptRemainder(nextMuzzle + 1, muzzles->GetLength());
    // Set after the shot, so a missing muzzle doesn't use up the firing interval.
    lastFireTime = Time::get_time();
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::RangedAttackBehaviour, SecondaryGame::kSecondaryScriptsImage, "", "RangedAttackBehaviour") {
    c.field(ORVEX_FIELD(Public, motor)).field(ORVEX_FIELD(Public, weapon)).field(ORVEX_FIELD(Public, muzzles))
     .field(ORVEX_FIELD(Public, alertController)).field(ORVEX_FIELD(Public, selfTransform)).field(ORVEX_FIELD(Public, player))
     .field(ORVEX_FIELD(Public, nearDistance)).field(ORVEX_FIELD(Public, farDistance)).field(ORVEX_FIELD(Public, fireRate))
     .field(ORVEX_FIELD(Public, holdingPosition)).field(ORVEX_FIELD(Public, nextSightCheck))
     .field(ORVEX_FIELD(Public, lastSeenTime)).field(ORVEX_FIELD(Public, enableTime)).field(ORVEX_FIELD(Public, firing))
     .field(ORVEX_FIELD(Public, lastFireTime)).field(ORVEX_FIELD(Public, nextMuzzle))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, initialise)).method(ORVEX_METHOD(Public, onEnabled))
     .method(ORVEX_METHOD(Public, onDisabled)).method(ORVEX_METHOD(Public, setFiring), {"on"})
     .method(ORVEX_METHOD(Public, fire)).method(ORVEX_METHOD(Public, attack)).method(ORVEX_METHOD(Public, isAimed))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Private, Update));
}
