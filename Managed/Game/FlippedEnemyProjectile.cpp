/*
 * Start turns the projectile half a turn about its y axis once; Tick then just calls MoveStep,
 * with no test of the projectile's state.
 */
#include "Managed/Game/FlippedEnemyProjectile.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void FlippedEnemyProjectile::Start() { get_transform()->Rotate(OrvexEngine::Vector3(0, 180, 0)); }

void FlippedEnemyProjectile::Tick() { MoveStep(); }

}  // namespace Game

ORVEX_REGISTER(Game::FlippedEnemyProjectile, Game::kGameImage, "", "FlippedEnemyProjectile") {
    c.method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Public, Tick));
}
