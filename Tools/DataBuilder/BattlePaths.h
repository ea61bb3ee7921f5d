// The enemies' paths round the planet: legacy clips whose x curve is the angle in degrees and y the
// radius, the scene's path animators (one per clip, named as it, found through the clip cache),
// and the step chains on the spawners' objects that every spawned enemy gets a copy of. Each path
// comes down from the spawn radius onto the vehicle's side of the planet, then sways over it.
#pragma once
#include <vector>

class AnimationClip;
class BuildObjects;
class GameObject;
class Object;
class SceneBuild;

enum class BattlePath { Walker, Shooter };

struct BattlePaths {
    AnimationClip* walkerApproach = nullptr;
    AnimationClip* walkerPatrol = nullptr;
    AnimationClip* shooterApproach = nullptr;
    AnimationClip* shooterPatrol = nullptr;

    // Every clip, in a fixed order, for their file and the level's preloaded assets; empty when
    // one could not be made.
    std::vector<Object*> All() const;
};

BattlePaths MakeBattlePaths(BuildObjects& objects);

// The angle a spawner of the path places its enemies at: the approach ends over the vehicle's start.
float PathSpawnAngle(BattlePath path);
// The name of the path's patrol clip, under which the clip cache holds it.
const char* PathPatrolClipName(BattlePath path);

// The animator of every path clip; the clip cache must precede them in the scene, so that it is
// awake when they register with it. False, logged, when one cannot be placed.
bool AddPathAnimators(SceneBuild& scene, const BattlePaths& paths);

// On the spawner's object: the steps of `path` and the driver the spawner copies onto each enemy.
bool AddPathChain(SceneBuild& scene, GameObject& spawner, BattlePath path);
