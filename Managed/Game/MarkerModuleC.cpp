/*
 * Calls EnemyModule::Init directly, skipping the Init of its parent MarkerModuleB, so the base
 * binding runs once and only this name is set.
 */
#include "Managed/Game/MarkerModuleC.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void MarkerModuleC::Init(const ScriptRef<EnemyBehavior>& enemy) {
    EnemyModule::Init(enemy);
    moduleName = ScriptRef<ScriptString>("MarkerModuleC"_s);
}

}  // namespace Game

ORVEX_REGISTER(Game::MarkerModuleC, Game::kGameImage, "", "MarkerModuleC") {
    c.method(ORVEX_METHOD(Public, Init), {"owner"});
}
