// The animator demonstration's assets, made in code. A generic figure's clips swing its legs and
// arms about the z axis, so that they show from a camera looking along +z: a walk and a run that
// a 1-D blend tree mixes by "Speed", and a wave and a rest of the right arm that a second layer,
// masked to that arm, plays in turn through transitions on exit times, the wave announcing itself
// through an animation event. A stride carries the same figure forward by root motion through a
// generic rig. A humanoid stance, a muscle clip in the human's own space, stands retargeted on a
// rig of other names, proportions and muscle axes than the sample humanoid's, its left foot's
// goal on a step: one controller reaches the feet's goals by foot IK, the other plays the pose
// alone.
#pragma once
#include <vector>

#include "Runtime/Core/Math/Vector3.h"

class AnimatorController;
class Avatar;
class BuildObjects;
class Object;

struct AnimatorDemoAssets {
    AnimatorController* strider = nullptr;
    AnimatorController* stride = nullptr;
    Avatar* strideRig = nullptr;
    Avatar* climberRig = nullptr;
    AnimatorController* climbWithIK = nullptr;
    AnimatorController* climbWithoutIK = nullptr;
    // Everything made, in order, for the level's shared assets.
    std::vector<Object*> made;
};

// The assets; `ok` false, logged, when one could not be made.
AnimatorDemoAssets MakeAnimatorDemoAssets(BuildObjects& objects, bool& ok);

// A rig's bone below its root, at its place in its parent's space, and the human bone it is
// (-1 for none); a parent comes before its children.
struct AnimatorDemoBone {
    const char* path;
    Vector3f position;
    int human = -1;
};
// The generic figure: the legs and arms hang from their joints along -y.
inline constexpr float kAnimatorDemoHipsHeight = 1.0f;
inline const AnimatorDemoBone kAnimatorDemoFigureBones[] = {
    {"Hips", Vector3f(0, kAnimatorDemoHipsHeight, 0)},  {"Hips/LeftLeg", Vector3f(0, 0, -0.12f)},
    {"Hips/RightLeg", Vector3f(0, 0, 0.12f)},           {"Hips/Spine", Vector3f(0, 0, 0)},
    {"Hips/Spine/LeftArm", Vector3f(0, 0.6f, -0.24f)}, {"Hips/Spine/RightArm", Vector3f(0, 0.6f, 0.24f)},
};
inline constexpr const char* kAnimatorDemoLeftLeg = "Hips/LeftLeg";
inline constexpr const char* kAnimatorDemoRightArm = "Hips/Spine/RightArm";
inline constexpr float kAnimatorDemoLegLength = 0.9f;
inline constexpr float kAnimatorDemoArmLength = 0.6f;

// The legs' swing either way of hanging straight, in degrees, and the blend's parameter.
inline constexpr float kAnimatorDemoWalkSwing = 20.0f;
inline constexpr float kAnimatorDemoRunSwing = 50.0f;
inline constexpr float kAnimatorDemoWalkSeconds = 1.0f;
inline constexpr float kAnimatorDemoRunSeconds = 0.6f;
inline constexpr float kAnimatorDemoSpeed = 0.5f;
// The arm's angle from hanging while it waves, raised forward, and while it rests, swung back out
// from behind the torso.
inline constexpr float kAnimatorDemoWaveAngle = 150.0f;
inline constexpr float kAnimatorDemoRestAngle = -40.0f;
// Wave and rest each play a second and hand over at this share of it, blending for a fifth of it.
inline constexpr float kAnimatorDemoArmSeconds = 1.0f;
inline constexpr float kAnimatorDemoArmExitTime = 0.8f;
inline constexpr float kAnimatorDemoArmBlend = 0.2f;
// The wave's event: its method and its time in the wave.
inline constexpr const char* kAnimatorDemoWaveEvent = "Waved";
inline constexpr float kAnimatorDemoWaveEventTime = 0.5f;
// One stride carries the figure this far along +x in this many seconds.
inline constexpr float kAnimatorDemoStrideLength = 1.2f;
inline constexpr float kAnimatorDemoStrideSeconds = 1.0f;

// The humanoid: its hips' height (the human's scale), its feet's places under its root, the
// step's top under the left foot, and how high the ankle stands above what the foot is on.
inline constexpr float kAnimatorDemoClimberHips = 1.1f;
inline constexpr float kAnimatorDemoAnkleHeight = 0.08f;
inline constexpr float kAnimatorDemoStepTop = 0.3f;
inline const Vector3f kAnimatorDemoLeftFootAt(-0.12f, kAnimatorDemoStepTop + kAnimatorDemoAnkleHeight, 0.0f);
inline const Vector3f kAnimatorDemoRightFootAt(0.12f, kAnimatorDemoAnkleHeight, 0.0f);
inline constexpr const char* kAnimatorDemoClimberLeftFoot = "Pelvis/LeftThigh/LeftShin/LeftAnkle";
inline constexpr const char* kAnimatorDemoClimberRightFoot = "Pelvis/RightThigh/RightShin/RightAnkle";
// The humanoid's rig: other names than the sample humanoid's, longer thighs, a higher pelvis, and
// muscle axes along its bones (made so in MakeAnimatorDemoAssets).
inline const AnimatorDemoBone kAnimatorDemoClimberBones[] = {
    {"Pelvis", Vector3f(0, kAnimatorDemoClimberHips, 0), 0},
    {"Pelvis/LeftThigh", Vector3f(-0.12f, -0.05f, 0), 1},
    {"Pelvis/LeftThigh/LeftShin", Vector3f(0, -0.52f, 0), 3},
    {kAnimatorDemoClimberLeftFoot, Vector3f(0, -0.45f, 0), 5},
    {"Pelvis/RightThigh", Vector3f(0.12f, -0.05f, 0), 2},
    {"Pelvis/RightThigh/RightShin", Vector3f(0, -0.52f, 0), 4},
    {kAnimatorDemoClimberRightFoot, Vector3f(0, -0.45f, 0), 6},
    {"Pelvis/Waist", Vector3f(0, 0.15f, 0), 7},
    {"Pelvis/Waist/Ribs", Vector3f(0, 0.22f, 0), 8},
    {"Pelvis/Waist/Ribs/Nape", Vector3f(0, 0.28f, 0), 9},
    {"Pelvis/Waist/Ribs/Nape/Skull", Vector3f(0, 0.12f, 0), 10},
    {"Pelvis/Waist/Ribs/LeftArm", Vector3f(-0.22f, 0.22f, 0), 13},
    {"Pelvis/Waist/Ribs/LeftArm/LeftForearm", Vector3f(-0.3f, 0, 0), 15},
    {"Pelvis/Waist/Ribs/LeftArm/LeftForearm/LeftWrist", Vector3f(-0.26f, 0, 0), 17},
    {"Pelvis/Waist/Ribs/RightArm", Vector3f(0.22f, 0.22f, 0), 14},
    {"Pelvis/Waist/Ribs/RightArm/RightForearm", Vector3f(0.3f, 0, 0), 16},
    {"Pelvis/Waist/Ribs/RightArm/RightForearm/RightWrist", Vector3f(0.26f, 0, 0), 18},
};
