// The game's title scene, level 0 of the game: the game's name over a starfield and its menu of
// five 3-D buttons, whose play button leaves for the sector map, and the ad network's manager.
#pragma once

class BuildObjectTable;
class BuildObjects;
class SceneBuild;
struct BattlePrefabs;

// The finger gestures come from the recognizers among `prefabs`. False, logged, when a step fails.
bool AddTitleScene(SceneBuild& scene, BuildObjects& objects, BuildObjectTable& table, const BattlePrefabs& prefabs);
