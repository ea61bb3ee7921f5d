// The game's loading scene, which every change of level passes through: the loading screen with
// its camera, heading, progress bar, tip, overlay root and closing clip.
#pragma once

class BuildObjectTable;
class BuildObjects;
class SceneBuild;

// False, logged, when a step fails.
bool AddLoadingScene(SceneBuild& scene, BuildObjects& objects, BuildObjectTable& table);
