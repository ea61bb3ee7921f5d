// The battle scene, the game's first level: the planet at the origin, the level's settings and
// pools, the clip cache and the enemies' path animators, the wave director with its two major
// waves, the game flow and battle controllers, the player's vehicle, two buildings, the camera
// rig, and the head-up display.
#pragma once
#include "Tools/DataBuilder/BattleHud.h"

class BuildObjectTable;
class BuildObjects;
class SceneBuild;
struct BattleAssets;
struct BattlePaths;
struct BattlePrefabs;

// The display is laid out for `screen`. False, logged, when an object cannot be placed.
bool AddBattleScene(SceneBuild& scene, BuildObjects& objects, BuildObjectTable& table, const BattleAssets& assets, const BattlePrefabs& prefabs,
                    const BattlePaths& paths, HudScreen screen, const char* planetId, int level);
