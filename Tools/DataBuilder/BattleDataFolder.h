// The game's data folder, the one the player boots by default: the title, loading, sector-map and
// battle scenes as its levels, the shared assets and prefabs in level 0's shared assets, and the
// game's configuration among the resources.
#pragma once
#include <string>

#include "Tools/DataBuilder/GameProjectSettings.h"

class BuildObjectTable;
class BuildObjects;

// The game's content, as a build of the game's levels in `order` extends it (BuildLevelsDataFolder
// with GameLevelScenes(order)); false, logged, when a step fails.
bool BuildBattleContent(BuildObjects& objects, BuildObjectTable& table, GameLevelOrder order = GameLevelOrder::kTitleFirst);

// A whole builder run (see RunDataFolderBuild); false, logged, when a step fails.
bool RunBattleDataFolderBuild(const std::string& folder, GameLevelOrder order = GameLevelOrder::kTitleFirst);
// The same folder built inside an engine that is already up, as tests have it, with the objects
// made in `objects`.
bool BuildBattleDataFolder(const std::string& folder, BuildObjects& objects, GameLevelOrder order = GameLevelOrder::kTitleFirst);
