// The game's data folder, the one the player boots by default: the battle scene as level 0, its
// shared assets and prefabs, and the game's configuration among the resources.
#pragma once
#include <string>

class BuildObjectTable;
class BuildObjects;

// The battle's content, as a build of the game's levels extends it (BuildLevelsDataFolder with
// GameLevelScenes); false, logged, when a step fails.
bool BuildBattleContent(BuildObjects& objects, BuildObjectTable& table);

// A whole builder run (see RunDataFolderBuild); false, logged, when a step fails.
bool RunBattleDataFolderBuild(const std::string& folder);
// The same folder built inside an engine that is already up, as tests have it, with the objects
// made in `objects`.
bool BuildBattleDataFolder(const std::string& folder, BuildObjects& objects);
