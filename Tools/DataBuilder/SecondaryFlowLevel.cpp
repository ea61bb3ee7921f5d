/*
 * Builds a data folder holding two small levels that play one after the other without input.
 * BuildFlow makes the shared materials, the fade shader and the walker's clips, gives them ids in
 * the first level's shared file, then fills the two scenes through one helper per object group.
 * Each helper returns false or null as soon as a step fails, and the build stops on that result.
 * Distances in the helpers depend on each other: the player starts at z 0 and walks along z
 * through the zone at 6 and the exit at 14 towards a waypoint at 40.
 */
#include "Tools/DataBuilder/SecondaryFlowLevel.h"

#include <algorithm>
#include <vector>

#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/DirectMotor.h"
#include "Managed/SecondaryScripts/LevelExitZone.h"
#include "Managed/SecondaryScripts/PatrolBehaviour.h"
#include "Managed/SecondaryScripts/ProximityActivator.h"
#include "Managed/SecondaryScripts/ScreenFader.h"
#include "Managed/SecondaryScripts/TwinStickController.h"
#include "Managed/SecondaryScripts/Waypoint.h"
#include "Managed/SecondaryScripts/WaypointPath.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/BuiltinResourceManager.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Runtime/Physics/SphereCollider.h"
#include "Runtime/Shaders/BuiltinShaderTexts.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/BuildScripts.h"
#include "Tools/DataBuilder/CubeMesh.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/SceneBuild.h"
#include "Tools/DataBuilder/SecondaryLooks.h"
#include "Tools/DataBuilder/SecondaryWalker.h"

namespace { namespace ORVEX_FILE_ID {

using namespace SecondaryGame;

// Scripts and assets share one file, so their ids must not overlap. The scripts start at the base
// and the assets 100 above it, which leaves the scripts room for 100 ids.
constexpr int kFirstScriptPathID = kExtraAssetPathID;
constexpr int kFirstAssetPathID = kExtraAssetPathID + 100;
const char* const kFlowScenePath = "Assets/SecondaryFlow.scene";
const char* const kEndScenePath = "Assets/SecondaryFlowEnd.scene";
// Matches the file name in kEndScenePath without folder and extension. The exit zone carries this
// text as its target level, so rename the two together.
const char* const kEndLevelName = "SecondaryFlowEnd";
// Upright bodies that still turn about the vertical.
constexpr int kUprightConstraints = 16 | 64;

// The view's cover: the fade colour over everything, drawn last without depth.
std::string FadeShaderText() {
    // Depth testing, depth writing and culling are off, so the cover draws over whatever is in
    // front of it and from either side. The colour's alpha sets the fade: at 0.25 a pixel becomes
    // a quarter fade colour and three quarters frame, and at 1 the frame is gone.
    return "Shader \"Secondary/Screen Fade\" {\nProperties {\n    _Color (\"Fade Color\", Color) = (0, 0, 0, 1)\n}\nSubShader {\n"
           "    Tags { \"Queue\" = \"Overlay\" \"IgnoreProjector\" = \"True\" \"RenderType\" = \"Transparent\" }\n"
           "    Pass {\n        Cull Off Lighting Off ZWrite Off ZTest Always Fog { Mode Off }\n        Blend SrcAlpha OneMinusSrcAlpha\n" +
           BuiltinPassPrograms("", "attribute vec4 _glesVertex; uniform mat4 glstate_matrix_mvp;\n"
                                   "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }",
                               "uniform lowp vec4 _Color;\nvoid main() { gl_FragColor = _Color; }") +
           "\n    }\n}\nFallback Off\n}\n";
}

// The ground, the player and the zones are drawn as plain blocks, so that a run shows the walk.
struct FlowAssets {
    Shader* fade = nullptr;
    Material* cover = nullptr;
    Material* ground = nullptr;
    Material* player = nullptr;
    Material* zone = nullptr;
    // The order here decides the ids, since BuildFlow numbers the list consecutively: fade gets
    // kFirstAssetPathID, cover the next, and the walker's clips follow from the fifth after it.
    // Nulls are kept in the list so that the caller's search finds a failed asset.
    std::vector<Object*> All() const { return {fade, cover, ground, player, zone}; }
};

// A missing shader or cover gives back an empty set, while a coloured material that failed stays
// as a null among the others. Either way BuildFlow finds the null through All(), so nothing is
// logged here.
FlowAssets MakeFlowAssets(BuildObjects& objects, Shader* diffuse) {
    FlowAssets assets;
    assets.ground = MakeColouredMaterial(objects, diffuse, "FlowGround", ColorRGBAf(0.3f, 0.35f, 0.3f, 1));
    assets.player = MakeColouredMaterial(objects, diffuse, "FlowPlayer", ColorRGBAf(0.2f, 0.5f, 1.0f, 1));
    assets.zone = MakeColouredMaterial(objects, diffuse, "FlowZone", ColorRGBAf(0.8f, 0.55f, 0.2f, 1));
    assets.fade = objects.Make<Shader>(kClassShader);
    assets.cover = objects.Make<Material>(kClassMaterial);
    if (assets.fade == nullptr || assets.cover == nullptr) return {};
    assets.fade->SetScript(FadeShaderText());
    assets.cover->SetName("ScreenFade");
    assets.cover->SetShader(assets.fade);
    return assets;
}

// The camera behind and above the way, with the listener and the fader that warms up the lit
// shader and the fade's own, a null between them.
bool AddFlowCamera(SceneBuild& scene, const FlowAssets& assets, Shader& diffuse) {
    // Each step runs only when the one before it succeeded, so the single test of the fader below
    // covers the sun, the camera and the listener as well.
    GameObject* view = AddSecondarySun(scene) ? scene.AddGameObject(kFlowCamera, Vector3f(0, 6, -8)) : nullptr;
    Camera* camera = view != nullptr ? scene.AddComponent<Camera>(*view, kClassCamera) : nullptr;
    ScriptRef<ScreenFader> fader = camera != nullptr && scene.AddComponent<Component>(*view, kClassAudioListener) != nullptr
                                       ? scene.AddScript<ScreenFader>(*view)
                                       : nullptr;
    if (!fader) return false;
    view->SetTag(kMainCameraTag);
    // The slope of 0.6 down per unit forward pitches the view by about 31 degrees. From height 6
    // at z -8 the middle of the picture meets the floor 10 units on, at z 2, just ahead of the
    // player's start.
    Quaternionf down;
    LookRotation(Vector3f(0, -0.6f, 1), Vector3f(0, 1, 0), down);
    view->GetTransformPtr()->SetLocalRotation(down);
    fader->fadeMaterial = SceneBuild::Handle<OrvexEngine::Material>(*assets.cover);
    // Only slots 0 and 2 are filled below, so whatever walks this array meets a null at index 1
    // and has to step over it.
    fader->warmUpShaders = ScriptArrayOf<ScriptRef<OrvexEngine::Shader>>::Create(3);
    fader->warmUpShaders->Set(0, SceneBuild::Handle<OrvexEngine::Shader>(diffuse));
    fader->warmUpShaders->Set(2, SceneBuild::Handle<OrvexEngine::Shader>(*assets.fade));
    return true;
}

// The player walks its motor along a one-point path straight through the zones (the walk on a
// child, as on an enemy's rig); its stick controls stay off (the exit zone switches them off all
// the same).
GameObject* AddFlowPlayer(SceneBuild& scene, const FlowAssets& assets, Mesh& cube) {
    GameObject* pathObject = scene.AddGameObject("PlayerPath");
    ScriptRef<WaypointPath> path = pathObject != nullptr ? scene.AddScript<WaypointPath>(*pathObject) : nullptr;
    // The point lies well past the exit at z 14, so the player is still walking when it reaches
    // each zone and does not stop short of one.
    GameObject* point = path ? scene.AddGameObject("Waypoint", Vector3f(0, 0.5f, 40), 0, pathObject) : nullptr;
    ScriptRef<Waypoint> waypoint = point != nullptr ? scene.AddScript<Waypoint>(*point) : nullptr;
    GameObject* player = waypoint ? scene.AddGameObject(kFlowPlayer, Vector3f(0, 0.5f, 0)) : nullptr;
    if (player == nullptr || !AddPrimitive(scene, *player, cube, *assets.player)) return nullptr;
    Rigidbody* body = SetTagByName(*player, "Player") ? scene.AddComponent<Rigidbody>(*player, kClassRigidbody) : nullptr;
    ScriptRef<DirectMotor> motor =
        body != nullptr && AddSphereCollider(scene, *player, 0.5f, false, true) ? scene.AddScript<DirectMotor>(*player) : nullptr;
    ScriptRef<TwinStickController> sticks = motor ? scene.AddScript<TwinStickController>(*player) : nullptr;
    // The patrol script sits on this child but is handed the parent's motor below, so it is the
    // player's body that gets driven.
    GameObject* walker = sticks ? scene.AddGameObject("Walk", Vector3f(0, 0, 0), 0, player) : nullptr;
    ScriptRef<PatrolBehaviour> walk = walker != nullptr ? scene.AddScript<PatrolBehaviour>(*walker) : nullptr;
    if (!walk) return nullptr;
    // The ground has no collider, so with gravity on the body would drop through it and miss the
    // zones.
    body->SetUseGravity(false);
    body->SetConstraints(kUprightConstraints);
    motor->moveSpeed = kFlowPlayerSpeed;
    sticks->driveMotor = motor;
    sticks->set_enabled(false);
    path->waypoints->Add(waypoint);
    walk->motor = motor;
    walk->path = path;
    return player;
}

// The woken zone's mark on the floor, as wide as its activator's sphere.
const Vector3f kZoneMark(4, 0.1f, 4);

// A zone asleep until the player comes within its activator's sphere, 6 units up the way.
bool AddWokenZone(SceneBuild& scene, const FlowAssets& assets, Mesh& cube) {
    // The sensor is a child at the zone's own centre with radius 2, reaching from z 4 to 8. The
    // player's sphere of radius 0.5 first touches it at z 3.5, under two seconds into the walk at
    // speed 2.
    GameObject* zone = scene.AddGameObject(kFlowWokenZone, Vector3f(0, 0.5f, 6));
    if (zone == nullptr || !AddSecondaryBlock(scene, *zone, cube, *assets.zone, kZoneMark)) return false;
    GameObject* sensor = scene.AddGameObject("ZoneSensor", Vector3f(0, 0, 0), 0, zone);
    return sensor != nullptr && AddSphereCollider(scene, *sensor, 2.0f, true, true) &&
           scene.AddScript<ProximityActivator>(*sensor);
}

bool AddExit(SceneBuild& scene, const FlowAssets& assets, Mesh& cube) {
    GameObject* exit = scene.AddGameObject("LevelExit", Vector3f(0, 0.5f, 14));
    if (exit == nullptr || !AddSecondaryBlock(scene, *exit, cube, *assets.zone, Vector3f(6, 0.1f, 2))) return false;
    BoxCollider* box = scene.AddComponent<BoxCollider>(*exit, kClassBoxCollider);
    ScriptRef<LevelExitZone> zone = box != nullptr ? scene.AddScript<LevelExitZone>(*exit) : nullptr;
    if (!zone) return false;
    // The footprint equals the block drawn for the exit, 6 by 2. In height the box runs from -0.5
    // to 1.5, which takes in the whole player sphere between 0 and 1.
    box->SetSize(Vector3f(6, 2, 2));
    // As a trigger the box reports the player's entry without blocking its way.
    box->SetIsTrigger(true);
    zone->levelName = ScriptString::FromUtf8(kEndLevelName);
    zone->fadeTime = kFlowExitFadeTime;
    return true;
}

// The second level needs little more than a view and an empty object whose presence shows that the
// load went through.
bool AddEndLevel(SceneBuild& scene) {
    GameObject* view = scene.AddGameObject(kFlowCamera, Vector3f(0, 2, -4));
    if (view == nullptr || scene.AddComponent<Camera>(*view, kClassCamera) == nullptr) return false;
    view->SetTag(kMainCameraTag);
    return scene.AddGameObject(kFlowEndMarker) != nullptr;
}

// The fader's cubes are the engine's primitive cube, whose mesh the builtin resources then need;
// the level's blocks draw it too. Null when it cannot be made.
Mesh* AddPrimitiveCubeMesh(BuildObjects& objects, BuildObjectTable& table) {
    // The same name labels the mesh and yields its id in the builtin resource file. The cube is
    // registered there, so it stays out of the asset list numbered for the level's shared file.
    const char* const name = "Cube.fbx";
    BuiltinResourceManager rows;
    rows.InitializeBuiltinResources();
    Mesh* mesh = MakeCubeMesh(objects, name, 0.5f);
    return mesh != nullptr && table.Assign(*mesh, rows.GetResourcePath(), BuiltinResourcePathID(kClassMesh, name)) ? mesh : nullptr;
}

// A floor under the way, drawn only: the player floats on its motor.
bool AddFlowGround(SceneBuild& scene, const FlowAssets& assets, Mesh& cube) {
    // The slab is 0.1 thick and centred at -0.05, so its top lies at height 0, where the player's
    // sphere touches it. Its length of 50 around z 15 covers z -10 to 40, the whole path.
    GameObject* ground = scene.AddGameObject("Ground", Vector3f(0, -0.05f, 15));
    return ground != nullptr && AddSecondaryBlock(scene, *ground, cube, *assets.ground, Vector3f(24, 0.1f, 50));
}

bool BuildFlow(BuildObjects& objects, BuildObjectTable& table) {
    const std::string shared = LevelSharedAssetsFileName(0);
    BuildScripts scripts(objects, table, shared, kFirstScriptPathID);
    Shader* diffuse = FindDiffuse(table);
    const FlowAssets assets = MakeFlowAssets(objects, diffuse);
    const SecondaryWalkerClips walkerClips = MakeSecondaryWalkerClips(objects);
    std::vector<Object*> assetList = assets.All();
    const std::vector<Object*> walkerAssets = walkerClips.All();
    assetList.insert(assetList.end(), walkerAssets.begin(), walkerAssets.end());
    // One search over the joined list covers the flow's assets and the walker's clips, so a new
    // asset is checked as soon as it is in the list.
    const bool made = std::find(assetList.begin(), assetList.end(), nullptr) == assetList.end();
    Mesh* cube = diffuse != nullptr && assets.fade != nullptr && made ? AddPrimitiveCubeMesh(objects, table) : nullptr;
    if (cube == nullptr) {
        ErrorString("The level flow's assets could not be made");
        return false;
    }
    // Ids and preload entries are settled before either scene is begun, because the scenes'
    // objects refer to these assets.
    if (!table.AssignConsecutive(assetList, shared, kFirstAssetPathID) || !AddToLevelPreload(table, assetList)) return false;
    // The numbers 0 and 1 are the levels' places in the list passed by
    // RunSecondaryFlowDataFolderBuild, and must follow its order.
    SceneBuild flow(objects, table, scripts, 0, kExtraScenePathID);
    SceneBuild end(objects, table, scripts, 1, kExtraScenePathID);
    // The walker keeps clear of the zones, half speed up the level facing the way it walks.
    const bool walker = AddSecondaryWalker(flow, walkerClips, kFlowWalker, Vector3f(-6, 0.5f, 0), Vector3f(0, 0, 0.5f), Vector3f()) != nullptr;
    // The chain stops at the first failure, so the end level is filled only after the first scene
    // has finished. The walker was already added above and only its result is tested here. At x -6
    // it stays outside the exit, which spans x -3 to 3.
    return AddFlowCamera(flow, assets, *diffuse) && AddFlowGround(flow, assets, *cube) && AddFlowPlayer(flow, assets, *cube) != nullptr &&
           AddWokenZone(flow, assets, *cube) && AddExit(flow, assets, *cube) && walker &&
           flow.Finish() && AddEndLevel(end) && end.Finish();
}

}}  // namespace ::ORVEX_FILE_ID

bool RunSecondaryFlowDataFolderBuild(const std::string& folder) {
    const LevelScenes levels = {ORVEX_FILE_ID::kFlowScenePath, ORVEX_FILE_ID::kEndScenePath};
    return RunLevelsDataFolderBuild(folder, levels,
                                    [](BuildObjects& objects, BuildObjectTable& table) { return ORVEX_FILE_ID::BuildFlow(objects, table); });
}
