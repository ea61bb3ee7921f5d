#include "Managed/Game/BattleStarter.h"

#include "Managed/Game/AppManager.h"
#include "Managed/Game/GameFlowController.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void BattleStarter::Start() {
    if (!IsLive(flow)) {
        LogErrorLine("BattleStarter: no game flow to begin the level with");
        return;
    }
    // The level reads the lives and records the application's start-up makes; on a fresh install
    // nothing may have started it before the battle scene's first frame.
    AppManager::Instance();
    GameFlowController::BeginUnlessGated(flow);
}

}  // namespace Game

ORVEX_REGISTER(Game::BattleStarter, Game::kGameImage, "", "BattleStarter") {
    c.field(ORVEX_FIELD(Public, flow)).method(ORVEX_METHOD(Private, Start));
}
