// The battle's head-up display: the display's object with its camera, its touch targets and the
// results screen, and the widgets the display's behaviours run (the step bar, the wave bar and
// the counter pips, the objective toast, the edge indicators, the radar, the item selector, the
// unit row), the pools of edge indicators and reward scores, and the reward scores' spawner. The
// widgets come from the prefabs and the interface kit in level 0's shared assets.
#pragma once

class BuildObjectTable;
class BuildObjects;
class SceneBuild;

// The screens the display is laid out for: the upright phone the battle's shipped runs play on
// when the battle comes first, and the landscape screen of the game played from its title.
enum class HudScreen { kUpright, kLandscape };

// The scale of the display's panel root on the landscape screen, points of the screen an interface
// pixel of the panels: the root fits their layout across the flow's screen.
float BattleFlowPanelScale();

// False, logged, when a piece cannot be placed or the shared assets lack a prefab.
// Each battle level's display makes its own clips in the shared assets; `level` (from 0) counts the
// battle levels of the build, so that their clips never take one another's path IDs.
bool AddBattleHud(SceneBuild& scene, BuildObjects& objects, BuildObjectTable& table, HudScreen screen, int level);
