// The game's sector map: its planets with their path bars, labels and pips, the map camera that
// moves along them, and the map's interface (its camera under a UI root, the currency display, the
// pause panel and the object taps pass through) around the manager that loads the panels.
#pragma once

#include "Tools/DataBuilder/GameFlowPoints.h"

class BuildObjectTable;
class BuildObjects;
class SceneBuild;
struct BattleAssets;
struct BattlePrefabs;

// False, logged, when a step fails.
bool AddSectorMapScene(SceneBuild& scene, BuildObjects& objects, BuildObjectTable& table, const BattleAssets& assets,
                       const BattlePrefabs& prefabs);
