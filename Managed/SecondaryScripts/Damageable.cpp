/*
 * Tracks an object's health and uses the behaviour's enabled state as the switch for healing.
 * Awake turns the behaviour off and prepares the hit effect and the scorch mark. applyDamage
 * lowers the health and, given a regeneration rate, enables the behaviour, whose OnEnable starts
 * the regenerate coroutine; that coroutine disables it again at full health. A hit that brings the
 * health to zero ends in Die, which also stops the coroutine. Nothing in this class clears the
 * dead flag, so whoever revives the object has to do that.
 */
#include "Managed/SecondaryScripts/Damageable.h"

#include <cmath>

#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/ParticleEmitter.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/SecondaryScripts/ActionList.h"
#include "Managed/SecondaryScripts/InstancePoolManager.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace SecondaryGame {

using OrvexEngine::Vector3;

namespace { namespace ORVEX_FILE_ID {
// Has to match the registered method name regenerate, since the coroutine is both started and
// stopped through this string.
constexpr const char* kRegenerate = "regenerate";
}}  // namespace ::ORVEX_FILE_ID

void Damageable::ctor() {
    maxHealth = 100;
    health = 100;
    damageEffectAtCentre = true;
}

void Damageable::Awake() {
    ORVEX_FRAME();
    // Off until a hit enables it, as being enabled means regenerating.
    set_enabled(false);
    if (damageEffectPrefab) {
        if (!OrvexEngine::Object::op_Implicit(damageEffectAnchor)) damageEffectAnchor = get_transform();
        ScriptRef<OrvexEngine::GameObject> effect =
            InstancePoolManager::Spawn(damageEffectPrefab, Vector3::get_zero(), OrvexEngine::Quaternion::get_identity());
        // The parent comes first, because the local position set next is relative to it. The zero
        // position given to Spawn is only a placeholder.
        effect->get_transform()->set_parent(damageEffectAnchor);
        effect->get_transform()->set_localPosition(Vector3::get_zero());
        damageEmitter = effect->get_particleEmitter();
        const Vector3 extents = get_collider()->get_bounds().get_extents();
        // Extents are half sizes, so the root is half the diagonal of the footprint, and the
        // radius is half of that: extents of 3 and 4 give 5 and then 2.5.
        effectRadius = 0.5f * std::sqrt(extents.x * extents.x + extents.z * extents.z);
        effectHeight = extents.y;
    }
    if (scorchPrefab) {
        scorchMark = as_cast<OrvexEngine::GameObject>(
            OrvexEngine::Object::Instantiate(scorchPrefab, Vector3::get_zero(), OrvexEngine::Quaternion::get_identity()));
        // Made once and kept hidden; Die shows and places it.
        scorchMark->SetActive(false);
    }
}

void Damageable::startRegeneration() {
    // Started by name so that a death can stop it alone.
    StartCoroutine(ScriptString::FromUtf8(ORVEX_FILE_ID::kRegenerate));
}

Generator Damageable::regenerate() {
    if (regenerationRate <= 0) co_return;
    while (get_enabled()) {
        // Hits during a running regeneration only move lastDamageTime, and this test then holds
        // the gains back. After a hit at 10 s the tests at about 10, 11 and 12 s fail, and the
        // first gain follows shortly after 13 s.
        if (OrvexEngine::Time::get_time() > lastDamageTime + 3) {
            health += regenerationRate;
            co_yield nullptr;
            // Tested a frame after the gain, so a hit in between counts: 95 plus 10 is 105, a hit
            // of 20 leaves 85, and the loop goes on.
            if (health >= maxHealth) {
                health = maxHealth;
                set_enabled(false);
                // A hit that enables the behaviour again starts a regeneration of its own.
                co_return;
            }
        }
        ScriptRef<OrvexEngine::WaitForSeconds> second = New<OrvexEngine::WaitForSeconds>(1.0f);
        co_yield second;
    }
}

void Damageable::applyDamage(float amount, Vector3 fromDirection) {
    ORVEX_FRAME();
    // An amount of no number is refused with the others that are not positive.
    if (invulnerable || dead || !(amount > 0)) return;
    health -= amount;
    if (damageActions) damageActions->run(this);
    // Set before the behaviour is enabled, since enabling starts regenerate, which compares
    // against this time; an old value would let it heal at once.
    lastDamageTime = OrvexEngine::Time::get_time();
    if (regenerationRate > 0) set_enabled(true);
    if (OrvexEngine::Object::op_Implicit(damageEmitter)) {
        ScriptRef<OrvexEngine::Transform> effect = damageEmitter->get_transform();
        effect->set_rotation(OrvexEngine::Quaternion::LookRotation(fromDirection, Vector3::get_up()));
        if (!damageEffectAtCentre) {
            // Only the horizontal part pushes the effect outwards, scaled by its own length. With
            // a radius of 2.5, a height of 1 and a direction of (1, 0, 0), the effect sits at
            // (2.5, 1, 0) from the object's position.
            const Vector3 flat{fromDirection.x, 0, fromDirection.z};
            effect->set_position(get_transform()->get_position() + Vector3::get_up() * effectHeight + effectRadius * flat);
        }
        damageEmitter->Emit();
    }
    // Comes last, so the killing hit still runs the damage actions and shows its effect.
    if (health <= 0) Die();
}

void Damageable::Die() {
    health = 0;
    // Set before the death actions run, so that damage they deal back to this object is refused by
    // applyDamage and cannot cause a second death.
    dead = true;
    if (deathActions) deathActions->run(this);
    set_enabled(false);
    // A regeneration waiting out its second would wake beside the one a hit after a quick respawn
    // starts. The death actions' messages run on as they are.
    StopCoroutine(ScriptString::FromUtf8(ORVEX_FILE_ID::kRegenerate));
    if (!OrvexEngine::Object::op_Implicit(scorchMark)) return;
    scorchMark->SetActive(true);
    ScriptRef<OrvexEngine::Transform> mark = scorchMark->get_transform();
    // A target far below makes the closest point on the bounds land on their underside; the mark
    // is then raised by 0.1 from there.
    const Vector3 below = get_transform()->get_position() - Vector3::get_up() * 100.0f;
    mark->set_position(get_collider()->ClosestPointOnBounds(below) + Vector3::get_up() * 0.1f);
    Vector3 angles = mark->get_eulerAngles();
    // Only the turn about the vertical is random; the mark's other two angles are kept.
    angles.y = OrvexEngine::Random::Range(0.0f, 90.0f);
    mark->set_eulerAngles(angles);
}

}  // namespace SecondaryGame

// Die is not listed, as applyDamage calls it directly.
ORVEX_REGISTER(SecondaryGame::Damageable, SecondaryGame::kSecondaryScriptsImage, "", "Damageable") {
    c.field(ORVEX_FIELD(Public, damageEffectPrefab)).field(ORVEX_FIELD(Public, damageEffectAnchor))
     .field(ORVEX_FIELD(Public, scorchPrefab)).field(ORVEX_FIELD(Public, scorchMark))
     .field(ORVEX_FIELD(Public, damageActions)).field(ORVEX_FIELD(Public, deathActions))
     .field(ORVEX_FIELD(Public, damageEmitter)).field(ORVEX_FIELD(Public, maxHealth)).field(ORVEX_FIELD(Public, health))
     .field(ORVEX_FIELD(Public, regenerationRate)).field(ORVEX_FIELD(Public, invulnerable)).field(ORVEX_FIELD(Public, dead))
     .field(ORVEX_FIELD(Public, damageEffectAtCentre)).field(ORVEX_FIELD(Public, lastDamageTime))
     .field(ORVEX_FIELD(Public, effectHeight)).field(ORVEX_FIELD(Public, effectRadius))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, regenerate))
     .method(ORVEX_METHOD(Public, startRegeneration)).method(ORVEX_METHOD(Public, applyDamage), {"amount", "fromDirection"})
     .method(ORVEX_METHOD(Public, Awake)).method(ORVEX_METHOD(Private, OnEnable));
}
