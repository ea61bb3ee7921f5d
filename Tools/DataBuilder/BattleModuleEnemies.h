// The battle's module-driven enemies: prefabs whose motion and attacks are enemy modules that run
// in the states of the enemy's state machine, each module tuned from the enemy's parameter table.
// - the orbiter orbits down to its working radius, then orbits on and fires an aimed shot on
//   every pulse;
// - the seeker settles to its radius, seeks an unclaimed building, pulls its top block up and
//   climbs away with it;
// - the gunner drops to its radius, waves about it firing bursts from four muzzles, and when its
//   time is up swells and leaves with its reward.
#pragma once
#include <vector>

class AnimationClip;
class BuildObjectTable;
class BuildObjects;
class BuildScripts;
class GameObject;
class Object;
class SceneBuild;
struct BattleAssets;

struct BattleModuleEnemies {
    GameObject* orbiter = nullptr;
    GameObject* seeker = nullptr;
    GameObject* gunner = nullptr;
    // The clips the modules play on the models: the pull, the carry and the two bursts.
    std::vector<AnimationClip*> clips;

    std::vector<Object*> Prefabs() const;
};

// The modules' clips; empty when one could not be made.
std::vector<AnimationClip*> MakeModuleEnemyClips(BuildObjects& objects);
// `prefabs` places the enemies; their shots are the game's enemy shot `shot`. `made.clips` must
// hold the modules' clips. False, logged, when one cannot be made.
bool AddModuleEnemyPrefabs(SceneBuild& prefabs, const BattleAssets& assets, GameObject& shot, BattleModuleEnemies& made);
// The clips and the prefabs in level 0's shared assets from the group's path-ID base, preloaded
// with the level.
bool AddModuleEnemies(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts, const BattleAssets& assets,
                      GameObject& shot, BattleModuleEnemies& made);
