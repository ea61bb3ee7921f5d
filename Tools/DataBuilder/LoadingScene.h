// The game's loading scene, which every change of level passes through: the loading screen with
// its camera, heading, progress bar, tip, overlay root and closing clip. The screen is a layout
// prefab, one for each screen layout, which the scene's device profile loads for the running device.
#pragma once

class BuildObjectTable;
class SceneBuild;
class UIPrefabBuild;
struct ScreenLayout;

// The name the screen's layout prefab is filed under in each layout folder.
inline constexpr char kLoadingScreenLayout[] = "LoadingScreen";

// The screen laid out for `layout`, filed under its folders; false, logged, when a piece cannot be made.
bool AddLoadingScreen(UIPrefabBuild& ui, const BuildObjectTable& table, const ScreenLayout& layout);

// False, logged, when a step fails.
bool AddLoadingScene(SceneBuild& scene);
