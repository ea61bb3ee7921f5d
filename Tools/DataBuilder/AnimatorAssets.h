// The animator's sample assets, made in code: a generic avatar with a root-motion bone, a humanoid
// avatar whose human skeleton carries axes and limits, muscle clips with streamed, dense and
// constant curves, and a controller with two layers over one state machine (masks, states,
// transitions on every kind of condition, parameters, and 1-D and 2-D blend trees with the pair
// and neighbour arrays the 2-D methods read).
#pragma once
#include <memory>
#include <vector>

class AnimationClip;
struct ClipMuscleConstant;
class AnimatorController;
class Avatar;
class BuildObjects;
class Object;

struct AnimatorAssets {
    Avatar* genericAvatar = nullptr;
    Avatar* humanoidAvatar = nullptr;
    // Idle, walk, run, jump and the four strafes, in that order.
    std::vector<AnimationClip*> clips;
    // A humanoid walk: root, motion, feet goals and knee muscles over one looping second.
    AnimationClip* humanWalk = nullptr;
    AnimatorController* controller = nullptr;

    // Every asset in a fixed order; empty when one could not be made.
    std::vector<Object*> All() const;
};

AnimatorAssets MakeAnimatorAssets(BuildObjects& objects);

// Dense curves over one looping second: curve k ramps from first[k] at 0 to last[k] at 1.
std::unique_ptr<ClipMuscleConstant> MakeRampMuscleClip(const std::vector<float>& first, const std::vector<float>& last);

// A walk on the generic avatar: a clip whose motion curves carry the hips forward at `speed`
// units a second, looping each second, with gravity weighing on its root motion, and a controller
// of one layer whose one state plays it. The walker's rig is Root/Hips/Spine/Head below it.
struct GenericWalkAssets {
    Avatar* avatar = nullptr;
    AnimationClip* walk = nullptr;
    AnimatorController* controller = nullptr;

    // Every asset in a fixed order; empty when one could not be made.
    std::vector<Object*> All() const;
};

GenericWalkAssets MakeGenericWalkAssets(BuildObjects& objects, float speed);

// The names the controller is made of, for its users.
namespace AnimatorAssetNames {
inline constexpr char kSpeed[] = "Speed";
inline constexpr char kDirection[] = "Direction";
inline constexpr char kJump[] = "Jump";
inline constexpr char kGrounded[] = "Grounded";
inline constexpr char kMode[] = "Mode";
inline constexpr const char* kStates[] = {"Idle", "Locomotion", "Strafe", "Jump"};
inline constexpr const char* kClips[] = {"Idle", "Walk", "Run", "JumpUp", "StrafeForward", "StrafeRight", "StrafeBack", "StrafeLeft"};
}  // namespace AnimatorAssetNames
