#include "Managed/Game/AddoProjectile.h"

#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void AddoProjectile::ctor() {
    rehitInterval = 0.3f;
    damage = 1.0f;
}

float AddoProjectile::DamageTo(const ScriptRef<EnemyBehavior>&) { return damage; }

void AddoProjectile::OnHitTarget(const ScriptRef<EnemyBehavior>&) {}

}  // namespace Game

ORVEX_REGISTER(Game::AddoProjectile, Game::kGameImage, "", "AddoProjectile") {
    c.field(ORVEX_FIELD(Public, shotId)).field(ORVEX_FIELD(Public, rehitInterval)).field(ORVEX_FIELD(Public, damage))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, DamageTo), {"enemy"})
     .method(ORVEX_METHOD(Public, OnHitTarget), {"enemy"});
}
