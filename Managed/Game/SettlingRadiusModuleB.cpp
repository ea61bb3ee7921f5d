/*
 * Changes only the module's name; stepping and running are inherited.
 */
#include "Managed/Game/SettlingRadiusModuleB.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void SettlingRadiusModuleB::Init(const ScriptRef<EnemyBehavior>& enemy) {
    SettlingRadiusModule::Init(enemy);
    // Assigned after the base Init, which passes on its own name.
    moduleName = ScriptRef<ScriptString>("SettlingRadiusModuleB"_s);
}

}  // namespace Game

ORVEX_REGISTER(Game::SettlingRadiusModuleB, Game::kGameImage, "", "SettlingRadiusModuleB") {
    c.method(ORVEX_METHOD(Public, Init), {"owner"});
}
