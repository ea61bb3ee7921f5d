/*
 * Passes trigger contacts on to the virtual OnContact, which ends projectiles and which
 * ProjectileBlocker extends.
 */
#include "Managed/Game/ProjectileStopper.h"

#include "Managed/Game/AddoProjectile.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void ProjectileStopper::OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other) { OnContact(other); }

void ProjectileStopper::OnContact(const ScriptRef<OrvexEngine::Collider>& other) {
    if (!IsLive(other)) return;
    const ScriptRef<OrvexEngine::GameObject> struck = other->get_gameObject();
    // Anything without the projectile tag passes unaffected, and a tagged object without a live
    // AddoProjectile is ignored as well.
    if (!struck->CompareTag(Name<Names::kProjectileTag>())) return;
    // The null target tells the shot that it struck nothing that counts as a hit.
    if (const ScriptRef<AddoProjectile> shot = struck->GetComponent<AddoProjectile>(); IsLive(shot)) shot->OnHitTarget(nullptr);
}

}  // namespace Game

ORVEX_REGISTER(Game::ProjectileStopper, Game::kGameImage, "", "ProjectileStopper") {
    c.method(ORVEX_METHOD(Public, OnContact), {"other"}).method(ORVEX_METHOD(Private, OnTriggerEnter), {"other"});
}
