// The battle's module-driven enemies: prefabs whose motion and attacks are enemy modules that run
// in the states of the enemy's state machine, each module tuned from the enemy's parameter table.
// - the orbiter orbits down to its working radius, then orbits on and fires an aimed shot on
//   every pulse;
// - the seeker settles to its radius, seeks an unclaimed building, pulls its top block up and
//   climbs away with it;
// - the gunner drops to its radius, waves about it firing bursts from four muzzles and an aimed
//   shot whenever it lines up with the vehicle, and when its time is up swells and leaves with its
//   reward;
// - the barreler drops over the vehicle's start, fires curving shells from its two barrels in
//   turn and an aimed shot when the vehicle passes under it, trailing one engine's exhaust (the
//   other's emitter is switched off); a warp flash it leaves where it first arrived clears itself;
// - the volleyer drifts down, then rides a patrol curve throwing volleys of bombs, and leaves;
// - the follower drops to its radius and shadows the vehicle's moves, then
//   follows only its height and leaves;
// - the lifter orbits down, seeks a building, draws its top block up at a pull speed and hovers
//   holding it until shot down, when the block falls back.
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
    GameObject* barreler = nullptr;
    GameObject* volleyer = nullptr;
    GameObject* follower = nullptr;
    GameObject* lifter = nullptr;
    // The warp flash the barreler leaves where it arrives: not pooled, copied once per enemy.
    GameObject* warpFlash = nullptr;
    // The clips the modules play on the models: the pull, the carry and the two bursts; then the
    // barrels' warm-up on the barreler's own animation and the warp flash's clip.
    std::vector<AnimationClip*> clips;

    // The enemies the game pool holds, then the warp flash.
    std::vector<Object*> Prefabs() const;
    // The enemies the earlier waves do not bring, for the pool.
    std::vector<GameObject*> WaveEnemies() const;
};

// The modules' clips; empty when one could not be made.
std::vector<AnimationClip*> MakeModuleEnemyClips(BuildObjects& objects);
// `prefabs` places the enemies; their shots are the game's enemy shot `shot`, their curving ones
// `bomb`. `made.clips` must hold the modules' clips. False, logged, when one cannot be made.
bool AddModuleEnemyPrefabs(SceneBuild& prefabs, const BattleAssets& assets, GameObject& shot, GameObject& bomb,
                           BattleModuleEnemies& made);
// The clips and the prefabs in level 0's shared assets from the group's path-ID base, preloaded
// with the level.
bool AddModuleEnemies(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts, const BattleAssets& assets,
                      GameObject& shot, GameObject& bomb, BattleModuleEnemies& made);
