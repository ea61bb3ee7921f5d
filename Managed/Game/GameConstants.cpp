/*
 * Hands out the shared scene names and the score key prefix as script strings, through static
 * getters registered as properties without a setter. The scene table is built from the same
 * getters, so a name changed in one place changes in both.
 */
#include "Managed/Game/GameConstants.h"

#include <initializer_list>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

GameConstants::Str GameConstants::get_LoadingScene() { return Name<Names::kLoadingScene>(); }
GameConstants::Str GameConstants::get_SectorMapScene() { return Name<Names::kSectorMapScene>(); }
GameConstants::Str GameConstants::get_MainMenuScene() { return Name<Names::kMainMenuScene>(); }
GameConstants::Str GameConstants::get_DefaultLevelScene() { return Name<Names::kDefaultLevelScene>(); }
GameConstants::Str GameConstants::get_FirstPlayScene() { return Name<Names::kFirstPlayScene>(); }
GameConstants::Str GameConstants::get_PlanetScorePrefix() { return Name<Names::kPlanetScorePrefix>(); }

ScriptRef<GameConstants::SceneTable> GameConstants::get_SceneNames() {
    // The order is the contract, because scenes are picked by position: 0 is the loading scene, 1
    // the sector map, 2 the main menu, 3 the default level and 4 the first play scene. A new scene
    // belongs at the end, or the later positions shift.
    const std::initializer_list<Str> scenes = {get_LoadingScene(), get_SectorMapScene(), get_MainMenuScene(),
                                               get_DefaultLevelScene(), get_FirstPlayScene()};
    // The size comes from the list, so an added scene needs no second change here.
    ScriptRef<SceneTable> table = SceneTable::Create(static_cast<int32_t>(scenes.size()));
    int32_t index = 0;
    for (const Str& scene : scenes) table->Set(index++, scene);
    return table;
}

}  // namespace Game

ORVEX_REGISTER(Game::GameConstants, Game::kGameImage, "", "GameConstants") {
    c.property("LoadingScene", ORVEX_STATIC_METHOD(Public, get_LoadingScene), kNoAccessor)
     .property("SectorMapScene", ORVEX_STATIC_METHOD(Public, get_SectorMapScene), kNoAccessor)
     .property("MainMenuScene", ORVEX_STATIC_METHOD(Public, get_MainMenuScene), kNoAccessor)
     .property("DefaultLevelScene", ORVEX_STATIC_METHOD(Public, get_DefaultLevelScene), kNoAccessor)
     .property("FirstPlayScene", ORVEX_STATIC_METHOD(Public, get_FirstPlayScene), kNoAccessor)
     .property("PlanetScorePrefix", ORVEX_STATIC_METHOD(Public, get_PlanetScorePrefix), kNoAccessor)
     .property("SceneNames", ORVEX_STATIC_METHOD(Public, get_SceneNames), kNoAccessor);
}
