#include "Managed/Game/MarkerModuleB.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void MarkerModuleB::ctor() { EnemyModule::ctor(); }

void MarkerModuleB::Init(const ScriptRef<EnemyBehavior>& enemy) {
    EnemyModule::Init(enemy);
    moduleName = ScriptRef<ScriptString>("MarkerModuleB"_s);
}

}  // namespace Game

ORVEX_REGISTER(Game::MarkerModuleB, Game::kGameImage, "", "MarkerModuleB") {
    c.ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Init), {"owner"});
}
