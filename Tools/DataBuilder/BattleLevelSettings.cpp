/*
 * Turns a planet id into the settings object of a battle scene. The id is first looked up in a
 * fixed table for its display name, and an unknown one ends the work with the scene untouched. A
 * known id then gives both texts: the level code, built from the id itself, and the name from the
 * table.
 */
#include "Tools/DataBuilder/BattleLevelSettings.h"

#include <cstring>

#include "Managed/Game/GameNames.h"
#include "Managed/Game/LevelSettings.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;

// The three characters the level code starts with, which its readers drop.
constexpr char kLevelCodePrefix[] = "Lvl";

struct PlanetName {
    const char* id;
    const char* name;
};
// A planet needs a row here before its level settings can be added.
constexpr PlanetName kPlanetNames[] = {{Names::kFirstPlanetId, Names::kFirstPlanetName},
                                       {Names::kSecondPlanetId, Names::kSecondPlanetName},
                                       {Names::kSpecialPlanetId, Names::kSpecialPlanetName}};

// Matches the id's text exactly, case included; `planetId` must not be null.
const char* PlanetNameOf(const char* planetId) {
    for (const PlanetName& planet : kPlanetNames)
        if (std::strcmp(planet.id, planetId) == 0) return planet.name;
    return nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

// Does not consult the planet table, so an id of "X" gives "LvlX" whether or not a row exists.
std::string BattleLevelCode(const char* planetId) { return std::string(ORVEX_FILE_ID::kLevelCodePrefix) + planetId; }

bool AddBattleLevelSettings(SceneBuild& scene, const char* planetId, const ColorRGBAf& ambient) {
    using namespace ORVEX_FILE_ID;
    const char* name = PlanetNameOf(planetId);
    if (name == nullptr) {
        ErrorString(std::string("The battle has no planet named '") + planetId + "' for its level settings");
        return false;
    }
    GameObject* object = scene.AddGameObject("LevelSettings");
    // A missing object also yields a null script, so the one test below covers both failures.
    ScriptRef<Game::LevelSettings> settings = object != nullptr ? scene.AddScript<Game::LevelSettings>(*object) : nullptr;
    if (!settings) return false;
    settings->levelCode = ScriptString::FromUtf8(BattleLevelCode(planetId));
    settings->displayName = ScriptString::FromUtf8(name);
    // The settings set the ambient light as the level starts: the scene's own.
    settings->ambientColor = OrvexEngine::Color(ambient.r, ambient.g, ambient.b, ambient.a);
    return true;
}
