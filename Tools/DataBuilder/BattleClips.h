// The battle's legacy animation clips, made in code: the enemies' model clips (the intro whose
// event calls the model relay's first signal, idle, overlay, death) and the shooters' attack layer
// clips on their upper-body bone, the vehicle's five driving clips on its chest and turret, and
// the building block's clip while it is carried.
#pragma once
#include <string>
#include <vector>

#include "Runtime/Core/Math/Vector3.h"

class AnimationClip;
class BuildObjects;
class GameObject;
class Object;
class SceneBuild;

// How high a shooter's upper-body bone sits on its model, where the attack layer's clips rest it,
// and the vehicle's turret below its chest, which the hurt clip shakes.
inline constexpr float kShooterUpperBodyHeight = 0.7f;
inline constexpr char kVehicleTurretChild[] = "Turret";

struct BattleClips {
    // The intro first: it is the enemy model's default clip.
    std::vector<AnimationClip*> enemy;
    std::vector<AnimationClip*> shooter;
    std::vector<AnimationClip*> vehicle;
    AnimationClip* blockCarried = nullptr;

    // Every clip, in a fixed order, for their file and the level's preloaded assets; empty when
    // one could not be made.
    std::vector<Object*> All() const;
};

BattleClips MakeBattleClips(BuildObjects& objects);

// Every curve eases in and out of each of its keys.
struct ClipVectorKey {
    float time;
    Vector3f value;
};
// One key of a turn: degrees about the turn's axis at a time.
struct ClipAngleKey {
    float time;
    float degrees;
};
// Moves or scales the object at `path` below the animated model ("" is the model itself).
struct ClipMove {
    std::string path;
    const char* property;  // "m_LocalPosition" or "m_LocalScale"
    std::vector<ClipVectorKey> keys;
};
// Turns the object at `path` about one axis from its rest orientation, the identity.
struct ClipTurn {
    std::string path;
    Vector3f axis;
    std::vector<ClipAngleKey> keys;
};
// A clip made in code: its moves and turns of objects below the animated model.
struct ClipRecipe {
    std::string name;
    int wrapMode;
    std::vector<ClipMove> moves;
    std::vector<ClipTurn> turns;
};

AnimationClip* MakeClip(BuildObjects& objects, const ClipRecipe& recipe);
// A clip of that name and wrap mode that turns the object at `path` below the animated model ("" is
// the model itself) about `axis` from its rest orientation, the identity; null when it cannot be made.
AnimationClip* MakeTurnClip(BuildObjects& objects, const std::string& name, int wrapMode, const std::string& path,
                            const Vector3f& axis, const std::vector<ClipAngleKey>& keys);
// The weapons' clips: the recoil of a weapon's model child and the gatling's barrels turning in
// their barrel; null where one cannot be made.
struct WeaponClips {
    AnimationClip* fire = nullptr;
    AnimationClip* barrelSpin = nullptr;
};
WeaponClips MakeWeaponClips(BuildObjects& objects);
// One key of an even scale: the scale the object has at that time.
struct ScaleKey {
    float time;
    float scale;
};
// A clip of `wrapMode` that scales the animated object evenly through the keys; null when it
// cannot be made.
AnimationClip* MakeScaleClip(BuildObjects& objects, const char* name, int wrapMode, const std::vector<ScaleKey>& keys);

// An Animation on `model` holding the clips, the first as its default clip, played when the
// object becomes active when `playFirst`; false, logged, when it cannot be placed.
bool AddClipAnimation(SceneBuild& scene, GameObject& model, const std::vector<AnimationClip*>& clips, bool playFirst);
