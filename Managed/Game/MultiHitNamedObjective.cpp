/*
 * Lets hits through to the base objective by looking for a fixed text in the name of the
 * projectile's object.
 */
#include "Managed/Game/MultiHitNamedObjective.h"

#include "Managed/Game/AddoProjectile.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/ObjectiveKinds.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void MultiHitNamedObjective::OnGameEvent(int32_t hits, const ScriptRef<AddoProjectile>& projectile) {
    if (!IsLive(projectile)) return;
    const ScriptRef<OrvexEngine::GameObject> shot = projectile->get_gameObject();
    // The text may stand anywhere in the name, so added prefixes or suffixes do not matter, but
    // upper and lower case do.
    if (ToUtf8(shot->get_name()).find(kCountedShotName) != std::string::npos) MultiHitObjective::OnGameEvent(hits, projectile);
}

}  // namespace Game

ORVEX_REGISTER(Game::MultiHitNamedObjective, Game::kGameImage, "", "MultiHitNamedObjective") {
    c.method(ORVEX_METHOD(Public, OnGameEvent), {"hits", "projectile"});
}
