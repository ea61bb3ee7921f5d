// The game's title scene, level 0 of the game: the game's name over a starfield and its menu of
// five 3-D buttons, whose play button leaves for the sector map.
#pragma once

class BuildObjectTable;
class BuildObjects;
class GameObject;
class SceneBuild;

// `fingerMotion` is the prefab of the per-finger motion recognizer, which turns the device's
// touches into the finger down, move and up events the menu follows. False, logged, when a step
// fails.
bool AddTitleScene(SceneBuild& scene, BuildObjects& objects, BuildObjectTable& table, GameObject& fingerMotion);
