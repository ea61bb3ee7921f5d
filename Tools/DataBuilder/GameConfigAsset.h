// The game's configuration as the data builder writes it: a script asset of the game image's
// configuration class, filed among the resources under the name the game loads it by.
#pragma once
#include <string>

class BuildObjectTable;
class BuildObjects;

namespace Game { class GameConfig; }

// Makes the asset's script at `pathID` and the asset at `pathID` + 1 of `file`, and files the asset
// in the build's resources. The returned configuration (its sections empty) is the asset's own and
// is written as the caller leaves it; null, logged, when the game image is not loaded or a place
// is taken.
Game::GameConfig* AddGameConfig(BuildObjects& objects, BuildObjectTable& table, const std::string& file, int pathID);
