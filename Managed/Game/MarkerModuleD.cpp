#include "Managed/Game/MarkerModuleD.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void MarkerModuleD::ctor() { EnemyModule::ctor(); }

void MarkerModuleD::Init(const ScriptRef<EnemyBehavior>& enemy) {
    EnemyModule::Init(enemy);
    moduleName = ScriptRef<ScriptString>("MarkerModuleD"_s);
}

}  // namespace Game

ORVEX_REGISTER(Game::MarkerModuleD, Game::kGameImage, "", "MarkerModuleD") {
    c.ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Init), {"owner"});
}
