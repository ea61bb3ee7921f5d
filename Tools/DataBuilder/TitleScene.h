// The game's the title scene, level 0 of the game: its menu of buttons that leaves for the sector map.
#pragma once

class BuildObjectTable;
class BuildObjects;
class SceneBuild;

// False, logged, when a step fails.
bool AddTitleScene(SceneBuild& scene, BuildObjects& objects, BuildObjectTable& table);
