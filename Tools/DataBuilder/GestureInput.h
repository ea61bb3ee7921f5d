// The object that turns the device's touches into finger events, for the scenes whose behaviours
// hear fingers.
#pragma once

class SceneBuild;
struct BattlePrefabs;

// Each finger's motion, drag and tap, from the recognizers among the prefabs; no swipes, long
// presses or whole-screen gestures. False, logged, when it cannot be placed.
bool AddGestureInput(SceneBuild& scene, const BattlePrefabs& prefabs);
