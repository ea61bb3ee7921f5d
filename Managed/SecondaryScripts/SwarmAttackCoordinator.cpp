/*
 * Steers a group of motors around the player and lets one member at a time fire a laser. Start
 * builds one entry per usable motor, the trigger callbacks keep playerInside up to date, and each
 * Update drops destroyed members, then runs either attack or returnHome. Both work by writing
 * moveDirection and faceDirection on the motors. attackerIndex names the entry whose turn it is
 * and has to stay below the entry count; attack advances it after each shot, while fireLaser shows
 * the beam over the following frames.
 */
#include "Managed/SecondaryScripts/SwarmAttackCoordinator.h"

#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/OrvexEngine/Behaviour.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/LineRenderer.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/ParticleEmitter.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/SecondaryScripts/Damageable.h"
#include "Managed/SecondaryScripts/LaserFlicker.h"
#include "Managed/SecondaryScripts/RingIndex.h"
#include "Managed/SecondaryScripts/EnemyAlertController.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Managed/SecondaryScripts/SteeringMotor.h"
#include "Managed/SecondaryScripts/SwarmMember.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/SecondaryScripts/LateBinding.h"

namespace SecondaryGame {

using OrvexEngine::Mathf;
using OrvexEngine::Object;
using OrvexEngine::Time;
using OrvexEngine::Vector3;

// With these defaults a member charges from empty to full in 6 seconds. speedFactor scales the
// flight home, the circling and the backing off, but not the attacker's final approach.
void SwarmAttackCoordinator::ctor() {
    attackDistance = 2.3f;
    approachMargin = 1;
    orbitRadius = 5.5f;
    chargeTime = 6;
    chargeVisualStart = 0.8f;
    speedFactor = 0.2f;
    damage = 5;
    cooldown = 1;
}

void SwarmAttackCoordinator::initialise() {
    player = EnemyAlertController::FindPlayer();
    entries = New<System::List<ScriptRef<SwarmMember>>>();
    for (int32_t i = 0; i < members->GetLength(); ++i) {
        ScriptRef<SteeringMotor> motor = members->Get(i);
        if (!Object::op_Implicit(motor)) {
            // A member left unset has nothing to fill its entry from: it is reported and left out.
            OrvexEngine::Debug::Log(SecondaryScripts::LateBinding::Concat("The swarm has no member at index "_s, i),
                                    ScriptRef<Object>(get_transform()));
            continue;
        }
        ScriptRef<SwarmMember> entry = New<SwarmMember>();
        entry->motor = motor;
        // The parts are looked up once here and kept, since attack uses them every frame. Glow,
        // particles, beam and audio are optional, and later code tests each before use.
        entry->transform = motor->get_transform();
        entry->audio = motor->get_audio();
        ScriptRef<OrvexEngine::Transform> glow = entry->transform->Find("Glow"_s);
        if (Object::op_Implicit(glow)) entry->glowMaterial = glow->get_renderer()->get_material();
        // The pose at start is the one returnHome flies back to and finally restores.
        entry->homePosition = entry->transform->get_position();
        entry->homeRotation = entry->transform->get_rotation();
        entry->chargeParticles = motor->GetComponentInChildren<OrvexEngine::ParticleEmitter>();
        if (Object::op_Implicit(entry->chargeParticles))
            entry->beam = entry->chargeParticles->GetComponent<OrvexEngine::LineRenderer>();
        entries->Add(entry);
    }
    // Leaving here also keeps the modulo below from dividing by zero.
    if (entries->get_Count() == 0) return;
    // A turn the scene set past the entries (a member left out shifts them) is taken modulo their
    // count, as a removal does, so the attack never indexes past the list.
    attackerIndex = RingIndex(attackerIndex, entries->get_Count());
    // The first attacker starts half charged, so with a chargeTime of 6 it is ready after 3
    // seconds of attack instead of 6.
    entries->get_Item(attackerIndex)->charge = 0.5f;
}

void SwarmAttackCoordinator::onPlayerEntered(const ScriptRef<OrvexEngine::Collider>& other) {
    // Only a collider on the player's own transform counts; one on a child object has another
    // transform and is ignored.
    if (!Object::op_Equality(other->get_transform(), player)) return;
    playerInside = true;
    // returnHome switches each motor off on arrival, so they have to be switched on again before
    // attack can steer them.
    for (int32_t i = 0; i < entries->get_Count(); ++i) entries->get_Item(i)->motor->set_enabled(true);
}

void SwarmAttackCoordinator::onPlayerLeft(const ScriptRef<OrvexEngine::Collider>& other) {
    // Leaving only clears the flag. The motors stay on, because the next tick needs them to fly
    // the members home.
    if (Object::op_Equality(other->get_transform(), player)) playerInside = false;
}

void SwarmAttackCoordinator::tick() {
    // Walking backwards keeps RemoveAt from shifting entries that are still to be checked.
    for (int32_t i = entries->get_Count() - 1; i >= 0; --i) {
        if (Object::op_Implicit(entries->get_Item(i)->transform)) continue;
        entries->RemoveAt(i);
        // The modulo only keeps the index in range: with four entries and the turn at 3, a removal
        // leaves three and the turn goes to 0. Removing an entry before the attacker hands the
        // turn to the member that moves into its place.
        if (entries->get_Count() > 0) attackerIndex %= entries->get_Count();
    }
    if (entries->get_Count() == 0) return;
    // A player destroyed inside the territory has left it.
    if (playerInside && Object::op_Implicit(player)) attack();
    else returnHome();
}

// Switched off mid-shot, the laser's coroutine stops with its beam up at its last points: every
// member's beam goes down with the coordinator.
void SwarmAttackCoordinator::OnDisable() {
    // The list is null when the component is switched off before Start has run.
    if (!entries) return;
    for (int32_t i = 0; i < entries->get_Count(); ++i) {
        ScriptRef<OrvexEngine::LineRenderer> beam = entries->get_Item(i)->beam;
        if (Object::op_Implicit(beam)) beam->set_enabled(false);
    }
}

void SwarmAttackCoordinator::returnHome() {
    for (int32_t i = 0; i < entries->get_Count(); ++i) {
        ScriptRef<SwarmMember> member = entries->get_Item(i);
        // A motor that is off marks a member already at home, so it is not handled again.
        if (!member->motor->get_enabled()) continue;
        Vector3 toward = member->homePosition - member->transform->get_position();
        // Beyond one unit the direction has length 1; closer in, the raw offset is kept, so the
        // commanded move shrinks as the member nears home.
        if (toward.get_sqrMagnitude() > 1) toward.Normalize();
        member->motor->moveDirection = toward * speedFactor;
        member->motor->faceDirection = member->homeRotation * Vector3::get_forward();
        // The limit is on the squared length, so a member counts as home within 0.1 units.
        if (toward.get_sqrMagnitude() >= 0.01f) continue;
        member->transform->set_position(member->homePosition);
        member->transform->set_rotation(member->homeRotation);
        member->motor->set_enabled(false);
        ScriptRef<OrvexEngine::Rigidbody> body = member->motor->get_rigidbody();
        if (!Object::op_Implicit(body)) continue;
        // With the motor off nothing steers the body, so its remaining speed and spin are cleared
        // to keep it from drifting out of the restored pose.
        body->set_velocity(Vector3::get_zero());
        body->set_angularVelocity(Vector3::get_zero());
    }
}

void SwarmAttackCoordinator::attack() {
    const float now = Time::get_time();
    const Vector3 target = player->get_position();
    // The line from attacker to player, flattened to the ground plane, is the frame the other
    // members circle in. It is worked out once before the loop, so a turn passed on midway does
    // not change it for the members that follow. tick makes sure there is a live player and at
    // least one entry.
    Vector3 across = target - entries->get_Item(attackerIndex)->transform->get_position();
    across.y = 0;
    const Vector3 ahead = across.get_normalized();
    const Vector3 perpendicular{ahead.z, 0, -ahead.x};
    for (int32_t i = 0; i < entries->get_Count(); ++i) {
        ScriptRef<SwarmMember> member = entries->get_Item(i);
        ScriptRef<SteeringMotor> motor = member->motor;
        const Vector3 position = member->transform->get_position();
        const Vector3 offset = target - position;
        const float distance = offset.get_magnitude();
        const Vector3 toPlayer = offset.get_normalized();
        if (i == attackerIndex) {
            motor->faceDirection = toPlayer;
            // A dot product above 0.8 means the player lies within about 37 degrees of the
            // member's forward direction.
            const bool facing = Vector3::Dot(member->transform->get_forward(), toPlayer) > 0.8f;
            if (facing && member->charge >= 1 && now >= nextAttackTime) {
                motor->moveDirection = toPlayer;
                // With the defaults the command drops to a hundredth inside 3.3 units, while the
                // shot itself needs less than 2.3.
                if (distance < attackDistance + approachMargin) motor->moveDirection = motor->moveDirection * 0.01f;
                if (distance < attackDistance) {
                    Generator routine = fireLaser(member);
                    StartCoroutine(ScriptRef<System::Collections::IEnumerator>::FromObject(routine.TakeObject().Object()));
                    ScriptRef<Damageable> damageable = player->GetComponent<Damageable>();
                    // Damage lands at once and does not wait for the beam. The direction passed
                    // points from the player back to the attacker.
                    if (Object::op_Implicit(damageable)) damageable->applyDamage(damage, -toPlayer);
                    member->charge = 0;
                    // The turn moves on inside the loop, so the next entry is already treated as
                    // the attacker in this same pass. The nextAttackTime set below holds its shot
                    // back: a cooldown of 1 gives a wait of 1 to 1.2 seconds.
                    attackerIndex = (attackerIndex + 1) % entries->get_Count();
                    nextAttackTime = now + cooldown * OrvexEngine::Random::Range(1.0f, 1.2f);
                }
            } else {
                // An attacker that is not ready backs away inside the orbit radius and otherwise
                // holds still.
                motor->moveDirection = distance < orbitRadius ? toPlayer * -speedFactor : Vector3::get_zero();
            }
        } else {
            // The sign keeps each member on the side of the attack line where it already is.
            const float side = -Mathf::Sign(Vector3::Dot(perpendicular, toPlayer));
            // The member's depth along the attack line is kept and its sideways distance set to
            // the orbit radius. With the player at the origin, ahead (0, 0, 1) and a member at
            // (-3, 0, -4), side is -1 and the point is (-5.5, 0, -4).
            const Vector3 orbitPoint = target + Vector3::Project(position - target, ahead) + perpendicular * (side * orbitRadius);
            const Vector3 farPoint = target + ahead * orbitRadius;
            const float reach = distance / orbitRadius;
            // The goal shifts towards the point beyond the player as distance grows: the weight is
            // 0.6 at the orbit radius and reaches 1 at about 1.3 times it.
            Vector3 goal = Vector3::Lerp(orbitPoint, farPoint, 0.6f * reach * reach);
            // The exact comparison works because Charge caps the value at 1; fully charged members
            // wait 2 units higher.
            if (member->charge == 1) goal.y += 2;
            motor->moveDirection = (goal - position).get_normalized() * speedFactor;
            // The entry just before the attacker in turn order watches the player, the others look
            // where they fly. With four entries and the turn at 2, that is entry 1.
            motor->faceDirection = (i + 1) % entries->get_Count() == attackerIndex ? toPlayer : motor->moveDirection;
        }
        Charge(*member);
    }
}

// The charge rises in every member; its glow, particles, sound and jitter show it from the visual start on.
void SwarmAttackCoordinator::Charge(SwarmMember& member) {
    member.charge = Mathf::Min(member.charge + Time::get_deltaTime() / chargeTime, 1.0f);
    // Nothing shows below the visual start: with 0.8, a charge of 0.8 gives 0, 0.9 gives 0.5 and 1
    // gives 1.
    const float shown = Mathf::InverseLerp(chargeVisualStart, 1, member.charge);
    if (Object::op_Implicit(member.chargeParticles)) {
        member.chargeParticles->set_minSize(shown * 0.3f);
        member.chargeParticles->set_maxSize(shown * 0.45f);
    }
    // The flag lets the sound start once per charge, here above 0.9; fireLaser clears it for the
    // next one.
    if (!member.chargeSoundPlayed && shown > 0.5f && Object::op_Implicit(member.audio)) {
        member.audio->set_clip(chargeSound);
        member.audio->Play();
        member.chargeSoundPlayed = true;
    }
    if (Object::op_Implicit(member.glowMaterial))
        member.glowMaterial->set_mainTextureOffset(OrvexEngine::Vector2{0, (1 - shown) * -1.9f});
    ScriptRef<OrvexEngine::Rigidbody> body = member.motor->get_rigidbody();
    // The random kick is added every frame on top of the current spin and grows with the visible
    // charge, up to 4 per frame.
    if (Object::op_Implicit(body))
        body->set_angularVelocity(body->get_angularVelocity() + OrvexEngine::Random::get_onUnitSphere() * (4 * shown));
}

// The entry is taken by value so that the coroutine holds its own reference across its yields,
// even after tick has removed the entry from the list.
Generator SwarmAttackCoordinator::fireLaser(ScriptRef<SwarmMember> member) {
    if (Object::op_Implicit(member->audio)) {
        member->audio->set_clip(shotSound);
        member->audio->Play();
    }
    member->chargeSoundPlayed = false;
    ScriptRef<OrvexEngine::LineRenderer> beam = member->beam;
    if (!Object::op_Implicit(beam)) co_return;
    beam->set_enabled(true);
    const float endTime = Time::get_time() + 0.2f;
    // A member shot down meanwhile takes its beam with it, and the laser ends there.
    while (Time::get_time() < endTime && Object::op_Implicit(player) && Object::op_Implicit(beam)) {
        // The end point is read again each frame, so the beam follows the player during its 0.2
        // seconds.
        ShowLaserFrame(beam, player->get_position());
        co_yield nullptr;
    }
    if (Object::op_Implicit(beam)) beam->set_enabled(false);
}

}  // namespace SecondaryGame

// Charge is left out of the list, as attack calls it directly.
ORVEX_REGISTER(SecondaryGame::SwarmAttackCoordinator, SecondaryGame::kSecondaryScriptsImage, "", "SwarmAttackCoordinator") {
    c.field(ORVEX_FIELD(Public, members)).field(ORVEX_FIELD(Public, shotSound)).field(ORVEX_FIELD(Public, chargeSound))
     .field(ORVEX_FIELD(Public, entries)).field(ORVEX_FIELD(Public, player)).field(ORVEX_FIELD(Public, attackDistance))
     .field(ORVEX_FIELD(Public, approachMargin)).field(ORVEX_FIELD(Public, orbitRadius)).field(ORVEX_FIELD(Public, chargeTime))
     .field(ORVEX_FIELD(Public, chargeVisualStart)).field(ORVEX_FIELD(Public, speedFactor)).field(ORVEX_FIELD(Public, damage))
     .field(ORVEX_FIELD(Public, cooldown)).field(ORVEX_FIELD(Public, playerInside)).field(ORVEX_FIELD(Public, attackerIndex))
     .field(ORVEX_FIELD(Public, nextAttackTime))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, initialise))
     .method(ORVEX_METHOD(Public, onPlayerEntered), {"other"}).method(ORVEX_METHOD(Public, onPlayerLeft), {"other"})
     .method(ORVEX_METHOD(Public, tick)).method(ORVEX_METHOD(Public, returnHome)).method(ORVEX_METHOD(Public, attack))
     .method(ORVEX_METHOD(Public, fireLaser), {"member"})
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnTriggerEnter), {"other"})
     .method(ORVEX_METHOD(Private, OnTriggerExit), {"other"}).method(ORVEX_METHOD(Private, Update))
     .method(ORVEX_METHOD(Private, OnDisable));
}
