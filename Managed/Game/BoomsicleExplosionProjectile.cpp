/*
 * Deals area damage from a fixed spot, in full near the centre and scaled down farther out.
 * GetDamage measures the distance from the explosion to the target, passes it through
 * DamageBetween to DamageAtDistance, which relates it to the sphere collider's radius, and then
 * raises the static EnemyDamaged event. Hits are counted without ending the shot; Despawn ends it.
 */
#include "Managed/Game/BoomsicleExplosionProjectile.h"

#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/SphereCollider.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Vector3;

void BoomsicleExplosionProjectile::ctor() {
    // The base constructor runs first, so the values below stand over anything it sets.
    AddoProjectile::ctor();
    FalloffThreshold = 0.5f;
    FalloffFactor = 0.5f;
    HitValue = 1;
}

void BoomsicleExplosionProjectile::Despawn() {
    // The shot ends at the root's transform if there is a live one, otherwise at the projectile's
    // own.
    EndShot(IsLive(ExplosionRoot) ? ExplosionRoot->get_transform() : get_transform());
}

void BoomsicleExplosionProjectile::OnHitTarget(const ScriptRef<EnemyBehavior>&) { RegisterHit(); }

void BoomsicleExplosionProjectile::Expire() {}

float BoomsicleExplosionProjectile::GetDamage(const ScriptRef<EnemyBehavior>& target) {
    // Distance runs between the two transforms' positions, not to the edge of the target's
    // collider. The damage is worked out before the event, so a handler that moves the target
    // cannot alter the result.
    const float damage = DamageBetween(get_transform()->get_position(), target->get_transform()->get_position());
    // Asking for the damage also announces it, so a second call for the same hit notifies
    // listeners twice. They receive HitValue, not the damage returned.
    if (EnemyDamaged) RaiseEvent(EnemyDamaged, ScriptRef<BoomsicleExplosionProjectile>(this), target, HitValue);
    return damage;
}

void BoomsicleExplosionProjectile::MakeNameUnique() {
    AddoProjectile::MakeNameUnique();
    // The explosion's animation starts here, as part of the renaming step.
    if (IsLive(Animation)) Animation->Play();
}

// An explosion without a sphere has no radius: every enemy it touches is at its centre.
float BoomsicleExplosionProjectile::ExplosionRadius() {
    const ScriptRef<OrvexEngine::SphereCollider> sphere = get_gameObject()->GetComponent<OrvexEngine::SphereCollider>();
    if (IsLive(sphere)) return sphere->get_radius();
    LogWarningLine("Explosion " + ToUtf8(get_gameObject()->get_name()) + " has no sphere collider");
    return 0.0f;
}

float BoomsicleExplosionProjectile::DamageBetween(Vector3 from, Vector3 to) { return DamageAtDistance(Vector3::Distance(from, to)); }

// The reach is clamped to the radius itself, so below a radius of the threshold all is full damage.
float BoomsicleExplosionProjectile::DamageAtDistance(float distance) {
    // The collider is looked up on every call, so a change of its radius counts from the next hit.
    const float r = ExplosionRadius();
    float n = distance / r;
    if (n < 0.0f) n = 0.0f;
    else if (n > r) n = r;
    // With the constructor's values and a radius of 4, a target at distance 1 gives 0.25 and takes
    // full Damage; one at distance 2 gives 0.5, which already counts as far, and takes half.
    return n >= FalloffThreshold ? Damage * FalloffFactor : Damage;
}

}  // namespace Game

ORVEX_REGISTER(Game::BoomsicleExplosionProjectile::DamageHandler, Game::kGameImage, "", "DamageHandler") {
    c.nestedIn<Game::BoomsicleExplosionProjectile>();
}

ORVEX_REGISTER(Game::BoomsicleExplosionProjectile, Game::kGameImage, "", "BoomsicleExplosionProjectile") {
    c.field(ORVEX_FIELD(Public, Animation)).field(ORVEX_FIELD(Public, ExplosionRoot))
     .field(ORVEX_FIELD(Public, FalloffThreshold)).field(ORVEX_FIELD(Public, FalloffFactor)).field(ORVEX_FIELD(Public, HitValue))
     .event(ORVEX_STATIC_EVENT_OF(Public, EnemyDamaged))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Despawn))
     .method(ORVEX_METHOD(Public, OnHitTarget), {"target"}).method(ORVEX_METHOD(Public, Expire))
     .method(ORVEX_METHOD(Public, GetDamage), {"target"}).method(ORVEX_METHOD(Public, MakeNameUnique))
     .method(ORVEX_METHOD(Public, ExplosionRadius)).method(ORVEX_METHOD(Public, DamageBetween), {"from", "to"})
     .method(ORVEX_METHOD(Public, DamageAtDistance), {"distance"});
}
