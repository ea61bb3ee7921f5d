#include "Managed/Game/ProjectileRoot.h"

#include "Managed/Game/AddoProjectile.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// The projectile is the root's own component or one of its children's.
void ProjectileRoot::Start() {
    const ScriptRef<AddoProjectile> projectile = GetComponentInChildren<AddoProjectile>();
    if (IsLive(projectile)) projectile->DespawnRoot = get_transform();
}

}  // namespace Game

ORVEX_REGISTER(Game::ProjectileRoot, Game::kGameImage, "", "ProjectileRoot") { c.method(ORVEX_METHOD(Private, Start)); }
