/*
 * Gives both paces a default of 0.1 before the base constructor runs and hands clip playing
 * straight to the shooter's own version, so the shown overrides change nothing in how it behaves.
 */
#include "Managed/Game/EnemyBehavior_PacedShooter.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void EnemyBehavior_PacedShooter::ctor() {
    paceA = 0.1f;
    paceB = 0.1f;
    EnemyBehavior_Shooter::ctor();
}

void EnemyBehavior_PacedShooter::PlayClip(const ScriptRef<ScriptString>& name) { EnemyBehavior_Shooter::PlayClip(name); }

}  // namespace Game

ORVEX_REGISTER(Game::EnemyBehavior_PacedShooter, Game::kGameImage, "", "EnemyBehavior_PacedShooter") {
    c.field(ORVEX_FIELD(Public, paceA)).field(ORVEX_FIELD(Public, paceB))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, PlayClip), {"name"});
}
