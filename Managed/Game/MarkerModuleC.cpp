#include "Managed/Game/MarkerModuleC.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void MarkerModuleC::ctor() { MarkerModuleB::ctor(); }

void MarkerModuleC::Init(const ScriptRef<EnemyBehavior>& enemy) {
    EnemyModule::Init(enemy);
    moduleName = ScriptRef<ScriptString>("MarkerModuleC"_s);
}

}  // namespace Game

ORVEX_REGISTER(Game::MarkerModuleC, Game::kGameImage, "", "MarkerModuleC") {
    c.ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Init), {"owner"});
}
