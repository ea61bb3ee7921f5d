/*
 * Switches an enemy between a patrol and an attack behaviour by enabling one and disabling the
 * other. Awake caches the transforms and Start begins the patrol, so the references exist before a
 * trigger uses them. A trigger entry by a visible player leads to alert, which acts only while
 * armed. The state is the armed flag and the enabled flags of the two behaviours.
 */
#include "Managed/SecondaryScripts/EnemyAlertController.h"

#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/OrvexEngine/Behaviour.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Physics.h"
#include "Managed/OrvexEngine/RaycastHit.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

using OrvexEngine::Vector3;

// An enemy that nothing arms or disarms can react from the start.
void EnemyAlertController::ctor() { armed = true; }

ScriptRef<OrvexEngine::Transform> EnemyAlertController::FindPlayer() {
    ScriptRef<OrvexEngine::GameObject> found = OrvexEngine::GameObject::FindWithTag("Player"_s);
    return OrvexEngine::Object::op_Implicit(found) ? found->get_transform() : nullptr;
}

Vector3 EnemyAlertController::GroundDirection(Vector3 offset, float& length) {
    // Height is dropped before measuring: offset (3, 7, 4) gives length 5 and direction (0.6, 0,
    // 0.8).
    offset.y = 0;
    length = offset.get_magnitude();
    return length > 0 ? offset * (1 / length) : Vector3::get_zero();
}

void EnemyAlertController::cacheReferences() {
    selfTransform = get_transform();
    // The player is looked up once, so this must run again if another object becomes the player.
    player = FindPlayer();
}

void EnemyAlertController::beginPatrol() {
    // Both flags are set without a test, whatever the scene had them at.
    patrolBehaviour->set_enabled(true);
    attackBehaviour->set_enabled(false);
}

void EnemyAlertController::onTriggerEntered(const ScriptRef<OrvexEngine::Collider>& other) {
    // The cheap identity test comes first, so a ray is cast only for the player. Sight is tested
    // at the moment of entry, not while the player stays inside.
    if (OrvexEngine::Object::op_Equality(other->get_transform(), player) && canSeePlayer()) alert();
}

void EnemyAlertController::arm() { armed = true; }

void EnemyAlertController::disarm() {
    armed = false;
    // Disarming also ends an attack that is already running.
    returnToPatrol();
}

void EnemyAlertController::alert() {
    // An enemy already attacking stops here, so its sound does not start over.
    if (!armed || attackBehaviour->get_enabled()) return;
    attackBehaviour->set_enabled(true);
    patrolBehaviour->set_enabled(false);
    ScriptRef<OrvexEngine::AudioSource> source = get_audio();
    // The sound is optional; the behaviours have been switched by now either way.
    if (OrvexEngine::Object::op_Implicit(source) && OrvexEngine::Object::op_Implicit(alertSound)) {
        source->set_clip(alertSound);
        source->Play();
    }
}

void EnemyAlertController::returnToPatrol() {
    if (patrolBehaviour->get_enabled()) return;
    patrolBehaviour->set_enabled(true);
    attackBehaviour->set_enabled(false);
}

bool EnemyAlertController::canSeePlayer() {
    const Vector3 from = selfTransform->get_position();
    const Vector3 to = player->get_position();
    const Vector3 offset = to - from;
    OrvexEngine::RaycastHit hit{};
    if (!OrvexEngine::Physics::Raycast(from, offset, hit, offset.get_magnitude(), OrvexEngine::Physics::kDefaultRaycastLayers))
        return false;
    // The transforms must be the same one: a nearer obstacle, or a collider on a child object of
    // the player, counts as not seen.
    return OrvexEngine::Object::op_Implicit(hit.get_collider()) &&
           OrvexEngine::Object::op_Equality(hit.get_collider()->get_transform(), player);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::EnemyAlertController, SecondaryGame::kSecondaryScriptsImage, "", "EnemyAlertController") {
    c.field(ORVEX_FIELD(Public, attackBehaviour)).field(ORVEX_FIELD(Public, alertSound))
     .field(ORVEX_FIELD(Public, patrolBehaviour)).field(ORVEX_FIELD(Public, selfTransform)).field(ORVEX_FIELD(Public, player))
     .field(ORVEX_FIELD(Public, armed))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, cacheReferences)).method(ORVEX_METHOD(Public, beginPatrol))
     .method(ORVEX_METHOD(Public, onTriggerEntered), {"other"}).method(ORVEX_METHOD(Public, arm))
     .method(ORVEX_METHOD(Public, disarm)).method(ORVEX_METHOD(Public, alert)).method(ORVEX_METHOD(Public, returnToPatrol))
     .method(ORVEX_METHOD(Public, canSeePlayer)).method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Private, OnTriggerEnter), {"other"});
}
