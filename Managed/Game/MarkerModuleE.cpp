/*
 * Adds a name to the base module: EnemyModule::Init runs first, and moduleName is assigned after
 * it so the assignment stands.
 */
#include "Managed/Game/MarkerModuleE.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void MarkerModuleE::Init(const ScriptRef<EnemyBehavior>& enemy) {
    EnemyModule::Init(enemy);
    moduleName = ScriptRef<ScriptString>("MarkerModuleE"_s);
}

}  // namespace Game

ORVEX_REGISTER(Game::MarkerModuleE, Game::kGameImage, "", "MarkerModuleE") {
    c.method(ORVEX_METHOD(Public, Init), {"owner"});
}
