// The game's the loading scene that every change of level passes through.
#pragma once

class BuildObjectTable;
class BuildObjects;
class SceneBuild;

// False, logged, when a step fails.
bool AddLoadingScene(SceneBuild& scene, BuildObjects& objects, BuildObjectTable& table);
