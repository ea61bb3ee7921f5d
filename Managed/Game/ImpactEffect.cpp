/*
 * Answers a projectile's collision by spawning a pooled effect at the contact point, turned
 * against the surface normal, and by turning the projectile as well. Each missing piece, from the
 * projectile to the pool, ends the handling early, before anything has been changed. The spawned
 * effect is tagged with its pool's name.
 */
#include "Managed/Game/ImpactEffect.h"

#include "Managed/Game/AddoProjectile.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GamePools.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/PooledEffect.h"
#include "Managed/OrvexEngine/Collision.h"
#include "Managed/OrvexEngine/ContactPoint.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace Game {

using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;

void ImpactEffect::OnCollisionEnter(const ScriptRef<OrvexEngine::Collision>& collision) {
    LogLine("Impact on " + ToUtf8(get_gameObject()->get_name()));
    // Collisions with objects that carry no projectile component are logged above and then
    // ignored.
    const ScriptRef<AddoProjectile> projectile = collision->get_gameObject()->GetComponent<AddoProjectile>();
    if (!IsLive(projectile)) return;
    LogLine("Impact by " + ToUtf8(projectile->get_name()));
    const ScriptRef<ScriptArrayOf<OrvexEngine::ContactPoint>> contacts = collision->get_contacts();
    // The first contact is read below, so an absent or empty array has to stop here.
    if (!contacts || contacts->GetLength() == 0) {
        LogWarningLine("Impact without a contact point: no effect");
        return;
    }
    const ScriptRef<Plugins::SpawnPool> pool = FindPool(Name<Names::kImpactPool>());
    if (!pool) return;
    // Further contacts are ignored: one collision gives one effect.
    OrvexEngine::ContactPoint contact = (*contacts)[0];
    const Vector3 normal = contact.get_normal();
    const ScriptRef<OrvexEngine::Transform> effect = pool->Spawn(effectPrefab, contact.get_point(), Quaternion::get_identity());
    if (!IsLive(effect)) return;
    // A pooled instance may already carry the marker from an earlier spawn, so one is added only
    // when none is found.
    ScriptRef<PooledEffect> marker = effect->GetComponent<PooledEffect>();
    if (!IsLive(marker)) marker = effect->get_gameObject()->AddComponent<PooledEffect>();
    marker->poolName = Name<Names::kImpactPool>();
    // Looks into the surface: a normal of (0, 1, 0) gives the direction (0, -1, 0).
    effect->set_rotation(Quaternion::LookRotation(Vector3(-normal.x, -normal.y, -normal.z)));
    // Resets any scale left on a reused instance.
    effect->set_localScale(Vector3(1, 1, 1));
    // Dropping z keeps the projectile's heading in the x-y plane, while the effect follows the
    // full normal.
    projectile->get_transform()->set_rotation(Quaternion::LookRotation(Vector3(-normal.x, -normal.y, 0)));
}

// Only logs; the effect and the projectile are left as the collision's start set them.
void ImpactEffect::OnCollisionExit(const ScriptRef<OrvexEngine::Collision>&) { LogLine("Impact contact ended"); }

}  // namespace Game

ORVEX_REGISTER(Game::ImpactEffect, Game::kGameImage, "", "ImpactEffect") {
    c.field(ORVEX_FIELD(Public, effectPrefab))
     .method(ORVEX_METHOD(Private, OnCollisionEnter), {"collision"}).method(ORVEX_METHOD(Private, OnCollisionExit), {"collision"});
}
