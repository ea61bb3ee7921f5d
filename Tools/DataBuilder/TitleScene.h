// The game's title scene, level 0 of the game: the game's name over a starfield and its menu of
// five 3-D buttons, whose play button leaves for the sector map, and the ad network's manager.
// The menu with its camera is a layout prefab, one for each screen layout, which the scene's
// device profile loads for the running device.
#pragma once

class BuildObjectTable;
class SceneBuild;
class UIPrefabBuild;
struct BattlePrefabs;
struct ScreenLayout;

// The name the menu's layout prefab is filed under in each layout folder.
inline constexpr char kTitleMenuLayout[] = "TitleMenu";

// The menu laid out for `layout`, filed under its folders; false, logged, when a piece cannot be made.
bool AddTitleMenu(UIPrefabBuild& ui, const BuildObjectTable& table, const ScreenLayout& layout);

// The finger gestures come from the recognizers among `prefabs`. False, logged, when a step fails.
bool AddTitleScene(SceneBuild& scene, const BattlePrefabs& prefabs);
