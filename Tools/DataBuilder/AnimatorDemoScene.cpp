/*
 * Builds the animator demonstration's level: figures of blocks on bone objects, with animators and
 * reporting scripts. BuildAnimatorDemo gives BuildDemoStage the materials, the animation assets
 * and a callback that fills the scene; the callback dereferences those assets, so they have to be
 * made before it runs. AddRig creates the bone objects and records them in a map by path, where
 * later steps find the bones to dress or to watch. Steps report failure by null or false, and the
 * && chains stop at the first one.
 */
#include "Tools/DataBuilder/AnimatorDemoScene.h"

#include <cmath>
#include <map>
#include <string>

#include "Managed/Game/Demos/RestReport.h"
#include "Managed/Game/Demos/SwingReport.h"
#include "Managed/Game/Demos/WaveTally.h"
#include "Runtime/Animator/Animator.h"
#include "Runtime/Animator/AnimatorController.h"
#include "Runtime/Animator/Avatar.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Tools/DataBuilder/AnimatorDemoAssets.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/DemoAssets.h"
#include "Tools/DataBuilder/DemoStage.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kLimbThickness = 0.12f;
constexpr float kLedgeThickness = 0.2f;

struct Looks {
    Material* ground = nullptr;
    Material* body = nullptr;
    Material* legs = nullptr;
    Material* waving = nullptr;
    Material* mover = nullptr;
    Material* climber = nullptr;
    Material* step = nullptr;
};

Looks MakeLooks(BuildObjects& objects, DemoAssets& assets) {
    // Values are matched to the fields of Looks by position, so a new look must take the same
    // place in both.
    return {assets.Colour(objects, "Ground", ColorRGBAf(0.3f, 0.33f, 0.3f, 1)),
            assets.Colour(objects, "Body", ColorRGBAf(0.8f, 0.75f, 0.65f, 1)),
            assets.Colour(objects, "Legs", ColorRGBAf(0.9f, 0.5f, 0.1f, 1)),
            assets.Colour(objects, "WavingArm", ColorRGBAf(0.85f, 0.2f, 0.85f, 1)),
            assets.Colour(objects, "Mover", ColorRGBAf(0.2f, 0.45f, 0.95f, 1)),
            assets.Colour(objects, "Climber", ColorRGBAf(0.3f, 0.8f, 0.4f, 1)),
            assets.Colour(objects, "Step", ColorRGBAf(0.6f, 0.45f, 0.3f, 1))};
}

// The scene's steps dereference their looks without checking them, so each new look has to be
// listed here too.
bool AllMade(const Looks& looks) {
    for (Material* look : {looks.ground, looks.body, looks.legs, looks.waving, looks.mover, looks.climber, looks.step})
        if (look == nullptr) return false;
    return true;
}

using Rig = std::map<std::string, GameObject*>;

// The rig's bones as game objects under `root`, named by the last part of their paths.
template <size_t N>
bool AddRig(SceneBuild& scene, GameObject& root, const AnimatorDemoBone (&bones)[N], Rig& rig) {
    for (const AnimatorDemoBone& bone : bones) {
        const std::string path = bone.path;
        const size_t slash = path.rfind('/');
        // A parent that is not in the map yet makes operator[] insert a null, which ends in false
        // below. The bone tables must therefore list a parent before its children.
        GameObject* parent = slash == std::string::npos ? &root : rig[path.substr(0, slash)];
        // Without a slash, npos + 1 wraps to 0 and the whole path is the name. The names from the
        // figure down thus spell the paths that the clips' bindings hash, so renaming an object
        // would part it from its curves.
        GameObject* object = parent != nullptr ? scene.AddGameObject(path.substr(slash + 1).c_str(), bone.position, 0, parent) : nullptr;
        if (object == nullptr) return false;
        rig[path] = object;
    }
    return true;
}

// A limb's block from its joint along `reach` (in the bone's space).
bool AddLimb(SceneBuild& scene, const DemoAssets& assets, GameObject* bone, const Vector3f& reach, Material& look) {
    // The thickness is added on every axis, so a block passes each end of its limb by 0.06. A leg
    // of (0, -0.9, 0) gives a block of 0.12 by 1.02 by 0.12 centred 0.45 below its joint. fabs
    // keeps the size positive for limbs that point down or left.
    const Vector3f size(std::fabs(reach.x) + kLimbThickness, std::fabs(reach.y) + kLimbThickness, std::fabs(reach.z) + kLimbThickness);
    return bone != nullptr && AddDemoBlock(scene, assets, bone, "Look", reach * 0.5f, size, look) != nullptr;
}

// The strider passes null for `avatar` and goes without a rig; the mover and the climbers pass
// theirs.
Animator* AddAnimator(SceneBuild& scene, GameObject& figure, AnimatorController& controller, Avatar* avatar) {
    auto* animator = scene.AddComponent<Animator>(figure, kClassAnimator);
    if (animator == nullptr) return nullptr;
    animator->SetRuntimeAnimatorController(PPtr<RuntimeAnimatorController>(&controller));
    animator->SetAvatar(PPtr<Avatar>(avatar));
    return animator;
}

// The generic figure: legs, torso, head and arms on its bones, the right arm in its own look.
GameObject* AddFigure(SceneBuild& scene, const DemoAssets& assets, const char* name, const Vector3f& at, Material& body, Material& legs,
                      Material& rightArm, Rig& rig) {
    GameObject* figure = scene.AddGameObject(name, at);
    if (figure == nullptr || !AddRig(scene, *figure, kAnimatorDemoFigureBones, rig)) return nullptr;
    const Vector3f leg(0, -kAnimatorDemoLegLength, 0), arm(0, -kAnimatorDemoArmLength, 0);
    // With the hips at 1.0, a leg's block ends 0.04 above the figure's origin. The torso reaches
    // from the spine to 0.66 above it, and the head from 0.72 to 0.92.
    const bool dressed = AddLimb(scene, assets, rig["Hips/LeftLeg"], leg, legs) && AddLimb(scene, assets, rig["Hips/RightLeg"], leg, legs) &&
                         AddLimb(scene, assets, rig["Hips/Spine/LeftArm"], arm, body) && AddLimb(scene, assets, rig[kAnimatorDemoRightArm], arm, rightArm) &&
                         AddDemoBlock(scene, assets, rig["Hips/Spine"], "Torso", Vector3f(0, 0.33f, 0), Vector3f(0.34f, 0.66f, 0.3f), body) &&
                         AddDemoBlock(scene, assets, rig["Hips/Spine"], "Head", Vector3f(0, 0.82f, 0), Vector3f(0.2f, 0.2f, 0.2f), body);
    return dressed ? figure : nullptr;
}

bool AddStrider(SceneBuild& scene, const DemoAssets& assets, const Looks& looks, AnimatorController& controller) {
    Rig rig;
    GameObject* strider = AddFigure(scene, assets, kAnimatorDemoStrider, kAnimatorDemoStriderAt, *looks.body, *looks.legs, *looks.waving, rig);
    // The figure, its animator and its tally must all succeed before the left leg is looked up and
    // given the swing report; otherwise `swing` stays null and nothing is set on it.
    ScriptRef<Game::SwingReport> swing = strider != nullptr && AddAnimator(scene, *strider, controller, nullptr) != nullptr &&
                                                 scene.AddScript<Game::WaveTally>(*strider)
                                             ? scene.AddScript<Game::SwingReport>(*rig[kAnimatorDemoLeftLeg])
                                             : nullptr;
    if (!swing) return false;
    swing->watchFrom = kAnimatorDemoWatchFrom;
    swing->reportAt = kAnimatorDemoReportSeconds;
    return true;
}

// A null object gives false, so a lookup in the bone map can be passed straight in.
bool AddRestReport(SceneBuild& scene, GameObject* object) {
    ScriptRef<Game::RestReport> report = object != nullptr ? scene.AddScript<Game::RestReport>(*object) : nullptr;
    if (report) report->reportAt = kAnimatorDemoReportSeconds;
    return bool(report);
}

// The strider's twin on the ledge, carried along it by root motion through its generic rig.
bool AddMover(SceneBuild& scene, const DemoAssets& assets, const Looks& looks, const AnimatorDemoAssets& animation) {
    Rig rig;
    GameObject* mover = AddFigure(scene, assets, kAnimatorDemoMover, kAnimatorDemoMoverStart, *looks.mover, *looks.legs, *looks.mover, rig);
    // The ledge's centre lies half its thickness, 0.1, below the mover's start, which puts its top
    // at the height the mover starts from.
    return mover != nullptr && AddAnimator(scene, *mover, *animation.stride, animation.strideRig) != nullptr && AddRestReport(scene, mover) &&
           AddDemoBlock(scene, assets, nullptr, "Ledge", Vector3f(0, kAnimatorDemoMoverStart.y - kLedgeThickness * 0.5f, 0),
                        Vector3f(11, kLedgeThickness, 1.2f), *looks.ground) != nullptr;
}

// A humanoid on its rig with a block along each bone to its first child, feet on the ankles, and a
// step under its left foot; its left ankle logs where it stands.
bool AddClimber(SceneBuild& scene, const DemoAssets& assets, const Looks& looks, const char* name, const Vector3f& at,
                AnimatorController& controller, Avatar& rig) {
    Rig bones;
    GameObject* climber = scene.AddGameObject(name, at);
    if (climber == nullptr || !AddRig(scene, *climber, kAnimatorDemoClimberBones, bones) || AddAnimator(scene, *climber, controller, &rig) == nullptr)
        return false;
    // Each bone but the pelvis gets a block that hangs on its parent and reaches to the bone, so
    // the pelvis carries three: to both thighs and to the waist. Bones without children carry none
    // from this loop, which is why feet and head are added below.
    for (const AnimatorDemoBone& bone : kAnimatorDemoClimberBones) {
        const std::string path = bone.path;
        const size_t slash = path.rfind('/');
        if (slash != std::string::npos && !AddLimb(scene, assets, bones[path.substr(0, slash)], bone.position, *looks.climber)) return false;
    }
    // The foot's block spans from the ankle down by the ankle's height, 0.08, so its sole meets
    // the step's top when the ankle stands at 0.38. Along z it runs from -0.07 to 0.19, further
    // forward than back.
    const Vector3f foot(0, -kAnimatorDemoAnkleHeight * 0.5f, 0.06f), footSize(0.12f, kAnimatorDemoAnkleHeight, 0.26f);
    // The step stands on the climber's own ground level: centred at 0.15 and 0.3 high, it spans 0
    // to 0.3 above `at`, under the left foot's goal.
    const Vector3f stepAt = at + Vector3f(kAnimatorDemoLeftFootAt.x, kAnimatorDemoStepTop * 0.5f, 0);
    // Both ankles get a report, the right one as well as the left.
    return AddDemoBlock(scene, assets, bones[kAnimatorDemoClimberLeftFoot], "Foot", foot, footSize, *looks.climber) != nullptr &&
           AddDemoBlock(scene, assets, bones[kAnimatorDemoClimberRightFoot], "Foot", foot, footSize, *looks.climber) != nullptr &&
           AddDemoBlock(scene, assets, bones["Pelvis/Waist/Ribs/Nape/Skull"], "Head", Vector3f(0, 0.1f, 0), Vector3f(0.2f, 0.22f, 0.22f),
                        *looks.climber) != nullptr &&
           AddDemoBlock(scene, assets, nullptr, "Step", stepAt, Vector3f(0.4f, kAnimatorDemoStepTop, 0.6f), *looks.step) != nullptr &&
           AddRestReport(scene, bones[kAnimatorDemoClimberLeftFoot]) && AddRestReport(scene, bones[kAnimatorDemoClimberRightFoot]);
}

bool BuildAnimatorDemo(BuildObjects& objects, BuildObjectTable& table) {
    // Outlives both lambdas, which capture it by reference: the first fills it and the second
    // reads the controllers and rigs out of it.
    AnimatorDemoAssets animation;
    const auto addAnimation = [&objects, &animation](DemoAssets& assets) {
        bool animated = false;
        animation = MakeAnimatorDemoAssets(objects, animated);
        // Nothing is added after a failure, when some assets may be null.
        if (animated) assets.made.insert(assets.made.end(), animation.made.begin(), animation.made.end());
        return animated;
    };
    return BuildDemoStage(objects, table, MakeLooks, AllMade, addAnimation, [&animation](SceneBuild& scene, const DemoAssets& assets, const Looks& looks) {
        // The view's target; the camera stands at the same height, moved back along -z, so that it
        // looks along +z at swings that turn about z.
        const Vector3f at(0, kAnimatorDemoViewHeight, 0);
        // The floor's block is 0.2 high and centred at -0.1, which puts its top at 0. Finish comes
        // last in the chain, so it is reached only when every figure was added.
        return AddDemoView(scene, at - Vector3f(0, 0, kAnimatorDemoViewDistance), at).camera != nullptr &&
               AddDemoBlock(scene, assets, nullptr, "Floor", Vector3f(0, -0.1f, 0), Vector3f(11, 0.2f, 3), *looks.ground) != nullptr &&
               AddStrider(scene, assets, looks, *animation.strider) && AddMover(scene, assets, looks, animation) &&
               AddClimber(scene, assets, looks, kAnimatorDemoClimberWithIK, kAnimatorDemoClimberWithIKAt, *animation.climbWithIK, *animation.climberRig) &&
               AddClimber(scene, assets, looks, kAnimatorDemoClimberWithoutIK, kAnimatorDemoClimberWithoutIKAt, *animation.climbWithoutIK,
                          *animation.climberRig) &&
               scene.Finish();
    });
}

}}  // namespace ::ORVEX_FILE_ID

// Builds a data folder with this one level and returns the result of the levels build; the lambda
// only passes its arguments on to BuildAnimatorDemo.
bool RunAnimatorDemoDataFolderBuild(const std::string& folder) {
    const LevelScenes levels = {LevelScenePath(kAnimatorDemoScene)};
    return RunLevelsDataFolderBuild(folder, levels,
                                    [](BuildObjects& objects, BuildObjectTable& table) { return ORVEX_FILE_ID::BuildAnimatorDemo(objects, table); });
}
