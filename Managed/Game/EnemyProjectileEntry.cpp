/*
 * Pairs a projectile with the moment its re-hit delay runs out, fixed when the entry is made, and
 * compares a given time with it.
 */
#include "Managed/Game/EnemyProjectileEntry.h"

#include "Managed/Game/AddoProjectile.h"
#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void EnemyProjectileEntry::ctor(float time, const ScriptRef<AddoProjectile>& projectile) {
    Projectile = projectile;
    ExpiresAt = time + projectile->RehitDelay;
}

// The bound is inclusive: made at time 10 with a delay of 0.5, the entry is expired from 10.5 on.
bool EnemyProjectileEntry::IsExpired(float now) { return now >= ExpiresAt; }

}  // namespace Game

ORVEX_REGISTER(Game::EnemyProjectileEntry, Game::kGameImage, "", "EnemyProjectileEntry") {
    c.field(ORVEX_FIELD(Public, Projectile)).field(ORVEX_FIELD(Public, ExpiresAt))
     .ctor(ORVEX_METHOD(Public, ctor), {"time", "projectile"}).method(ORVEX_METHOD(Public, IsExpired), {"now"});
}
