/*
 * Counts collisions on a set of child relays and turns the count into a crack offset and, at zero,
 * into a break. Start gathers the relays, subscribes OnPartHit to them and gives this shield its
 * own crack material; from then on a collision runs through OnPartHit, which answers a projectile,
 * lowers hitsLeft and redraws the cracks. Neither the constructor nor Start fills hitsLeft: Reset
 * or Restore does. Those two leave the colliders alone, so bringing a broken shield back also
 * takes EnableParts.
 */
#include "Managed/Game/EnemyShield.h"

#include <string>

#include "Managed/Game/AddoProjectile.h"
#include "Managed/Game/CollisionRelay.h"
#include "Managed/Game/EnemyShots.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GamePools.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/Collision.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void EnemyShield::ctor() {
    poolName = EnemyShotPoolName();
    maxHits = 3;
}

void EnemyShield::Start() {
    parts = GetComponentsInChildren<CollisionRelay>();
    // Both calls walk the parts array without a null check, so it has to be gathered first.
    ListenToParts();
    TakeOwnCrackMaterial();
}

void EnemyShield::OnEnable() {
    // The first enable comes before Start, when the parts may not be gathered yet; Start
    // subscribes them itself in that case.
    if (parts) ListenToParts();
}

void EnemyShield::ListenToParts() {
    const auto handler = BindDelegate<CollisionRelay::HitHandler>(this, "OnPartHit");
    for (int32_t i = 0; i < parts->GetLength(); ++i) {
        const ScriptRef<CollisionRelay> part = parts->Get(i);
        if (!IsLive(part)) continue;
        // Removing first leaves one subscription whether or not the handler was there. Adding
        // alone would make a re-enabled shield lose two hits for one collision.
        part->remove_Hit(handler);
        part->add_Hit(handler);
    }
}

void EnemyShield::TakeOwnCrackMaterial() {
    if (!IsLive(crackMaterial)) return;
    // The original is kept for the comparison in the loop, which has to find the renderers that
    // still show it after the first one has gone over to its copy.
    const ScriptRef<OrvexEngine::Material> shared = crackMaterial;
    ScriptRef<OrvexEngine::Material> own;
    for (int32_t i = 0; i < parts->GetLength(); ++i) {
        const ScriptRef<CollisionRelay> part = parts->Get(i);
        const ScriptRef<OrvexEngine::Renderer> renderer = IsLive(part) ? part->get_renderer() : nullptr;
        if (!IsLive(renderer) || renderer->get_sharedMaterial() != shared) continue;
        // Reading the material gives the first matching renderer a copy of its own. The later ones
        // are pointed at that copy, since reading theirs would make one more copy for each, and a
        // change of offset would then reach only one part.
        if (own) renderer->set_sharedMaterial(own);
        else own = renderer->get_material();
    }
    // With no matching renderer there is no copy, and the field keeps the shared material.
    if (own) crackMaterial = own;
}

// A quarter of the texture per hit, counted from the break: a three-hit shield starts at 0.25 and
// goes through 0.5 and 0.75 to 1. Four or more hits left show 0, so a five-hit shield looks the
// same after its first hit.
float EnemyShield::CrackOffset(int32_t left) {
    switch (left) {
        case 0: return 1.0f;
        case 1: return 0.75f;
        case 2: return 0.5f;
        case 3: return 0.25f;
        default: return 0.0f;
    }
}

void EnemyShield::RefreshCracks() {
    if (IsLive(crackMaterial)) crackMaterial->SetTextureOffset(Name<Names::kKeyStripTexture>(), OrvexEngine::Vector2(0.0f, CrackOffset(hitsLeft)));
}

void EnemyShield::PlayClip(ScriptString* clip) {
    const ScriptRef<OrvexEngine::Animation> animation = get_animation();
    // A clip the animation does not hold is skipped quietly, so a shield may lack some of its
    // three clips.
    if (IsLive(animation) && animation->get_Item(clip)) animation->Play(clip);
}

void EnemyShield::OnPartHit(const ScriptRef<CollisionRelay>& part, const ScriptRef<OrvexEngine::Collision>& collision) {
    // With maxHits below 1 the shield takes no damage and does not answer shots either. A part
    // whose collider is already off is ignored, which keeps the break from happening twice.
    if (maxHits < 1 || !collision || IsBrokenPart(part)) return;
    const ScriptRef<OrvexEngine::GameObject> other = collision->get_gameObject();
    const bool known = IsLive(other);
    LogLine("Shield hit by " + (known ? ToUtf8(other->get_tag()) : std::string("nothing")));
    if (known && other->CompareTag(Name<Names::kProjectileTag>())) AnswerShot(part, other);
    // Any collision that gets this far costs a hit, whatever its tag; the projectile tag only
    // decides whether the shot is answered.
    hitsLeft -= 1;
    RefreshCracks();
    if (hitsLeft > 0) return;
    LogLine("Shield broken");
    PlayClip(Name<Names::kShieldBreakClip>());
    // The colliders go off before the event is raised, so a listener that enables the parts again
    // is not undone afterwards.
    SetPartsEnabled(false);
    RaiseEvent(ShieldDestroyed);
}

// One physics step's contacts arrive together: those after the breaking hit find their collider off.
bool EnemyShield::IsBrokenPart(const ScriptRef<CollisionRelay>& part) {
    const ScriptRef<OrvexEngine::Collider> collider = IsLive(part) ? part->get_collider() : nullptr;
    // A part without a live collider does not count as broken, so its hit is still taken.
    return IsLive(collider) && !collider->get_enabled();
}

void EnemyShield::AnswerShot(const ScriptRef<CollisionRelay>& part, const ScriptRef<OrvexEngine::GameObject>& shot) {
    const ScriptRef<AddoProjectile> projectile = shot->GetComponent<AddoProjectile>();
    // A tagged object without the projectile component gets no answer, but the caller still counts
    // the hit.
    if (!IsLive(projectile)) return;
    LogLine("Shield stops a shot");
    projectile->OnHitTarget(nullptr);
    if (const ScriptRef<Plugins::SpawnPool> pool = FindPool(poolName.Get()); pool && IsLive(hitEffectPrefab) && IsLive(part)) {
        const ScriptRef<OrvexEngine::Transform> effect =
            pool->Spawn(hitEffectPrefab, part->get_transform()->get_position(), OrvexEngine::Quaternion::get_identity());
        // Hung under the part after being placed, so that the effect moves along with the shield.
        if (effect) effect->set_parent(part->get_transform());
    }
    // Only the spin is stopped here; the linear velocity is not touched.
    if (const ScriptRef<OrvexEngine::Rigidbody> body = shot->get_rigidbody(); IsLive(body)) body->set_angularVelocity(OrvexEngine::Vector3(0, 0, 0));
}

void EnemyShield::Restore() {
    // Refills the hits and redraws the cracks before the clip starts, so the clip plays over an
    // undamaged shield.
    Reset();
    PlayClip(Name<Names::kShieldRestoreClip>());
}

void EnemyShield::Reset() {
    hitsLeft = maxHits;
    RefreshCracks();
}

void EnemyShield::EnableParts() {
    SetPartsEnabled(true);
    PlayClip(Name<Names::kShieldRaiseClip>());
}

void EnemyShield::SetPartsEnabled(bool value) {
    // Before Start has gathered the parts this does nothing, and the request is not remembered.
    if (!parts) return;
    for (int32_t i = 0; i < parts->GetLength(); ++i) {
        const ScriptRef<CollisionRelay> part = parts->Get(i);
        if (!IsLive(part)) continue;
        if (const ScriptRef<OrvexEngine::Collider> collider = part->get_collider(); IsLive(collider)) collider->set_enabled(value);
    }
}

}  // namespace Game

ORVEX_REGISTER(Game::EnemyShield, Game::kGameImage, "", "EnemyShield") {
    c.field(ORVEX_FIELD(Public, poolName)).field(ORVEX_FIELD(Public, hitEffectPrefab)).field(ORVEX_FIELD(Public, crackMaterial))
     .field(ORVEX_FIELD(Public, parts)).field(ORVEX_FIELD(Public, hitsLeft)).field(ORVEX_FIELD(Public, maxHits))
     .event(ORVEX_STATIC_EVENT_OF(Public, ShieldDestroyed))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, OnPartHit), {"part", "collision"})
     .method(ORVEX_METHOD(Public, Restore)).method(ORVEX_METHOD(Public, Reset)).method(ORVEX_METHOD(Public, EnableParts))
     .method(ORVEX_METHOD(Public, SetPartsEnabled), {"value"}).method(ORVEX_STATIC_METHOD(Public, CrackOffset), {"hitsLeft"})
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnEnable));
}
