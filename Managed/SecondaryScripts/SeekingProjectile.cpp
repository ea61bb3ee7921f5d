/*
 * Flies a pooled projectile at the object tagged as the player. OnEnable() sets up the state of
 * one flight; then Update() ends it when its time is up, steers with Seek() and tests for contact
 * with Strike(). Seek() both turns and moves the projectile, so Strike() looks around the position
 * just reached. A hit returns the instance to the pool and spawns the impact at its place.
 */
#include "Managed/SecondaryScripts/SeekingProjectile.h"

#include <cmath>

#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Physics.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/Damageable.h"
#include "Managed/SecondaryScripts/InstancePoolManager.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

using OrvexEngine::Time;
using OrvexEngine::Vector3;

void SeekingProjectile::ctor() {
    speed = 15;
    lifetime = 1.5f;
    damage = 5;
    pushForce = 5;
    hitRadius = 1;
    homingRate = 1.3f;
}

// Instances are reused, so the heading, target and start time of the last flight have to be
// replaced here rather than in ctor().
void SeekingProjectile::OnEnable() {
    cachedTransform = get_transform();
    direction = cachedTransform->get_forward();
    target = OrvexEngine::GameObject::FindWithTag("Player"_s);
    spawnTime = Time::get_time();
    // Between -1 and 1 depending on the moment of launch, so shots fired at different times swerve
    // by different amounts and to different sides.
    sideBias = std::sin(Time::get_time() * 5);
}

void SeekingProjectile::Update() {
    if (Time::get_time() > spawnTime + lifetime) InstancePoolManager::Despawn(get_gameObject());
    // The target may be missing or destroyed during the flight.
    if (OrvexEngine::Object::op_Implicit(target)) Seek();
    if (!Strike()) return;
    InstancePoolManager::Despawn(get_gameObject());
    InstancePoolManager::Spawn(impactPrefab, cachedTransform->get_position(), cachedTransform->get_rotation());
}

void SeekingProjectile::Seek() {
    const Vector3 right = cachedTransform->get_right();
    // The aim point sways along the projectile's own right axis by up to half of targetWobble
    // either way, there and back in 2 seconds.
    const Vector3 aim = target->get_transform()->get_position() + right * (OrvexEngine::Mathf::PingPong(Time::get_time(), 1) - 0.5f) * targetWobble;
    Vector3 toTarget = aim - cachedTransform->get_position();
    const float distance = toTarget.get_magnitude();
    // At the aim point itself there is no way to turn: it flies on, where the division gave no number.
    toTarget = distance > 0 ? toTarget * (1 / distance) : direction;
    // The swerve lasts for the first fifth of the lifetime, 0.3 s of 1.5, and stops within 3 units
    // so that it does not spoil a close shot.
    if (Time::get_time() - spawnTime < lifetime * 0.2f && distance > 3) toTarget = toTarget + right * 0.5f * sideBias;
    // Turns by a fraction of the remaining angle: a 0.02 s frame at rate 1.3 covers 2.6 percent,
    // so a fast target can outrun the turn.
    direction = Vector3::Slerp(direction, toTarget, Time::get_deltaTime() * homingRate);
    // Rotation follows direction because Strike() takes its forward vector, and the next Seek()
    // its right vector, from the transform.
    cachedTransform->set_rotation(OrvexEngine::Quaternion::LookRotation(direction));
    cachedTransform->set_position(cachedTransform->get_position() + direction * speed * Time::get_deltaTime());
}

// Damages and pushes every solid collider in the sphere; true when one was touched.
bool SeekingProjectile::Strike() {
    // The mask names the layers to ignore, so it is inverted to give the layers to search.
    const auto touched = OrvexEngine::Physics::OverlapSphere(cachedTransform->get_position(), hitRadius, ~ignoredLayers.get_value());
    const Vector3 forward = cachedTransform->get_forward();
    bool collided = false;
    // A null result counts as touching nothing.
    for (int32_t i = 0; touched && i < touched->GetLength(); ++i) {
        ScriptRef<OrvexEngine::Collider> collider = touched->Get(i);
        // Triggers are neither damaged nor counted as contact, so the projectile passes through
        // them.
        if (collider->get_isTrigger()) continue;
        // Works per collider: an object with two solid colliders in the sphere is damaged twice.
        // The direction passed points back along the flight.
        if (ScriptRef<Damageable> damageable = collider->GetComponent<Damageable>(); OrvexEngine::Object::op_Implicit(damageable))
            damageable->applyDamage(damage, -forward);
        // The push is horizontal: a forward of (0.6, -0.8, 0) with pushForce 5 gives (3, 0, 0), so
        // a shot from above does not press the body down.
        if (ScriptRef<OrvexEngine::Rigidbody> body = collider->get_attachedRigidbody(); OrvexEngine::Object::op_Implicit(body))
            body->AddForce(Vector3{forward.x, 0, forward.z} * pushForce, OrvexEngine::ForceMode::Impulse);
        // Set for anything solid, even with nothing to damage or push, so plain walls stop the
        // projectile too.
        collided = true;
    }
    return collided;
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::SeekingProjectile, SecondaryGame::kSecondaryScriptsImage, "", "SeekingProjectile") {
    c.field(ORVEX_FIELD(Public, impactPrefab)).field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, cachedTransform))
     .field(ORVEX_FIELD(Public, speed)).field(ORVEX_FIELD(Public, lifetime)).field(ORVEX_FIELD(Public, damage))
     .field(ORVEX_FIELD(Public, pushForce)).field(ORVEX_FIELD(Public, hitRadius)).field(ORVEX_FIELD(Public, homingRate))
     .field(ORVEX_FIELD(Public, ignoredLayers)).field(ORVEX_FIELD(Public, targetWobble)).field(ORVEX_FIELD(Public, direction))
     .field(ORVEX_FIELD(Public, spawnTime)).field(ORVEX_FIELD(Public, sideBias))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, OnEnable)).method(ORVEX_METHOD(Public, Update));
}
