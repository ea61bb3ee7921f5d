// The game's the sector map: its planets, their path bars and the map's interface.
#pragma once

class BuildObjectTable;
class BuildObjects;
class SceneBuild;

// False, logged, when a step fails.
bool AddSectorMapScene(SceneBuild& scene, BuildObjects& objects, BuildObjectTable& table);
