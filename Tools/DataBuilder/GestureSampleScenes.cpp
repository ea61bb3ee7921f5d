/*
 * Builds a data folder of four levels: a menu and three scenes that each try out some gestures.
 * BuildGestureSamples makes the meshes, materials and recognizer prefabs first and places them in
 * level 0's shared assets, because the scenes built after them refer to them. Each helper reports
 * failure as null or false, and the first failure ends the build. The scene helpers chain their
 * steps, so one test of the last result stands for the whole chain.
 */
#include "Tools/DataBuilder/GestureSampleScenes.h"

#include <vector>

#include "Managed/Game/Demos/FingerHoldSample.h"
#include "Managed/Game/Demos/PinchTwistSample.h"
#include "Managed/Game/Demos/SampleMenu.h"
#include "Managed/Game/Demos/SampleMenuEntry.h"
#include "Managed/Game/Demos/SampleScreenUI.h"
#include "Managed/Game/Demos/SwipeParticleEmitter.h"
#include "Managed/Game/Demos/TouchGestureEventsSample.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/DragGestureRecognizer.h"
#include "Managed/Plugins/FingerMotionDetector.h"
#include "Managed/Plugins/LongPressGestureRecognizer.h"
#include "Managed/Plugins/PinchGestureRecognizer.h"
#include "Managed/Plugins/RecognizerPrefabs.h"
#include "Managed/Plugins/RotationGestureRecognizer.h"
#include "Managed/Plugins/SwipeGestureRecognizer.h"
#include "Managed/Plugins/TapGestureRecognizer.h"
#include "Managed/Plugins/TouchInputBackend.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Particles/EllipsoidParticleEmitter.h"
#include "Runtime/Particles/ParticleAnimator.h"
#include "Runtime/Particles/ParticleRenderer.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Shaders/Material.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BattleParticles.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/BattleShaders.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/BuildScripts.h"
#include "Tools/DataBuilder/CubeMesh.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/GameSkin.h"
#include "Tools/DataBuilder/SceneBuild.h"
#include "Tools/DataBuilder/SoftDiscTexture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;

// In level 0's shared assets: the scripts, the cube and its looks, then the recognizer prefabs.
constexpr int kFirstScriptPathID = kExtraAssetPathID;
// The scripts have the 100 IDs below this one, and the assets the 100 from here to the prefabs; a
// group that outgrows its range would run into the next.
constexpr int kFirstAssetPathID = kExtraAssetPathID + 100;
constexpr int kFirstPrefabPathID = kExtraAssetPathID + 200;
const Vector3f kCameraPosition(0, 0, -10);
const ColorRGBAf kBackground(0.12f, 0.14f, 0.2f, 1);
constexpr int kSparkTextureSize = 32;

// The looks of the samples' objects: one per object of the gesture events sample, the pinch
// sample's own and one for each of its gestures; and the soft dots of added light their bursts
// are drawn with.
struct SampleAssets {
    Mesh* cube = nullptr;
    Material* pressLook = nullptr;
    Material* tapLook = nullptr;
    Material* swipeLook = nullptr;
    Material* dragLook = nullptr;
    Material* pinchLook = nullptr;
    Material* twistLook = nullptr;
    Material* bothLook = nullptr;
    Shader* sparkShader = nullptr;
    Texture2D* sparkTexture = nullptr;
    Material* sparkLook = nullptr;
    // The order decides the path IDs, which are given out one after another: the cube gets
    // kFirstAssetPathID and sparkLook the ID ten above it. A new asset has to be listed here too,
    // or it gets no null check, no ID and no place in the preload.
    std::vector<Object*> All() const {
        return {cube, pressLook, tapLook, swipeLook, dragLook, pinchLook, twistLook, bothLook, sparkShader, sparkTexture, sparkLook};
    }
};

// Doesn't stop when something cannot be made. The field just stays null, and BuildGestureSamples
// finds it when it goes through All.
SampleAssets MakeSampleAssets(BuildObjects& objects, Shader& diffuse) {
    SampleAssets assets;
    // The mesh is given half the edge length, while the collider in AddSampleCube takes the whole
    // edge, so that the two cover the same space.
    assets.cube = MakeCubeMesh(objects, "SampleCube", kGestureSampleCubeSize / 2);
    // Each row holds the address of the field it fills, so one loop can make the seven materials,
    // which share the shader and differ in name and colour.
    const struct { Material** look; const char* name; ColorRGBAf colour; } looks[] = {
        {&assets.pressLook, "PressLook", {0.9f, 0.3f, 0.3f, 1}}, {&assets.tapLook, "TapLook", {0.3f, 0.8f, 0.3f, 1}},
        {&assets.swipeLook, "SwipeLook", {0.9f, 0.8f, 0.2f, 1}}, {&assets.dragLook, "DragLook", {0.3f, 0.5f, 1.0f, 1}},
        {&assets.pinchLook, "PinchLook", {0.2f, 0.9f, 0.9f, 1}}, {&assets.twistLook, "TwistLook", {0.9f, 0.3f, 0.9f, 1}},
        {&assets.bothLook, "PinchAndTwistLook", {1, 1, 1, 1}}};
    for (const auto& look : looks) {
        Material* material = objects.Make<Material>(kClassMaterial);
        if (material == nullptr) continue;
        material->SetName(look.name);
        material->SetShader(&diffuse);
        material->GetSavedProperties().m_Colors[Quillet::FastPropertyName("_Color").index] = look.colour;
        *look.look = material;
    }
    assets.sparkShader = MakeParticleGlowShader(objects);
    assets.sparkTexture = MakeSoftDiscTexture(objects, "SampleSpark", kSparkTextureSize);
    // The material needs both the shader and the texture; if either is missing it stays null too.
    // Its colour goes under _TintColor, not the _Color used by the looks above.
    assets.sparkLook = assets.sparkShader != nullptr && assets.sparkTexture != nullptr
                           ? MakeColouredMaterial(objects, assets.sparkShader, "SparkLook", ColorRGBAf(1, 0.9f, 0.6f, 1), "_TintColor")
                           : nullptr;
    // The texture is put in after the material is made, and only if there is one.
    if (assets.sparkLook != nullptr)
        assets.sparkLook->GetSavedProperties().m_TexEnvs[Quillet::FastPropertyName("_MainTex").index].m_Texture = PPtr<Texture>(assets.sparkTexture);
    return assets;
}

// The recognizer of each kind, each a prefab of its own.
struct RecognizerObjects {
    // Carries the RecognizerPrefabs script, the table through which the backends of the sample
    // scenes reach the recognizers.
    GameObject* holder = nullptr;
    // Kept so that the objects can be added to level 0's preload once they are built; the holder
    // is not in this list.
    std::vector<GameObject*> prefabs;
};

// Makes one object with a recognizer of type T and notes it in the list. The result is empty when
// the object or the script cannot be added, which the caller tests once for all the slots.
template <class T> ScriptRef<T> AddRecognizerPrefab(SceneBuild& scene, const char* name, RecognizerObjects& made) {
    GameObject* object = scene.AddGameObject(name);
    if (object == nullptr) return nullptr;
    made.prefabs.push_back(object);
    return scene.AddScript<T>(*object);
}

bool AddRecognizerPrefabs(SceneBuild& scene, RecognizerObjects& made) {
    using namespace Plugins;
    made.holder = scene.AddGameObject("Recognizer Prefabs");
    ScriptRef<RecognizerPrefabs> p = made.holder != nullptr ? scene.AddScript<RecognizerPrefabs>(*made.holder) : nullptr;
    if (!p) return false;
    // Fifteen slots are filled from seven recognizer classes. Slots of one class, such as
    // fingerDrag, drag and twoFingerDrag, still get an object each, and nothing but the object's
    // name and the slot is set apart here.
    p->fingerMotion = AddRecognizerPrefab<FingerMotionDetector>(scene, "Finger Motion", made);
    p->fingerDrag = AddRecognizerPrefab<DragGestureRecognizer>(scene, "Finger Drag", made);
    p->fingerTap = AddRecognizerPrefab<TapGestureRecognizer>(scene, "Finger Tap", made);
    p->fingerSwipe = AddRecognizerPrefab<SwipeGestureRecognizer>(scene, "Finger Swipe", made);
    p->fingerLongPress = AddRecognizerPrefab<LongPressGestureRecognizer>(scene, "Finger Long Press", made);
    p->drag = AddRecognizerPrefab<DragGestureRecognizer>(scene, "Drag", made);
    p->tap = AddRecognizerPrefab<TapGestureRecognizer>(scene, "Tap", made);
    p->swipe = AddRecognizerPrefab<SwipeGestureRecognizer>(scene, "Swipe", made);
    p->longPress = AddRecognizerPrefab<LongPressGestureRecognizer>(scene, "Long Press", made);
    p->pinch = AddRecognizerPrefab<PinchGestureRecognizer>(scene, "Pinch", made);
    p->rotation = AddRecognizerPrefab<RotationGestureRecognizer>(scene, "Rotation", made);
    p->twoFingerDrag = AddRecognizerPrefab<DragGestureRecognizer>(scene, "Two Finger Drag", made);
    p->twoFingerTap = AddRecognizerPrefab<TapGestureRecognizer>(scene, "Two Finger Tap", made);
    p->twoFingerSwipe = AddRecognizerPrefab<SwipeGestureRecognizer>(scene, "Two Finger Swipe", made);
    p->twoFingerLongPress = AddRecognizerPrefab<LongPressGestureRecognizer>(scene, "Two Finger Long Press", made);
    // A slot added above needs its test here as well, or its failure would go unnoticed.
    return p->fingerMotion && p->fingerDrag && p->fingerTap && p->fingerSwipe && p->fingerLongPress && p->drag && p->tap && p->swipe &&
           p->longPress && p->pinch && p->rotation && p->twoFingerDrag && p->twoFingerTap && p->twoFingerSwipe && p->twoFingerLongPress;
}

// The camera over the plane z = 0 and a light from behind it.
bool AddView(SceneBuild& scene) {
    GameObject* view = scene.AddGameObject("Main Camera", kCameraPosition);
    Camera* camera = view != nullptr ? scene.AddComponent<Camera>(*view, kClassCamera) : nullptr;
    GameObject* sun = camera != nullptr ? scene.AddGameObject("Light") : nullptr;
    Light* light = sun != nullptr ? scene.AddComponent<Light>(*sun, kClassLight) : nullptr;
    // The light comes last in the chain, so once it exists the view, camera and sun do too, and
    // the lines below can use them.
    if (light == nullptr) return false;
    view->SetTag(kMainCameraTag);
    camera->SetClearFlags(kClearSolidColor);
    camera->SetBackgroundColor(kBackground);
    light->SetType(kLightDirectional);
    Quaternionf along;
    // Turns the light's forward axis along (0.3, -0.4, 1): into the scene from the camera's side,
    // downwards and a little to the right. The faces towards the camera are therefore lit.
    LookRotation(Vector3f(0.3f, -0.4f, 1), Vector3f(0, 1, 0), along);
    sun->GetTransformPtr()->SetLocalRotation(along);
    return true;
}

// Points the scene's backend at the table on the shared holder, so one set of recognizers serves
// the three sample scenes. Unlike AddGestureInput it leaves the backend's flags alone.
// AddRecognizerPrefabs must have succeeded before, since the holder is used without a test.
bool AddGestures(SceneBuild& scene, const RecognizerObjects& recognizers) {
    GameObject* object = scene.AddGameObject("Gestures");
    ScriptRef<Plugins::TouchInputBackend> gestures = object != nullptr ? scene.AddScript<Plugins::TouchInputBackend>(*object) : nullptr;
    MonoBehaviour* holder = static_cast<MonoBehaviour*>(recognizers.holder->QueryComponentExactClassID(kClassMonoBehaviour));
    if (!gestures || holder == nullptr) return false;
    gestures->prefabs = ScriptRef<Plugins::RecognizerPrefabs>::FromObject(holder->GetInstance());
    return true;
}

// A cube of the look with a collider to be picked and an emitter that only bursts, whose sparks
// age, die and are drawn. They start in the cube's middle plane and fly out across it, so the cube
// hides them until they leave it and none crosses its face.
GameObject* AddSampleCube(SceneBuild& scene, const SampleAssets& assets, const char* name, const Vector3f& at, Material& look) {
    GameObject* cube = scene.AddGameObject(name, at);
    // The collider is added only once the cube has its mesh and look, so a null box stands for a
    // failure in any of the three steps.
    auto* box = cube != nullptr && AddPrimitive(scene, *cube, *assets.cube, look) ? scene.AddComponent<BoxCollider>(*cube, kClassBoxCollider)
                                                                                 : nullptr;
    LegacyParticles parts;
    // Fills parts with the emitter and renderer used below; they are read only after it has
    // returned true.
    if (box == nullptr || !AddLegacyParticles(scene, *cube, parts)) return nullptr;
    EllipsoidParticleEmitter* emitter = parts.emitter;
    box->SetSize(Vector3f(kGestureSampleCubeSize, kGestureSampleCubeSize, kGestureSampleCubeSize));
    // With emission off no sparks appear by themselves; they have to be asked for by a burst.
    emitter->emit = false;
    // Half the cube's edge in x and y. The zero depth here goes with the zero z of rndVelocity
    // below: a depth in either would let sparks come out through the face.
    emitter->ellipsoid = Vector3f(kGestureSampleCubeSize / 2, kGestureSampleCubeSize / 2, 0);
    emitter->minSize = 0.25f;
    emitter->maxSize = 0.4f;
    // Energy is a particle's life in seconds, so a spark lasts between 0.35 and 0.5.
    emitter->minEnergy = 0.35f;
    emitter->maxEnergy = 0.5f;
    // Equal bounds leave no chance in the count: a burst has 30 sparks.
    emitter->minEmission = 30.0f;
    emitter->maxEmission = 30.0f;
    emitter->rndVelocity = Vector3f(2.5f, 2.5f, 0);
    // The slot must exist before a material can be put into it.
    parts.renderer->SetMaterialCount(1);
    parts.renderer->SetMaterial(PPtr<Material>(assets.sparkLook), 0);
    return cube;
}

// The sample's object with its frame, whose help window is the given one or else the frame's own;
// null when it cannot be placed.
template <class T> ScriptRef<T> AddFramedSample(SceneBuild& scene, const char* name, const OrvexEngine::Rect* helpWindow = nullptr) {
    // Frame and sample share one object. The frame goes on first, and without it the sample is not
    // added.
    GameObject* object = scene.AddGameObject(name);
    ScriptRef<SampleScreenUI> frame = object != nullptr ? scene.AddScript<SampleScreenUI>(*object) : nullptr;
    if (!frame) return nullptr;
    // Without a window from the caller, helpRect is not touched.
    if (helpWindow != nullptr) frame->helpRect = *helpWindow;
    return scene.AddScript<T>(*object);
}

// Each cube is made only if the one before it was, so a sample that exists proves that all four
// cubes do, and the handles at the end can be taken from them without further tests.
bool AddGestureEventsScene(SceneBuild& scene, const SampleAssets& assets, const RecognizerObjects& recognizers) {
    GameObject* press = AddSampleCube(scene, assets, "LongPressCube", Vector3f(kGestureSampleLongPressX, 0, 0), *assets.pressLook);
    GameObject* tap = press != nullptr ? AddSampleCube(scene, assets, "TapCube", Vector3f(kGestureSampleTapX, 0, 0), *assets.tapLook) : nullptr;
    GameObject* swipe = tap != nullptr ? AddSampleCube(scene, assets, "SwipeCube", Vector3f(0, kGestureSampleSwipeY, 0), *assets.swipeLook) : nullptr;
    GameObject* drag = swipe != nullptr ? AddSampleCube(scene, assets, "DragCube", Vector3f(0, 0, 0), *assets.dragLook) : nullptr;
    // The swipe cube gets one more script than the others, SwipeParticleEmitter. If that cannot be
    // added, the sample is not made either.
    ScriptRef<TouchGestureEventsSample> sample =
        drag != nullptr && scene.AddScript<SwipeParticleEmitter>(*swipe) ? AddFramedSample<TouchGestureEventsSample>(scene, "Gesture events")
                                                                         : nullptr;
    if (!sample || !AddView(scene) || !AddGestures(scene, recognizers)) return false;
    sample->longPressObject = ObjectHandle(*press);
    sample->tapObject = ObjectHandle(*tap);
    sample->swipeObject = ObjectHandle(*swipe);
    sample->dragObject = ObjectHandle(*drag);
    return true;
}

// Borrows the looks of the gesture events sample: press for the first cube, drag for the held one
// and tap for the released one.
bool AddFingerHoldScene(SceneBuild& scene, const SampleAssets& assets, const RecognizerObjects& recognizers) {
    GameObject* down = AddSampleCube(scene, assets, "PressCube", Vector3f(kGestureSampleLongPressX, 0, 0), *assets.pressLook);
    GameObject* hold = down != nullptr ? AddSampleCube(scene, assets, "HoldCube", Vector3f(0, 0, 0), *assets.dragLook) : nullptr;
    GameObject* up = hold != nullptr ? AddSampleCube(scene, assets, "ReleaseCube", Vector3f(kGestureSampleTapX, 0, 0), *assets.tapLook) : nullptr;
    ScriptRef<FingerHoldSample> sample = up != nullptr ? AddFramedSample<FingerHoldSample>(scene, "Finger hold") : nullptr;
    if (!sample || !AddView(scene) || !AddGestures(scene, recognizers)) return false;
    sample->fingerDownObject = ObjectHandle(*down);
    sample->holdObject = ObjectHandle(*hold);
    sample->fingerUpObject = ObjectHandle(*up);
    // None of the three cubes wears the swipe look, so a cube changed to it stands out.
    sample->highlightMaterial = SceneBuild::Handle<OrvexEngine::Material>(*assets.swipeLook);
    return true;
}

// One cube is the target of both gestures. It starts in the drag look, which differs from the
// three materials given for pinch, twist and both together, so each state can be told from rest.
bool AddPinchTwistScene(SceneBuild& scene, const SampleAssets& assets, const RecognizerObjects& recognizers) {
    GameObject* target = AddSampleCube(scene, assets, "Target", Vector3f(0, 0, 0), *assets.dragLook);
    // The only sample here that passes a help window of its own.
    ScriptRef<PinchTwistSample> sample =
        target != nullptr ? AddFramedSample<PinchTwistSample>(scene, "Pinch and twist", &kPinchTwistHelpWindow) : nullptr;
    if (!sample || !AddView(scene) || !AddGestures(scene, recognizers)) return false;
    sample->target = TransformHandle(*target);
    sample->pinchMaterial = SceneBuild::Handle<OrvexEngine::Material>(*assets.pinchLook);
    sample->twistMaterial = SceneBuild::Handle<OrvexEngine::Material>(*assets.twistLook);
    sample->pinchAndTwistMaterial = SceneBuild::Handle<OrvexEngine::Material>(*assets.bothLook);
    sample->modeButtonRect = kPinchTwistModeButton;
    return true;
}

// The menu's tree: the one-finger node with two samples' entries and the two-finger node with one.
// Its heading takes the skin's label look: a style left unset loads as a plain one, black text on
// the dark screen.
bool AddMenuScene(SceneBuild& scene) {
    // The root carries the tree of nodes and entries, while the menu script sits on an object
    // beside it and reaches the tree through its root handle.
    GameObject* root = scene.AddGameObject("Gesture samples");
    GameObject* menuObject = root != nullptr ? scene.AddGameObject("Menu") : nullptr;
    ScriptRef<SampleMenu> menu = menuObject != nullptr ? scene.AddScript<SampleMenu>(*menuObject) : nullptr;
    if (!menu || !AddView(scene)) return false;
    menu->root = TransformHandle(*root);
    menu->titleStyle = NewGameSkinStyle(kGameSkinLabelSlot, [](const char*) { return nullptr; }, nullptr);
    // Rows of the same node must stand next to each other, because the loop compares a row only
    // with the node made last.
    const struct { const char* node; const char* entry; const char* scene; } entries[] = {
        {"One finger", "Gesture events", kGestureEventsSampleScene}, {"One finger", "Finger hold", kFingerHoldSampleScene},
        {"Two fingers", "Pinch and twist", kPinchTwistSampleScene}};
    GameObject* node = nullptr;
    for (const auto& e : entries) {
        // The first row makes "One finger", the second finds the name unchanged and reuses it, and
        // the third makes "Two fingers". Wrapping the name in a std::string compares the text and
        // not the pointers.
        if (node == nullptr || node->GetName() != std::string(e.node)) node = scene.AddGameObject(e.node, Vector3f(0, 0, 0), 0, root);
        GameObject* leaf = node != nullptr ? scene.AddGameObject(e.entry, Vector3f(0, 0, 0), 0, node) : nullptr;
        ScriptRef<SampleMenuEntry> entry = leaf != nullptr ? scene.AddScript<SampleMenuEntry>(*leaf) : nullptr;
        if (!entry) return false;
        // The scene names are the same constants that RunGestureSamplesDataFolderBuild puts in its
        // level list, which keeps an entry and its level in step.
        entry->sceneName = ScriptString::FromUtf8(e.scene);
    }
    return true;
}

// Works in the order of dependence: scripts, shared assets, recognizer prefabs, then the four
// scenes. By the time a scene is built, what it refers to has its place in the shared file.
bool BuildGestureSamples(BuildObjects& objects, BuildObjectTable& table) {
    const std::string shared = LevelSharedAssetsFileName(0);
    BuildScripts scripts(objects, table, shared, kFirstScriptPathID);
    // The diffuse shader is looked up in the table and not made here, so it must be there before
    // this runs.
    Shader* diffuse = FindDiffuse(table);
    if (diffuse == nullptr) return false;
    const SampleAssets assets = MakeSampleAssets(objects, *diffuse);
    const std::vector<Object*> assetList = assets.All();
    // Catches in one place whatever MakeSampleAssets left null. This has to come before the
    // scenes, which follow the cube and look pointers without a test.
    for (Object* asset : assetList)
        if (asset == nullptr) {
            ErrorString("The gesture samples' assets could not be made");
            return false;
        }
    // The eleven assets get their IDs first and join level 0's preload only if that worked.
    if (!table.AssignConsecutive(assetList, shared, kFirstAssetPathID) || !AddToLevelPreload(table, assetList)) return false;
    // The prefabs are put together with the scene builder too, but are sent to the shared file
    // from kFirstPrefabPathID on and not into a level's own scene.
    SceneBuild prefabScene(objects, table, scripts, 0, shared, kFirstPrefabPathID);
    RecognizerObjects recognizers;
    // The prefab scene is finished before another scene takes a reference to its objects.
    if (!AddRecognizerPrefabs(prefabScene, recognizers) || !prefabScene.Finish()) return false;
    // Copied into a list of Object pointers because a vector of GameObject pointers does not
    // convert to one. With the holder it comes to 16 objects.
    std::vector<Object*> prefabs(recognizers.prefabs.begin(), recognizers.prefabs.end());
    prefabs.push_back(recognizers.holder);
    if (!AddToLevelPreload(table, prefabs)) return false;
    // The numbers 0 to 3 are level indices and must follow the order of the level list in
    // RunGestureSamplesDataFolderBuild. The four start from the same path ID, each being a level
    // of its own.
    SceneBuild menu(objects, table, scripts, 0, kExtraScenePathID);
    SceneBuild events(objects, table, scripts, 1, kExtraScenePathID);
    SceneBuild hold(objects, table, scripts, 2, kExtraScenePathID);
    SceneBuild pinch(objects, table, scripts, 3, kExtraScenePathID);
    // Each scene is filled and finished before the next is begun, and the first to fail leaves the
    // rest undone. The menu takes neither assets nor recognizers, as it has no cubes and no
    // gesture backend.
    return AddMenuScene(menu) && menu.Finish() && AddGestureEventsScene(events, assets, recognizers) && events.Finish() &&
           AddFingerHoldScene(hold, assets, recognizers) && hold.Finish() && AddPinchTwistScene(pinch, assets, recognizers) && pinch.Finish();
}

}}  // namespace ::ORVEX_FILE_ID

bool RunGestureSamplesDataFolderBuild(const std::string& folder) {
    using namespace ORVEX_FILE_ID;
    // The place in this list is the level's index: the menu is level 0, gesture events 1, finger
    // hold 2 and pinch and twist 3. Reordering it without the SceneBuild numbers would put scenes
    // under the wrong names.
    const LevelScenes levels = {LevelScenePath(GestureSampleNames::kMenuScene), LevelScenePath(kGestureEventsSampleScene),
                                LevelScenePath(kFingerHoldSampleScene), LevelScenePath(kPinchTwistSampleScene)};
    // The callback captures nothing: the objects and the table come from the runner, and a false
    // result from the build is handed back to it.
    return RunLevelsDataFolderBuild(folder, levels, [](BuildObjects& objects, BuildObjectTable& table) {
        return ORVEX_FILE_ID::BuildGestureSamples(objects, table);
    });
}
