/*
 * Works out which scene belongs to the current planet. Callers reach the directory through
 * Instance and then ask for the name, which is built from the planet table at each call and not
 * stored.
 */
#include "Managed/Game/LevelSceneDirectory.h"

#include "Managed/Game/GameConstants.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/PlanetTable.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

ScriptRef<LevelSceneDirectory> LevelSceneDirectory::Instance() {
    // The static reference can outlive its object, so it is tested for being live, not just for
    // being set, and replaced when it is not.
    if (!IsLive(instance)) instance = FindOrCreate<LevelSceneDirectory>(Name<Names::kLevelSceneDirectoryObject>());
    return instance;
}

LevelSceneDirectory::Str LevelSceneDirectory::GetLevelSceneName() {
    ScriptRef<PlanetDataVO> planet = PlanetTable::GetCurrentPlanet();
    // An empty id counts as no planet; otherwise the name would be the bare level word.
    if (!planet || System::String::IsNullOrEmpty(planet->id)) return GameConstants::get_DefaultLevelScene();
    return System::String::Concat(Name<Names::kLevelSceneWord>(), planet->id);
}

}  // namespace Game

ORVEX_REGISTER(Game::LevelSceneDirectory, Game::kGameImage, "", "LevelSceneDirectory") {
    c.field(ORVEX_FIELD(Private, instance))
     .method(ORVEX_STATIC_METHOD(Public, Instance)).method(ORVEX_METHOD(Public, GetLevelSceneName));
}
