/*
 * Runs the aim module's setup under the name AimModuleB and starts its extra scale at 1; all other
 * behaviour is inherited from AimModule.
 */
#include "Managed/Game/AimModuleB.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void AimModuleB::ctor() {
    aimScale = 1.0f;
    AimModule::ctor();
}

void AimModuleB::Init(const ScriptRef<EnemyBehavior>& enemy) { InitNamed(enemy, "AimModuleB"_s); }

}  // namespace Game

ORVEX_REGISTER(Game::AimModuleB, Game::kGameImage, "", "AimModuleB") {
    c.field(ORVEX_FIELD(Public, aimScale)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Init), {"owner"});
}
