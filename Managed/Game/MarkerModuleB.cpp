/*
 * Binds the enemy through the base class first, then sets moduleName, so the name given here is
 * the one that remains.
 */
#include "Managed/Game/MarkerModuleB.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void MarkerModuleB::Init(const ScriptRef<EnemyBehavior>& enemy) {
    EnemyModule::Init(enemy);
    moduleName = ScriptRef<ScriptString>("MarkerModuleB"_s);
}

}  // namespace Game

ORVEX_REGISTER(Game::MarkerModuleB, Game::kGameImage, "", "MarkerModuleB") {
    c.method(ORVEX_METHOD(Public, Init), {"owner"});
}
