/*
 * Adds a log line to the despawning of a launched projectile.
 */
#include "Managed/Game/LoggedProjectile.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void LoggedProjectile::Despawn() {
    // Written before the base class acts, so the line precedes whatever the base despawn logs or
    // does.
    LogLine("Logged shot despawns");
    LaunchedProjectile::Despawn();
}

}  // namespace Game

ORVEX_REGISTER(Game::LoggedProjectile, Game::kGameImage, "", "LoggedProjectile") { c.ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Despawn)); }
