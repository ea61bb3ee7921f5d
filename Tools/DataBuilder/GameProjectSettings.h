// The game's project settings: its tags and layer names, the layer collision matrix, the quality
// levels, the level list of the build, and the check that they hold every tag and layer the
// scripts look up.
#pragma once
#include <string>

#include "Managed/Game/GameNames.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"

class BuildObjectTable;
class PhysicsManager;

// The planets whose battles the build holds, each in the level the sector map leaves for.
inline constexpr const char* kBattlePlanets[] = {Game::Names::kFirstPlanetId, Game::Names::kSecondPlanetId, Game::Names::kSpecialPlanetId};
std::string PlanetLevelScene(const char* planetId);

// The order of the game's levels in the build: as the game plays, the title first (then the loading
// scene, the sector map and the battle); or the battle first, for runs that start in it.
enum class GameLevelOrder { kTitleFirst, kBattleFirst };
LevelScenes GameLevelScenes(GameLevelOrder order = GameLevelOrder::kTitleFirst);
// The build index of the scene named `sceneName` in `levels`; -1 when it is not listed.
int GameLevelIndex(const LevelScenes& levels, const char* sceneName);

// Registers the game's own tags and layer names in the process's tables, so that the scene objects
// made afterwards take them and the tag manager writes them; then checks that the tables hold what
// the scripts look up. False, logged with the name of the first tag or layer missing.
bool RegisterGameTagsAndLayers();

// The tables hold every tag and layer of the scripts' list; false, logged with the first one they
// lack.
bool CheckScriptTagsAndLayers();

// The layer collision matrix of the game's physics.
void SetGameCollisionMatrix(PhysicsManager& physics);

// Sets the build's global managers in "mainData" to the game's settings: the collision matrix of
// the physics manager and the quality levels 0 to 6. False, logged, when a manager is missing.
bool ApplyGameProjectSettings(const BuildObjectTable& table);

// The orientations the player settings can keep the screen in, however the device turns.
enum class ScreenOrientationSetting { kPortrait = 0, kLandscapeLeft = 3 };
// Sets the player settings in "mainData" to keep the screen in `orientation`. False, logged, when
// the settings are missing.
bool ApplyScreenOrientation(const BuildObjectTable& table, ScreenOrientationSetting orientation);

// The game from its title is played landscape: sets the player settings in "mainData" to it. The
// battle first stays on the portrait screen its display is laid out and its shipped runs are
// written for, whichever way the device turns. False, logged, when the settings are missing.
bool ApplyGameScreenOrientation(const BuildObjectTable& table, GameLevelOrder order);
