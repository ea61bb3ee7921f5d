// The planet's buildings and the manager that points enemies at them: each building stands on a
// pivot at the planet's centre whose roll is the building's angle, shows its normal glow until an
// enemy claims it and its alert while one does, and takes its blocks from the scene's block pool.
#pragma once

class GameObject;
class SceneBuild;
struct BattleAssets;

// The manager's object, the buildings below it; null, logged, when a building cannot be placed.
GameObject* AddBuildings(SceneBuild& scene, const BattleAssets& assets, float planetRadius);
