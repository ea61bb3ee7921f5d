/*
 * Builds a one-level data folder with a lit box, a camera scripted to orbit it, and a gesture
 * object. Scene objects and recognizer prefabs go through two SceneBuilds that share one
 * BuildScripts, while the box's mesh and material are placed in the table directly. The box comes
 * first because the camera needs its transform as target. Each step returns null or false on
 * failure, which stops the steps after it and fails the build.
 */
#include "Tools/DataBuilder/CameraScene.h"

#include "Managed/Game/DepthOcclusionEffect.h"
#include "Managed/Game/FilmGrainEffect.h"
#include "Managed/Game/PinchZoomCamera.h"
#include "Managed/Game/TouchOrbitCamera.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/DragGestureRecognizer.h"
#include "Managed/Plugins/GestureFlags.h"
#include "Managed/Plugins/GlobalGestureFlags.h"
#include "Managed/Plugins/PerFingerGestureFlags.h"
#include "Managed/Plugins/PinchGestureRecognizer.h"
#include "Managed/Plugins/RecognizerPrefabs.h"
#include "Managed/Plugins/TouchInputBackend.h"
#include "Managed/SampleScripts/SampleCameraProbe.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Shaders/Material.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/BuildScripts.h"
#include "Tools/DataBuilder/CubeMesh.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/ImageEffectShaders.h"
#include "Tools/DataBuilder/ImageEffectTextures.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

// In the level's shared assets: the scripts, then the box's mesh and material, then the gesture
// recognizers' prefabs.
constexpr int kScriptPathID = kExtraAssetPathID;
// Scripts, box assets and prefabs share one file, so each has its own range. Scripts can fill
// offsets 0 to 199; the mesh takes 200 and the material 201. A script that reached 200 would be
// refused by the table, because that ID is taken.
constexpr int kBoxAssetPathID = kExtraAssetPathID + 200;
constexpr int kPrefabPathID = kExtraAssetPathID + 300;

template <class T> ScriptRef<T> SharedAsset(const BuildObjectTable& table, int classID, const char* name) {
    // Looks the asset up by class and name among those already in the table, so it must have been
    // placed before the camera is built. A missing one gives a null handle, which AddCamera checks
    // at its end.
    Object* asset = FindImageEffectAsset(table, classID, name);
    return asset != nullptr ? SceneBuild::Handle<T>(*asset) : nullptr;
}

// The script instance of a prefab's one behaviour.
template <class T> ScriptRef<T> AddRecognizerPrefab(SceneBuild& prefabs, const char* name, std::vector<Object*>& roots) {
    GameObject* object = prefabs.AddGameObject(name);
    if (object == nullptr) return nullptr;
    // The root is collected for the level's preload even if adding the script then fails; the
    // caller sees the null handle and gives up before it uses the list.
    roots.push_back(object);
    return prefabs.AddScript<T>(*object);
}

// Whole-screen drags, pinches and two-finger drags, nothing per finger.
bool AddGestures(SceneBuild& scene, SceneBuild& prefabs, const BuildObjectTable& table) {
    std::vector<Object*> roots;
    GameObject* object = scene.AddGameObject("Gestures");
    ScriptRef<Plugins::TouchInputBackend> gestures = object != nullptr ? scene.AddScript<Plugins::TouchInputBackend>(*object) : nullptr;
    // Sits on the same object as the backend, and is added only if the backend was, so a single
    // test of `made` covers the object and both scripts.
    ScriptRef<Plugins::RecognizerPrefabs> made = gestures ? scene.AddScript<Plugins::RecognizerPrefabs>(*object) : nullptr;
    if (!made) return false;
    gestures->prefabs = made;
    made->drag = AddRecognizerPrefab<Plugins::DragGestureRecognizer>(prefabs, "Drag", roots);
    made->twoFingerDrag = AddRecognizerPrefab<Plugins::DragGestureRecognizer>(prefabs, "TwoFingerDrag", roots);
    made->pinch = AddRecognizerPrefab<Plugins::PinchGestureRecognizer>(prefabs, "Pinch", roots);
    // Only the flags named below are switched off; the others, such as the global drag and pinch,
    // keep the values the script instance was made with.
    Plugins::PerFingerGestureFlags& perFinger = *gestures->flags->perFinger;
    perFinger.motion = perFinger.longPress = perFinger.drag = perFinger.swipe = perFinger.tap = false;
    Plugins::GlobalGestureFlags& global = *gestures->flags->global;
    global.longPress = global.swipe = global.tap = global.rotation = false;
    global.twoFingerLongPress = global.twoFingerSwipe = global.twoFingerTap = false;
    // The order matters: the prefabs are finished only when all three recognizers exist, and their
    // roots join the preload only after that.
    return made->drag && made->twoFingerDrag && made->pinch && prefabs.Finish() && AddToLevelPreload(table, roots);
}

// The lit box at the origin that the camera orbits.
GameObject* AddBox(SceneBuild& scene, BuildObjects& objects, BuildObjectTable& table) {
    Shader* diffuse = FindDiffuse(table);
    Mesh* mesh = MakeCubeMesh(objects, "CameraBox", 1.0f);
    Material* material = objects.Make<Material>(kClassMaterial);
    // One test covers all three before the material is touched; whatever was made stays with
    // `objects`, which destroys it when the build ends.
    if (diffuse == nullptr || mesh == nullptr || material == nullptr) return nullptr;
    material->SetName("CameraBox");
    material->SetShader(diffuse);
    const std::vector<Object*> assets = {mesh, material};
    GameObject* sun = scene.AddGameObject("Sun");
    Light* light = sun != nullptr ? scene.AddComponent<Light>(*sun, kClassLight) : nullptr;
    GameObject* box = light != nullptr ? scene.AddGameObject("Box") : nullptr;
    // The mesh and material get their path IDs before they are preloaded or put on the box; the
    // short circuit stops at the first failure.
    if (box == nullptr || !table.AssignConsecutive(assets, LevelSharedAssetsFileName(0), kBoxAssetPathID) ||
        !AddToLevelPreload(table, assets) || !AddPrimitive(scene, *box, *mesh, *material))
        return nullptr;
    // `light` cannot be null here, since the box is only made once the light exists.
    light->SetType(kLightDirectional);
    return box;
}

// The orbit camera turns at once (no easing), so each drag shows in the frame it arrives; the
// pinch-zoom camera narrows the lens.
bool AddCamera(SceneBuild& scene, const BuildObjectTable& table, GameObject& target) {
    GameObject* object = scene.AddGameObject("Camera");
    Camera* camera = object != nullptr ? scene.AddComponent<Camera>(*object, kClassCamera) : nullptr;
    ScriptRef<Game::TouchOrbitCamera> orbit = camera != nullptr ? scene.AddScript<Game::TouchOrbitCamera>(*object) : nullptr;
    ScriptRef<Game::PinchZoomCamera> zoom = orbit ? scene.AddScript<Game::PinchZoomCamera>(*object) : nullptr;
    ScriptRef<Game::FilmGrainEffect> grain = zoom ? scene.AddScript<Game::FilmGrainEffect>(*object) : nullptr;
    ScriptRef<Game::DepthOcclusionEffect> occlusion = grain ? scene.AddScript<Game::DepthOcclusionEffect>(*object) : nullptr;
    // Each component is added only if the one before it succeeded, so a non-null `occlusion`
    // proves that the camera, orbit, zoom and grain exist too. The probe's handle is only tested,
    // as no field of it is set.
    if (!occlusion || !scene.AddScript<SampleScripts::SampleCameraProbe>(*object)) return false;
    object->SetTag(kMainCameraTag);
    // The orbit camera refers to the box's transform, so the box must belong to the same scene and
    // exist by now.
    orbit->target = SceneBuild::Handle<OrvexEngine::Transform>(*target.GetTransformPtr());
    orbit->smoothMotion = false;
    orbit->allowPanning = true;
    orbit->smoothPanning = false;
    zoom->zoomMethod = Game::PinchZoomCamera::ZoomMethod::FieldOfView;
    grain->basicNoiseShader = SharedAsset<OrvexEngine::Shader>(table, kClassShader, "Hidden/Film Grain");
    grain->colorNoiseShader = SharedAsset<OrvexEngine::Shader>(table, kClassShader, "Hidden/Film Grain Color");
    grain->grainPattern = SharedAsset<OrvexEngine::Texture>(table, kClassTexture2D, kFilmGrainTextureName);
    grain->scratchPattern = SharedAsset<OrvexEngine::Texture>(table, kClassTexture2D, kFilmScratchTextureName);
    occlusion->occlusionShader = SharedAsset<OrvexEngine::Shader>(table, kClassShader, "Hidden/Depth Occlusion");
    occlusion->noiseTexture = SharedAsset<OrvexEngine::Texture>(table, kClassTexture2D, kOcclusionNoiseTextureName);
    // The lookups above run without stopping, and this one test fails the build if any shader or
    // texture was not found.
    return grain->basicNoiseShader && grain->colorNoiseShader && grain->grainPattern && grain->scratchPattern &&
           occlusion->occlusionShader && occlusion->noiseTexture;
}

}}  // namespace ::ORVEX_FILE_ID

bool RunCameraDataFolderBuild(const std::string& folder) {
    using namespace ORVEX_FILE_ID;
    const LevelScenes levels = {LevelScenePath(kCameraScene)};
    return RunLevelsDataFolderBuild(folder, levels, [&](BuildObjects& objects, BuildObjectTable& table) {
        // Declared before the two scene builders because both take it; sharing it keeps one script
        // per class across the scene and the prefabs.
        BuildScripts scripts(objects, table, LevelSharedAssetsFileName(0), kScriptPathID);
        SceneBuild scene(objects, table, scripts, 0, kExtraScenePathID);
        // Unlike `scene`, this builder is given the shared assets file and its own first path ID,
        // which puts the recognizers outside the level's scene.
        SceneBuild prefabs(objects, table, scripts, 0, LevelSharedAssetsFileName(0), kPrefabPathID);
        GameObject* box = AddBox(scene, objects, table);
        // AddGestures finishes `prefabs` itself, while `scene` is finished last, once the box,
        // camera and gesture object have all been added.
        return box != nullptr && AddCamera(scene, table, *box) && AddGestures(scene, prefabs, table) && scene.Finish();
    });
}
