#include "Managed/Game/EnemyProjectileEntry.h"

#include "Managed/Game/AddoProjectile.h"
#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void EnemyProjectileEntry::ctor(float time, const ScriptRef<AddoProjectile>& shot) {
    projectile = shot;
    expiry = time + shot->rehitInterval;
}

bool EnemyProjectileEntry::IsExpired(float now) { return now >= expiry; }

}  // namespace Game

ORVEX_REGISTER(Game::EnemyProjectileEntry, Game::kGameImage, "", "EnemyProjectileEntry") {
    c.field(ORVEX_FIELD(Public, projectile)).field(ORVEX_FIELD(Public, expiry))
     .ctor(ORVEX_METHOD(Public, ctor), {"time", "shot"}).method(ORVEX_METHOD(Public, IsExpired), {"now"});
}
