// A character of the second language's toolkit: an upright body on a direct motor whose stored
// wish keeps it walking, a legacy animation with a base clip and four walk clips made in code, and
// the four-way driver that blends them by the way it walks against the way it faces.
#pragma once
#include <vector>

#include "Runtime/Core/Math/Vector3.h"

class AnimationClip;
class BuildObjects;
class GameObject;
class Object;
class SceneBuild;

// The clips' names, the states' names on the walker's animation.
inline constexpr const char* kWalkerBaseClip = "WalkerBase";
inline constexpr const char* kWalkerForwardClip = "WalkerForward";
inline constexpr const char* kWalkerBackwardClip = "WalkerBackward";
inline constexpr const char* kWalkerLeftClip = "WalkerLeft";
inline constexpr const char* kWalkerRightClip = "WalkerRight";
// The motor's full speed, units per second.
inline constexpr float kWalkerSpeed = 1.0f;

struct SecondaryWalkerClips {
    AnimationClip* base = nullptr;
    AnimationClip* forward = nullptr;
    AnimationClip* backward = nullptr;
    AnimationClip* left = nullptr;
    AnimationClip* right = nullptr;
    // For the level's shared assets and its preload list, before the scene is built; a null entry
    // means a clip could not be made.
    std::vector<Object*> All() const;
};

SecondaryWalkerClips MakeSecondaryWalkerClips(BuildObjects& objects);

// A walker named `name` at `at` that walks by `walk` (world space, its length the fraction of full
// speed) while facing `face` (zero: the way it walks); null, logged, when it cannot be placed.
GameObject* AddSecondaryWalker(SceneBuild& scene, const SecondaryWalkerClips& clips, const char* name, const Vector3f& at,
                               const Vector3f& walk, const Vector3f& face);
