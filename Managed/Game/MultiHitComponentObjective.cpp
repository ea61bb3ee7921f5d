/*
 * Narrows the base objective by a component test on the projectile's object before any hit is
 * counted.
 */
#include "Managed/Game/MultiHitComponentObjective.h"

#include "Managed/Game/AddoProjectile.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/EffectProjectile.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void MultiHitComponentObjective::OnGameEvent(int32_t hits, const ScriptRef<AddoProjectile>& projectile) {
    // A destroyed projectile has no object left to examine, so its hits are dropped.
    if (!IsLive(projectile)) return;
    const ScriptRef<OrvexEngine::GameObject> shot = projectile->get_gameObject();
    // The hit count reaches the base unchanged; this override only decides whether it does.
    if (IsLive(shot->GetComponent<EffectProjectile>())) MultiHitObjective::OnGameEvent(hits, projectile);
}

}  // namespace Game

ORVEX_REGISTER(Game::MultiHitComponentObjective, Game::kGameImage, "", "MultiHitComponentObjective") {
    c.method(ORVEX_METHOD(Public, OnGameEvent), {"hits", "projectile"});
}
