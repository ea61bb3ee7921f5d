/*
 * Lets hits through to the base objective when the projectile's object carries at least one of two
 * components.
 */
#include "Managed/Game/MultiHitDualComponentObjective.h"

#include "Managed/Game/AddoProjectile.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/BoomsicleExplosionProjectile.h"
#include "Managed/Game/CaptureProjectile.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void MultiHitDualComponentObjective::OnGameEvent(int32_t hits, const ScriptRef<AddoProjectile>& projectile) {
    // This check has to come before get_gameObject, and it means hits from a destroyed projectile
    // are not counted.
    if (!IsLive(projectile)) return;
    const ScriptRef<OrvexEngine::GameObject> shot = projectile->get_gameObject();
    // Either component is enough, and a shot carrying both is still passed on just once.
    if (IsLive(shot->GetComponent<BoomsicleExplosionProjectile>()) || IsLive(shot->GetComponent<CaptureProjectile>())) MultiHitObjective::OnGameEvent(hits, projectile);
}

}  // namespace Game

ORVEX_REGISTER(Game::MultiHitDualComponentObjective, Game::kGameImage, "", "MultiHitDualComponentObjective") {
    c.method(ORVEX_METHOD(Public, OnGameEvent), {"hits", "projectile"});
}
