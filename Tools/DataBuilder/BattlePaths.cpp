#include "Tools/DataBuilder/BattlePaths.h"

#include <string>

#include "Managed/Game/AnimationStep.h"
#include "Managed/Game/AnimationStepRecord.h"
#include "Managed/Game/SingleClipAnimator.h"
#include "Managed/Game/StepDriver.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Core/Math/AnimationCurve.h"
#include "Runtime/Core/Math/MathConstants.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

// A path: the approach from the spawn radius, eased to a stop, then a sway over the vehicle that
// loops for as long as the enemy lives. Angles in degrees, radii in world units.
struct PathShape {
    const char* approachClip;
    float approachSeconds;
    float approachAngle;
    float approachDrop;
    const char* patrolClip;
    float patrolSeconds;
    float patrolSwing;
    float patrolRise;
};

// The walkers come in from the left of the vehicle's start and sway close over it; the shooters
// from the right, higher up and wider.
constexpr PathShape kWalkerPath{"WalkerApproach", 3.0f, 35.0f, -22.0f, "WalkerPatrol", 4.0f, 5.0f, 1.0f};
constexpr PathShape kShooterPath{"ShooterApproach", 3.5f, -40.0f, -16.0f, "ShooterPatrol", 5.0f, 7.0f, 1.5f};

const PathShape& ShapeOf(BattlePath path) { return path == BattlePath::Walker ? kWalkerPath : kShooterPath; }

AnimationCurve Curve(std::initializer_list<Keyframe> keys) {
    AnimationCurve curve(kMemAnimation);
    for (const Keyframe& key : keys) curve.AddKey(key);
    return curve;
}

Keyframe Key(float time, float value, float slope) {
    Keyframe key(time, value);
    key.inSlope = key.outSlope = slope;
    return key;
}

// From 0 to `to` over `seconds`, slowing to a stop: to·(2s − s²) for s = t / seconds.
AnimationCurve EaseOut(float seconds, float to) { return Curve({Key(0, 0, 2.0f * to / seconds), Key(seconds, to, 0)}); }

// One period of swing·sin(2πt / seconds), keyed at its quarters, so that it loops smoothly.
AnimationCurve Sway(float seconds, float swing) {
    const float quarter = seconds / 4.0f, slope = 2.0f * kPI * swing / seconds;
    return Curve({Key(0, 0, slope), Key(quarter, swing, 0), Key(2 * quarter, 0, -slope), Key(3 * quarter, -swing, 0),
                  Key(seconds, 0, slope)});
}

// One period of rise·(1 − cos(2πt / seconds)) / 2: up to `rise` half-way, back down at the end.
AnimationCurve Rise(float seconds, float rise) {
    const float quarter = seconds / 4.0f, slope = kPI * rise / seconds;
    return Curve({Key(0, 0, 0), Key(quarter, rise / 2, slope), Key(2 * quarter, rise, 0), Key(3 * quarter, rise / 2, -slope),
                  Key(seconds, 0, 0)});
}

AnimationClip* MakeClip(BuildObjects& objects, const char* name, const AnimationCurve& angle, const AnimationCurve& radius,
                        float seconds, int wrapMode) {
    AnimationClip* clip = objects.Make<AnimationClip>(kClassAnimationClip);
    if (clip == nullptr) return nullptr;
    clip->SetName(name);
    clip->SetCurve("", kClassTransform, PPtr<MonoScript>(), "localPosition.x", &angle);
    clip->SetCurve("", kClassTransform, PPtr<MonoScript>(), "localPosition.y", &radius);
    const AnimationCurve flat = Curve({Key(0, 0, 0), Key(seconds, 0, 0)});
    clip->SetCurve("", kClassTransform, PPtr<MonoScript>(), "localPosition.z", &flat);
    clip->SetWrapMode(wrapMode);
    return clip;
}

AnimationClip* MakeApproach(BuildObjects& objects, const PathShape& shape) {
    return MakeClip(objects, shape.approachClip, EaseOut(shape.approachSeconds, shape.approachAngle),
                    EaseOut(shape.approachSeconds, shape.approachDrop), shape.approachSeconds, kWrapOnce);
}

AnimationClip* MakePatrol(BuildObjects& objects, const PathShape& shape) {
    return MakeClip(objects, shape.patrolClip, Sway(shape.patrolSeconds, shape.patrolSwing),
                    Rise(shape.patrolSeconds, shape.patrolRise), shape.patrolSeconds, kWrapLoop);
}

// A root object named as its clip, which only its animator samples: it is kept still otherwise.
bool AddAnimator(SceneBuild& scene, AnimationClip& clip) {
    GameObject* object = scene.AddGameObject(clip.GetName());
    Animation* animation = object != nullptr ? scene.AddComponent<Animation>(*object, kClassAnimation) : nullptr;
    ScriptRef<Game::SingleClipAnimator> animator = animation != nullptr ? scene.AddScript<Game::SingleClipAnimator>(*object) : nullptr;
    if (!animator) return false;
    animation->GetClips().push_back(PPtr<AnimationClip>(&clip));
    animation->SetClip(PPtr<AnimationClip>(&clip));
    animation->SetPlayAutomatically(false);
    animator->autoPlay = false;
    return true;
}

// A chain step named "Step<number>" playing `clip`, `repeats` times more than once (-1: for ever).
ScriptRef<Game::AnimationStep> AddStep(SceneBuild& scene, GameObject& spawner, int number, const char* clip, int repeats) {
    ScriptRef<Game::AnimationStep> step = scene.AddScript<Game::AnimationStep>(spawner);
    if (!step) return nullptr;
    step->settings = New<Game::AnimationStepRecord>();
    step->settings->primaryName = ScriptString::FromUtf8("Step" + std::to_string(number));
    step->settings->secondaryName = ScriptString::FromUtf8(clip);
    step->settings->repeatCount = repeats;
    return step;
}

}}  // namespace ::ORVEX_FILE_ID

std::vector<Object*> BattlePaths::All() const {
    const std::vector<Object*> all = {walkerApproach, walkerPatrol, shooterApproach, shooterPatrol};
    for (Object* clip : all)
        if (clip == nullptr) return {};
    return all;
}

BattlePaths MakeBattlePaths(BuildObjects& objects) {
    using namespace ORVEX_FILE_ID;
    BattlePaths paths;
    paths.walkerApproach = MakeApproach(objects, kWalkerPath);
    paths.walkerPatrol = MakePatrol(objects, kWalkerPath);
    paths.shooterApproach = MakeApproach(objects, kShooterPath);
    paths.shooterPatrol = MakePatrol(objects, kShooterPath);
    return paths;
}

// A placement's positive angle turns the other way round from a path's positive step, so an
// approach from its own angle ends straight up.
float PathSpawnAngle(BattlePath path) { return ORVEX_FILE_ID::ShapeOf(path).approachAngle; }

const char* PathPatrolClipName(BattlePath path) { return ORVEX_FILE_ID::ShapeOf(path).patrolClip; }

bool AddPathAnimators(SceneBuild& scene, const BattlePaths& paths) {
    for (Object* clip : paths.All())
        if (!ORVEX_FILE_ID::AddAnimator(scene, *static_cast<AnimationClip*>(clip))) return false;
    return !paths.All().empty();
}

bool AddPathChain(SceneBuild& scene, GameObject& spawner, BattlePath path) {
    using namespace ORVEX_FILE_ID;
    const PathShape& shape = ShapeOf(path);
    ScriptRef<Game::AnimationStep> approach = AddStep(scene, spawner, 1, shape.approachClip, 0);
    ScriptRef<Game::AnimationStep> patrol = approach ? AddStep(scene, spawner, 2, shape.patrolClip, -1) : nullptr;
    ScriptRef<Game::StepDriver> driver = patrol ? scene.AddScript<Game::StepDriver>(spawner) : nullptr;
    if (!driver) return false;
    // The chain plays once; its last step never ends, so an enemy leaves only by dying.
    driver->loopLimit = 0;
    driver->steps->Add(approach);
    driver->steps->Add(patrol);
    return true;
}
