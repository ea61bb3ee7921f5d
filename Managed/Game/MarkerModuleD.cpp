/*
 * Leaves the binding to EnemyModule and afterwards puts its own name in moduleName, which is all
 * that it adds to the base.
 */
#include "Managed/Game/MarkerModuleD.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void MarkerModuleD::Init(const ScriptRef<EnemyBehavior>& enemy) {
    EnemyModule::Init(enemy);
    moduleName = ScriptRef<ScriptString>("MarkerModuleD"_s);
}

}  // namespace Game

ORVEX_REGISTER(Game::MarkerModuleD, Game::kGameImage, "", "MarkerModuleD") {
    c.method(ORVEX_METHOD(Public, Init), {"owner"});
}
