#include "Managed/Game/BattleStarter.h"

#include "Managed/Game/AppManager.h"
#include "Managed/Game/GameFlowController.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/LoadingScreen.h"
#include "Managed/OrvexEngine/Application.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void BattleStarter::Start() {
    if (!IsLive(flow)) {
        LogErrorLine("BattleStarter: no game flow to begin the level with");
        return;
    }
    // The level reads the game's data and saved progress, which the application manager loads
    // when it is made: whichever behaviour of the scene starts first, the data comes first.
    AppManager::Instance();
    // Booted without the loading screen, the level starts its music as a load into it would.
    // Brought in by that screen, the level already has its track, and the loaded level's name
    // is still the loading scene's, which would change it to the menu's.
    if (!LoadingScreen::IsLoading) LoadingScreen::PlayMusicFor(OrvexEngine::Application::get_loadedLevelName());
    GameFlowController::BeginUnlessGated(flow);
}

}  // namespace Game

ORVEX_REGISTER(Game::BattleStarter, Game::kGameImage, "", "BattleStarter") {
    c.field(ORVEX_FIELD(Public, flow)).method(ORVEX_METHOD(Private, Start));
}
