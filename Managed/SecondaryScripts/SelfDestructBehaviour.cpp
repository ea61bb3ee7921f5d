/*
 * Runs an enemy that walks up to the player, charges and blows up. initialise() finds the player,
 * the alert controller and the blink listeners, onEnabled() restarts the timers, and
 * chargeAndBlink() does the work of one frame. There the distance and the last sighting raise or
 * lower charge, which sets the pace of Blink() and calls explode() when full. The body that moves
 * and is measured from belongs to motor; the controller and the listeners sit on the parent
 * object.
 */
#include "Managed/SecondaryScripts/SelfDestructBehaviour.h"

#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/OrvexEngine/Behaviour.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/Damageable.h"
#include "Managed/SecondaryScripts/EnemyAlertController.h"
#include "Managed/SecondaryScripts/InstancePoolManager.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Managed/SecondaryScripts/SteeringMotor.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/SecondaryScripts/LateBinding.h"

namespace SecondaryGame {

using OrvexEngine::Time;
using OrvexEngine::Vector3;

// The distances depend on each other: nearDistance below farDistance keeps the stop and go from
// flickering, and chargeDistance inside blastRadius means charging starts where the blast can
// reach.
void SelfDestructBehaviour::ctor() {
    nearDistance = 2;
    farDistance = 3;
    chargeDistance = 4;
    blastRadius = 5;
    chargeTime = 2;
    commitLevel = 0.6f;
    maxDamage = 30;
}

void SelfDestructBehaviour::initialise() {
    selfTransform = motor->get_transform();
    player = EnemyAlertController::FindPlayer();
    ScriptRef<OrvexEngine::Transform> parent = get_transform()->get_parent();
    alertController = parent->GetComponent<EnemyAlertController>();
    // A list that already has entries is kept; otherwise it is collected from the parent's
    // behaviours.
    if (blinkListeners && blinkListeners->GetLength() > 0) return;
    const auto behaviours = parent->GetComponents<OrvexEngine::MonoBehaviour>();
    // The array has a fixed length, so the first pass counts and the second fills. Both must use
    // the same test, or the indexes would not match the length: 2 of 5 behaviours with a
    // parameterless onBlink give an array of 2.
    int32_t count = 0;
    for (int32_t i = 0; i < behaviours->GetLength(); ++i)
        if (behaviours->Get(i)->GetClass()->FindMethodInHierarchy("onBlink", 0)) ++count;
    blinkListeners = ScriptArrayOf<ScriptRef<ScriptObject>>::Create(count);
    for (int32_t i = 0, at = 0; i < behaviours->GetLength(); ++i)
        if (behaviours->Get(i)->GetClass()->FindMethodInHierarchy("onBlink", 0))
            blinkListeners->Set(at++, ScriptRef<ScriptObject>::FromObject(behaviours->Get(i).Object()));
}

void SelfDestructBehaviour::onEnabled() {
    const float now = Time::get_time();
    holdingPosition = false;
    // Enabling counts as a sighting, which gives the enemy a grace period before it may return to
    // patrol, and the first sight check is due at once.
    nextSightCheck = lastSeenTime = enableTime = now;
    if (companionBehaviour) companionBehaviour->set_enabled(true);
    if (OrvexEngine::Object::op_Implicit(blinkLight)) blinkLight->get_renderer()->set_enabled(false);
}

// Puts the indicator back to white and the light off, in case the object is disabled in the middle
// of a flash.
void SelfDestructBehaviour::onDisabled() {
    SetIndicatorColour(false, true);
    if (OrvexEngine::Object::op_Implicit(blinkLight)) blinkLight->get_renderer()->set_enabled(false);
}

// Red while a flash lasts, white otherwise. Only the disabling reports a missing indicator or
// material; the flashes pass them by.
void SelfDestructBehaviour::SetIndicatorColour(bool lit, bool report) {
    // Serves as both flag and message: while it stays null, material is known to be live. The
    // material is asked for only after the indicator has passed its own test.
    ScriptRef<ScriptString> missing;
    ScriptRef<OrvexEngine::Material> material;
    if (!OrvexEngine::Object::op_Implicit(indicator)) missing = "The self-destruct charge has no indicator renderer"_s;
    else if (material = indicator->get_material(); !OrvexEngine::Object::op_Implicit(material))
        missing = "The self-destruct charge's indicator has no material"_s;
    if (!missing) material->set_color(lit ? OrvexEngine::Color::get_red() : OrvexEngine::Color::get_white());
    else if (report) OrvexEngine::Debug::LogError(missing, ScriptRef<OrvexEngine::Object>(this));
}

void SelfDestructBehaviour::chargeAndBlink() {
    const float now = Time::get_time();
    // For the first 0.7 seconds after enabling it stands still and neither charges nor blinks.
    if (now < enableTime + 0.7f) {
        motor->moveDirection = Vector3::get_zero();
        return;
    }
    if (!OrvexEngine::Object::op_Implicit(player)) {
        // A player destroyed during the charge leaves nothing to close in on or blow up beside.
        motor->moveDirection = Vector3::get_zero();
        return;
    }
    float distance = 0;
    // Also fills in distance, which the decisions below use.
    const Vector3 direction = EnemyAlertController::GroundDirection(player->get_position() - selfTransform->get_position(), distance);
    // Stops below nearDistance and sets off again above farDistance. With 2 and 3, at 2.5 it goes
    // on with whatever it was doing.
    if (holdingPosition && distance > farDistance) holdingPosition = false;
    if (!holdingPosition && distance < nearDistance) holdingPosition = true;
    motor->moveDirection = holdingPosition ? Vector3::get_zero() : direction;
    // A paused frame changes no charge: its zero step over a charge time of 0 would be no number.
    const float frameTime = Time::get_deltaTime();
    // A full charge takes chargeTime seconds: a 0.02 s frame over 2 s adds 0.01.
    const float step = frameTime > 0 ? frameTime / chargeTime : 0.0f;
    // Charges while the player is close and was seen within the last second, and drains at the
    // same rate otherwise. Above commitLevel there is no way back: with 0.6 and 2 s, that point
    // comes after about 1.2 s of steady charging, and the remaining 0.8 s run down wherever the
    // player goes.
    if ((distance < chargeDistance && now < lastSeenTime + 1) || charge > commitLevel) charge += step;
    else charge -= step;
    // Clamping also makes the exact comparison below valid, as any overshoot becomes exactly 1.
    charge = OrvexEngine::Mathf::Clamp01(charge);
    // The body is gone with the blast; blinking it would leave it lit red in the pool.
    if (charge == 1) {
        explode();
        return;
    }
    // Sight is tested about once a second, not every frame, so lastSeenTime moves in steps of that
    // size.
    if (now > nextSightCheck) {
        nextSightCheck = now + 1;
        const bool seen = alertController->canSeePlayer();
        // If last seen at 10 s, the check just after 11 s keeps up the chase and the one just
        // after 12 s gives it up.
        if (!seen && now > lastSeenTime + 2) alertController->returnToPatrol();
        if (seen) lastSeenTime = now;
    }
    // The rate climbs from 2 to 15 blinks a second with the charge, so the gap shrinks from 0.5 s
    // at 0 to about 0.12 s at one half and 0.07 s near full.
    if (now > lastBlinkTime + 1 / OrvexEngine::Mathf::Lerp(2, 15, charge)) Blink();
    // A flash lasts 0.04 s, shorter than the smallest gap, so flashes stay apart. Blink() has just
    // moved lastBlinkTime, so a new flash is not cleared in its own frame.
    if (now > lastBlinkTime + 0.04f) SetIndicatorColour(false, false);
}

void SelfDestructBehaviour::Blink() {
    lastBlinkTime = Time::get_time();
    SetIndicatorColour(true, false);
    if (OrvexEngine::Object::op_Implicit(beepSource) && beepSource->get_enabled()) beepSource->Play();
    // Called by name, because the listeners can be of any class that has the method.
    for (int32_t i = 0; blinkListeners && i < blinkListeners->GetLength(); ++i)
        SecondaryScripts::LateBinding::Invoke(blinkListeners->Get(i), "onBlink"_s, {});
    if (OrvexEngine::Object::op_Implicit(blinkLight)) {
        ScriptRef<OrvexEngine::Renderer> light = blinkLight->get_renderer();
        // Toggled rather than flashed: the light stays on from one blink to the next, then off for
        // as long.
        light->set_enabled(!light->get_enabled());
    }
}

// Needs a live player, which chargeAndBlink() has checked before it calls; any other caller has to
// do the same.
void SelfDestructBehaviour::explode() {
    const Vector3 at = selfTransform->get_position();
    const Vector3 target = player->get_position();
    // Falls off in a straight line with distance: at 2 units with blastRadius 5 the factor is 0.6,
    // so a maxDamage of 30 becomes 18.
    const float factor = 1 - (target - at).get_magnitude() / blastRadius;
    ScriptRef<Damageable> damageable = player->GetComponent<Damageable>();
    if (OrvexEngine::Object::op_Implicit(damageable)) damageable->applyDamage(maxDamage * factor, at - target);
    ScriptRef<OrvexEngine::Rigidbody> body = player->get_rigidbody();
    // The push is separate from the damage, and a player without a rigidbody just does not get it.
    if (OrvexEngine::Object::op_Implicit(body)) body->AddExplosionForce(10, at, blastRadius, 0, OrvexEngine::ForceMode::Impulse);
    InstancePoolManager::Spawn(explosionPrefab, get_transform()->get_position(), OrvexEngine::Quaternion::get_identity());
    // Returns the whole body to the pool, not just this component, and comes last because the
    // lines above still read its transforms.
    InstancePoolManager::Despawn(motor->get_gameObject());
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::SelfDestructBehaviour, SecondaryGame::kSecondaryScriptsImage, "", "SelfDestructBehaviour") {
    c.field(ORVEX_FIELD(Public, motor)).field(ORVEX_FIELD(Public, indicator)).field(ORVEX_FIELD(Public, beepSource))
     .field(ORVEX_FIELD(Public, blinkListeners)).field(ORVEX_FIELD(Public, blinkLight)).field(ORVEX_FIELD(Public, explosionPrefab))
     .field(ORVEX_FIELD(Public, companionBehaviour)).field(ORVEX_FIELD(Public, alertController))
     .field(ORVEX_FIELD(Public, selfTransform)).field(ORVEX_FIELD(Public, player)).field(ORVEX_FIELD(Public, nearDistance))
     .field(ORVEX_FIELD(Public, farDistance)).field(ORVEX_FIELD(Public, chargeDistance)).field(ORVEX_FIELD(Public, blastRadius))
     .field(ORVEX_FIELD(Public, chargeTime)).field(ORVEX_FIELD(Public, commitLevel)).field(ORVEX_FIELD(Public, maxDamage))
     .field(ORVEX_FIELD(Public, holdingPosition)).field(ORVEX_FIELD(Public, nextSightCheck)).field(ORVEX_FIELD(Public, lastSeenTime))
     .field(ORVEX_FIELD(Public, charge)).field(ORVEX_FIELD(Public, lastBlinkTime)).field(ORVEX_FIELD(Public, enableTime))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, initialise)).method(ORVEX_METHOD(Public, onEnabled))
     .method(ORVEX_METHOD(Public, onDisabled)).method(ORVEX_METHOD(Public, chargeAndBlink)).method(ORVEX_METHOD(Public, explode))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Private, Update));
}
