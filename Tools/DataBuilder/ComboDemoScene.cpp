/*
 * Builds the combo demonstration's level: clips and materials first, then a figure of blocks with
 * two bladed arms, a camera that follows it and the ground. RunComboDemoDataFolderBuild hands
 * BuildComboDemo to the level builder as a callback, which fills the objects and the table it is
 * lent. A failed step yields null or false, and the chained conditions then skip whatever depends
 * on it.
 */
#include "Tools/DataBuilder/ComboDemoScene.h"

#include <vector>

#include "Managed/Game/Demos/ComboDemoDriver.h"
#include "Managed/Game/SubstepAnimationBlender.h"
#include "Managed/Game/SwingTrail.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/OffsetFollower.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Graphics/MeshFilter.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Shaders/Material.h"
#include "Tools/DataBuilder/BattleClips.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildScripts.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/DemoAssets.h"
#include "Tools/DataBuilder/DemoStage.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kBladeLength = 1.8f;
// The ribbon covers the outer two thirds of the blade.
constexpr float kRibbonHeight = 1.2f;
// Paths from the figure, which holds the animation, down to the parts that the clips turn. They
// repeat the object names given in AddFigure, so a part that is renamed or moved to another parent
// needs its path changed here too.
const char* const kTorso = "Torso";
const char* const kArmA = "Torso/ArmA";
const char* const kArmB = "Torso/ArmB";
const Vector3f kYaw(0, 1, 0);
const Vector3f kPitch(1, 0, 0);
// Wide enough for the figure's wandering over hours.
constexpr float kGroundSize = 400.0f;

// The driver's clips by the names it plays them: the blades sweep about the vertical at the
// shoulders, the torso spins and bows.
std::vector<ClipRecipe> ComboClips() {
    // A key is a time in seconds and an angle in degrees. Clips that follow one another share a
    // pose: WindUp leaves ArmB at -130, where SwingB takes it up and sweeps 240 degrees to 110 in
    // half a second, while two equal keys hold ArmA at 40. AltWindUp and SwingA do the same with
    // the arms exchanged. Change an end angle together with the next clip's start, or the poses no
    // longer meet. Spin's quarter-turn keys give the way round, since 0 and 360 are the same
    // orientation.
    return {{"Intro", kWrapOnce, {}, {{kArmA, kPitch, {{0, -80}, {1.2f, 0}}}, {kArmB, kPitch, {{0, -80}, {1.2f, 0}}}}},
            {"Ready", kWrapLoop, {}, {{kArmA, kYaw, {{0, 20}, {1, 30}, {2, 20}}}, {kArmB, kYaw, {{0, -20}, {1, -30}, {2, -20}}}}},
            {"WindUp", kWrapClampForever, {}, {{kArmB, kYaw, {{0, -20}, {0.3f, -130}}}, {kArmA, kYaw, {{0, 20}, {0.3f, 40}}}}},
            {"SwingB", kWrapClampForever, {}, {{kArmB, kYaw, {{0, -130}, {0.5f, 110}}}, {kArmA, kYaw, {{0, 40}, {0.5f, 40}}}}},
            {"AltWindUp", kWrapClampForever, {}, {{kArmA, kYaw, {{0, 20}, {0.3f, 130}}}, {kArmB, kYaw, {{0, -20}, {0.3f, -40}}}}},
            {"SwingA", kWrapClampForever, {}, {{kArmA, kYaw, {{0, 130}, {0.5f, -110}}}, {kArmB, kYaw, {{0, -40}, {0.5f, -40}}}}},
            {"Spin", kWrapLoop, {},
             {{kTorso, kYaw, {{0, 0}, {0.25f, 90}, {0.5f, 180}, {0.75f, 270}, {1, 360}}},
              {kArmA, kYaw, {{0, 90}, {1, 90}}}, {kArmB, kYaw, {{0, -90}, {1, -90}}}}},
            {"Finish", kWrapClampForever, {},
             {{kTorso, kPitch, {{0, 0}, {0.3f, 25}, {1, 0}}}, {kArmA, kPitch, {{0, -60}, {0.3f, 40}, {1, 0}}},
              {kArmB, kPitch, {{0, -60}, {0.3f, 40}, {1, 0}}}}}};
}

// An arm at the shoulder with its blade, and the blade's ribbon turned so that its up runs out
// along the blade.
ScriptRef<Game::SwingTrail> AddArm(SceneBuild& scene, const DemoAssets& assets, GameObject& torso, const char* name, float x,
                                   Material& blade, Material& ribbon) {
    // The arm's origin is the shoulder, and the blade runs along the arm's +z: its block is
    // centred at 0.9, half its length, so it spans 0 to 1.8. The trail object sits at 1.8 - 1.2 =
    // 0.6, from where a ribbon 1.2 high reaches the tip.
    GameObject* arm = scene.AddGameObject(name, Vector3f(x, 0.3f, 0), 0, &torso);
    GameObject* trailObject =
        arm != nullptr && AddDemoBlock(scene, assets, arm, "Blade", Vector3f(0, 0, kBladeLength * 0.5f), Vector3f(0.1f, 0.1f, kBladeLength), blade)
            ? scene.AddGameObject("Trail", Vector3f(0, 0, kBladeLength - kRibbonHeight), 0, arm)
            : nullptr;
    // A step that fails leaves null for the next, so the one test of `trail` below covers the arm,
    // the blade and the components.
    MeshRenderer* renderer = trailObject != nullptr && scene.AddComponent<MeshFilter>(*trailObject, kClassMeshFilter) != nullptr
                                 ? scene.AddComponent<MeshRenderer>(*trailObject, kClassMeshRenderer)
                                 : nullptr;
    ScriptRef<Game::SwingTrail> trail = renderer != nullptr ? scene.AddScript<Game::SwingTrail>(*trailObject) : nullptr;
    if (!trail) return nullptr;
    // The forward direction comes first, then up: the trail's z points down and its y along the
    // arm's z, which is the way the blade points.
    Quaternionf alongBlade;
    LookRotation(Vector3f(0, -1, 0), Vector3f(0, 0, 1), alongBlade);
    trailObject->GetTransformPtr()->SetLocalRotation(alongBlade);
    renderer->SetMaterialCount(1);
    renderer->SetMaterial(PPtr<Material>(&ribbon), 0);
    trail->ribbonHeight = kRibbonHeight;
    trail->minSampleDistance = 0.02f;
    return trail;
}

// The figure; null, logged, when it cannot be made.
GameObject* AddFigure(SceneBuild& scene, DemoAssets& assets, BuildObjects& objects, const std::vector<AnimationClip*>& clips) {
    Material* body = assets.Colour(objects, "Figure", ColorRGBAf(0.8f, 0.75f, 0.65f, 1));
    Material* blade = assets.Colour(objects, "Blade", ColorRGBAf(0.85f, 0.88f, 0.95f, 1));
    Material* ribbonA = assets.Tint(objects, "RibbonA", ColorRGBAf(0.2f, 0.9f, 1.0f, 0.8f));
    Material* ribbonB = assets.Tint(objects, "RibbonB", ColorRGBAf(1.0f, 0.25f, 0.85f, 0.8f));
    // No object is made until the four materials exist. The legs' block, centred at 0.45 and 0.9
    // high, stands on y = 0.
    GameObject* figure = body != nullptr && blade != nullptr && ribbonA != nullptr && ribbonB != nullptr ? scene.AddGameObject("Swordsman") : nullptr;
    GameObject* torso = figure != nullptr && AddClipAnimation(scene, *figure, clips, false) &&
                                AddDemoBlock(scene, assets, figure, "Legs", Vector3f(0, 0.45f, 0), Vector3f(0.5f, 0.9f, 0.35f), *body) != nullptr
                            ? scene.AddGameObject("Torso", Vector3f(0, 1.2f, 0), 0, figure)
                            : nullptr;
    // The torso's origin is at 1.2, so the chest spans 0.95 to 1.65 and the shoulders, 0.3 above
    // that origin, are at 1.5. The arms hang from the torso, not the figure, so that its spin and
    // bow carry the blades along.
    ScriptRef<Game::SwingTrail> trailA =
        torso != nullptr && AddDemoBlock(scene, assets, torso, "Chest", Vector3f(0, 0.1f, 0), Vector3f(0.8f, 0.7f, 0.4f), *body) != nullptr
            ? AddArm(scene, assets, *torso, "ArmA", 0.5f, *blade, *ribbonA)
            : nullptr;
    ScriptRef<Game::SwingTrail> trailB = trailA ? AddArm(scene, assets, *torso, "ArmB", -0.5f, *blade, *ribbonB) : nullptr;
    // ArmB is not tried without ArmA, so reaching the driver means that both arms stand. The
    // driver is added last, and testing it alone tells whether the whole figure was made.
    ScriptRef<Game::ComboDemoDriver> driver =
        trailB && scene.AddScript<Game::SubstepAnimationBlender>(*figure) ? scene.AddScript<Game::ComboDemoDriver>(*figure) : nullptr;
    if (!driver) return nullptr;
    driver->trailA = trailA;
    driver->trailB = trailB;
    return figure;
}

// The figure slides on in a new heading at every swing, without end: the camera keeps its offset
// to it, so that it stays in view however far it goes.
bool AddFollowingView(SceneBuild& scene, GameObject& figure) {
    Camera* camera = AddDemoView(scene, Vector3f(0, 6, -7), Vector3f(0, 1, 0)).camera;
    ScriptRef<SecondaryGame::OffsetFollower> follower =
        camera != nullptr ? scene.AddScript<SecondaryGame::OffsetFollower>(camera->GetGameObject()) : nullptr;
    if (!follower) return false;
    // The follower is a script, so it is given a script-side handle to the figure's transform and
    // not the engine object itself.
    follower->target = SceneBuild::Handle<OrvexEngine::Transform>(*figure.GetTransformPtr());
    return true;
}

bool BuildComboDemo(BuildObjects& objects, BuildObjectTable& table) {
    const std::string shared = LevelSharedAssetsFileName(0);
    BuildScripts scripts(objects, table, shared, kDemoFirstScriptPathID);
    bool made = false;
    DemoAssets assets = MakeDemoAssets(objects, table, made);
    std::vector<AnimationClip*> clips;
    for (const ClipRecipe& recipe : ComboClips()) clips.push_back(MakeClip(objects, recipe));
    // If the shared assets could not be made, `ground` stays null, no figure is added and the test
    // below ends the build.
    Material* ground = made ? assets.Colour(objects, "Ground", ColorRGBAf(0.3f, 0.33f, 0.3f, 1)) : nullptr;
    // Tested before the scene is begun, so that AddFigure never gets a null clip.
    for (AnimationClip* clip : clips)
        if (clip == nullptr) return false;
    SceneBuild scene(objects, table, scripts, 0, kExtraScenePathID);
    GameObject* figure = ground != nullptr ? AddFigure(scene, assets, objects, clips) : nullptr;
    if (figure == nullptr) return false;
    // The clips were made outside `assets`, so they join its list before PlaceDemoAssets is given
    // it. The figure's materials have been made by then as well.
    assets.made.insert(assets.made.end(), clips.begin(), clips.end());
    // The ground block is centred at -0.1 and 0.2 thick, which puts its top at y = 0, under the
    // legs. Finish comes last, once the camera and the ground are in the scene.
    return PlaceDemoAssets(assets, table, kDemoFirstAssetPathID) && AddFollowingView(scene, *figure) &&
           AddDemoBlock(scene, assets, nullptr, "Ground", Vector3f(0, -0.1f, 0), Vector3f(kGroundSize, 0.2f, kGroundSize), *ground) != nullptr &&
           scene.Finish();
}

}}  // namespace ::ORVEX_FILE_ID

bool RunComboDemoDataFolderBuild(const std::string& folder) {
    const LevelScenes levels = {LevelScenePath(kComboDemoScene)};
    return RunLevelsDataFolderBuild(folder, levels,
                                    [](BuildObjects& objects, BuildObjectTable& table) { return ORVEX_FILE_ID::BuildComboDemo(objects, table); });
}
