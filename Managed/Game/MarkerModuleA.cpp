/*
 * Logs the binding, lets the base class bind the enemy, then sets moduleName last so that this
 * name replaces one the base may have set.
 */
#include "Managed/Game/MarkerModuleA.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void MarkerModuleA::Init(const ScriptRef<EnemyBehavior>& enemy) {
    LogLine("Marker module bound");
    EnemyModule::Init(enemy);
    moduleName = ScriptRef<ScriptString>("MarkerModuleA"_s);
}

}  // namespace Game

ORVEX_REGISTER(Game::MarkerModuleA, Game::kGameImage, "", "MarkerModuleA") {
    c.method(ORVEX_METHOD(Public, Init), {"owner"});
}
