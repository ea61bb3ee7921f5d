/*
 * Builds a one-level data folder holding a small test arena: a player with touch sticks, a
 * patrolling kamikaze, a wave spawner with a door, a swarm of flyers and a walker. BuildArena
 * makes the assets, then the prefabs in the level's shared assets, then the scene that refers to
 * both, with one script table serving the two scene builds. The helpers add objects and components
 * in chains where a null result skips the later steps, and they set the script fields once the
 * chain is complete. The way runs along z, from the player's spawn at 0 past the patrol at 12 and
 * the far checkpoint at 22 to the wave at 30.
 */
#include "Tools/DataBuilder/SecondaryArena.h"

#include <tuple>
#include <vector>

#include "Managed/OrvexEngine/Behaviour.h"
#include "Managed/OrvexEngine/GUITexture.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/ActionList.h"
#include "Managed/SecondaryScripts/CheckpointZone.h"
#include "Managed/SecondaryScripts/Damageable.h"
#include "Managed/SecondaryScripts/DirectMotor.h"
#include "Managed/SecondaryScripts/EnemyAlertController.h"
#include "Managed/SecondaryScripts/InstancePool.h"
#include "Managed/SecondaryScripts/InstancePoolManager.h"
#include "Managed/SecondaryScripts/MessageAction.h"
#include "Managed/SecondaryScripts/PatrolBehaviour.h"
#include "Managed/SecondaryScripts/Respawner.h"
#include "Managed/SecondaryScripts/ReturnHomeBehaviour.h"
#include "Managed/SecondaryScripts/ReversibleAnimation.h"
#include "Managed/SecondaryScripts/SelfDestructBehaviour.h"
#include "Managed/SecondaryScripts/SteeringMotor.h"
#include "Managed/SecondaryScripts/SwarmAttackCoordinator.h"
#include "Managed/SecondaryScripts/TagZone.h"
#include "Managed/SecondaryScripts/TouchJoystick.h"
#include "Managed/SecondaryScripts/TwinStickController.h"
#include "Managed/SecondaryScripts/WaveSpawner.h"
#include "Managed/SecondaryScripts/Waypoint.h"
#include "Managed/SecondaryScripts/WaypointPath.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Runtime/Physics/SphereCollider.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BattleClips.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/BuildScripts.h"
#include "Tools/DataBuilder/CubeMesh.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/GameProjectSettings.h"
#include "Tools/DataBuilder/SceneBuild.h"
#include "Tools/DataBuilder/SecondaryEffectShaders.h"
#include "Tools/DataBuilder/SecondaryLooks.h"
#include "Tools/DataBuilder/SecondaryWalker.h"

namespace { namespace ORVEX_FILE_ID {

using namespace SecondaryGame;

// In the level's shared assets: the scripts, the indicator's mesh, material and the sticks'
// texture, then the prefabs.
constexpr int kFirstScriptPathID = kExtraAssetPathID;
// The scripts and the assets have 100 path IDs each before the next range begins. A longer list
// would run into its neighbour's IDs, so the offsets must grow with the lists.
constexpr int kFirstAssetPathID = kExtraAssetPathID + 100;
constexpr int kFirstPrefabPathID = kExtraAssetPathID + 200;
const char* const kArenaScenePath = "Assets/SecondaryArena.scene";
// The enemies' bodies and sight, and the zones, stay out of the sight rays (the default mask skips
// this layer).
constexpr int kIgnoreRaycastLayer = 2;
// Upright bodies that still turn about the vertical.
constexpr int kUprightConstraints = 16 | 64;
// The radius fits the distances of the arena. The patrol at z 12 starts 12 units from the player,
// and a wave point at (3, 30) is about 8.5 from the far spawn at z 22, so both begin out of sight.
constexpr float kSightRadius = 6.0f;
// Also the height at which the bodies and spawn points are placed: the ground's top is at y 0, so
// a sphere of this radius just rests on it.
constexpr float kBodyRadius = 0.5f;
constexpr float kPlayerSpeed = 3.0f;
constexpr float kEnemySpeed = 2.0f;
// The patrolling kamikaze kills the player; a wave's only scratches it.
constexpr float kPatrolBlast = 60.0f;
constexpr float kWaveBlast = 5.0f;
constexpr float kRespawnDelay = 1.0f;
// The flyers keep their way: an attacker slowing to its creep still coasts into its firing range.
constexpr float kFlyerVelocityGain = 1.5f;
constexpr float kWaveInterval = 0.3f;
constexpr float kDoorOpenTime = 1.5f;
// Each stick's pad is half the default 320 x 480 screen, full height; the aim stick is mirrored.
const OrvexEngine::Rect kStickPad(0, 0, 160, 480);
constexpr int kStickTextureSize = 8;

// The bodies, the ground and the door are drawn as plain blocks, so that a run shows where they are.
struct ArenaAssets {
    // A null member marks an asset that could not be made. MakeArenaAssets returns the set all the
    // same, and BuildArena looks for nulls before it places or uses any of them.
    Mesh* cube = nullptr;
    Material* indicator = nullptr;
    Material* ground = nullptr;
    Material* player = nullptr;
    Material* flyer = nullptr;
    Material* door = nullptr;
    Texture2D* stick = nullptr;
    AnimationClip* doorOpen = nullptr;
    // The order decides the path IDs, as BuildArena assigns them consecutively from the front of
    // this list. An asset left out here would get no path ID and would escape the null check.
    std::vector<Object*> All() const { return {cube, indicator, stick, doorOpen, ground, player, flyer, door}; }
};

struct ArenaPrefabs {
    // AddArenaPrefabs fills these; they are complete only when it returns true, and the scene's
    // helpers dereference them without a check.
    GameObject* stick = nullptr;
    GameObject* blast = nullptr;
    GameObject* waveKamikaze = nullptr;
};

// Logs nothing itself about a missing asset and leaves that to BuildArena's single check over the
// whole list.
ArenaAssets MakeArenaAssets(BuildObjects& objects, Shader& diffuse) {
    ArenaAssets assets;
    assets.cube = MakeCubeMesh(objects, "ArenaCube", 0.5f);
    assets.indicator = objects.Make<Material>(kClassMaterial);
    assets.stick = objects.Make<Texture2D>(kClassTexture2D);
    assets.ground = MakeColouredMaterial(objects, &diffuse, "ArenaGround", ColorRGBAf(0.35f, 0.4f, 0.35f, 1));
    assets.player = MakeColouredMaterial(objects, &diffuse, "ArenaPlayer", ColorRGBAf(0.2f, 0.5f, 1.0f, 1));
    assets.flyer = MakeColouredMaterial(objects, &diffuse, "ArenaFlyer", ColorRGBAf(0.9f, 0.3f, 0.9f, 1));
    assets.door = MakeColouredMaterial(objects, &diffuse, "ArenaDoor", ColorRGBAf(0.8f, 0.55f, 0.2f, 1));
    if (assets.indicator != nullptr) {
        assets.indicator->SetName("ChargeIndicator");
        assets.indicator->SetShader(&diffuse);
    }
    // A texture that was made but could not be initialized is dropped to null, so that it fails
    // the same check as one that was never made.
    if (assets.stick != nullptr && assets.stick->InitTexture(kStickTextureSize, kStickTextureSize, kTexFormatRGBA32, 0, 1, 0)) {
        assets.stick->SetName("StickPad");
        assets.stick->UpdateImageDataDontTouchMipmaps();
    } else {
        assets.stick = nullptr;
    }
    // The door slides up out of the way and stays open; closing plays the same clip backwards.
    const Vector3f closed = kArenaDoorClosed, open = closed + Vector3f(0, kArenaDoorRise, 0);
    // The keys run from the closed place at 0 s to kArenaDoorRise above it at 1.5 s. They are
    // absolute local positions, so the door must stand at kArenaDoorClosed without a parent, as
    // AddFarEnd places it; moved elsewhere, it would jump when the clip starts.
    assets.doorOpen = MakeClip(objects, {kArenaDoorClip, kWrapClampForever, {{"", "m_LocalPosition", {{0, closed}, {kDoorOpenTime, open}}}}, {}});
    return assets;
}

// Messages to send, each to its target after its delay.
ScriptRef<ActionList> Actions(std::initializer_list<std::tuple<GameObject*, const char*, float>> steps, bool once = false) {
    // Each call makes a new list, so two zones or spawners do not share one. The array is sized
    // from the steps up front and filled in their order.
    ScriptRef<ActionList> list = New<ActionList>();
    list->once = once;
    list->actions = ScriptArrayOf<ScriptRef<MessageAction>>::Create(int32_t(steps.size()));
    int32_t at = 0;
    for (const auto& [target, message, delay] : steps) {
        ScriptRef<MessageAction> action = New<MessageAction>();
        // The target is dereferenced, so callers pass objects they have already checked for null.
        action->target = ObjectHandle(*target);
        action->message = ScriptString::FromUtf8(message);
        action->delay = delay;
        list->actions->Set(at++, action);
    }
    return list;
}

BoxCollider* AddBox(SceneBuild& scene, GameObject& object, const Vector3f& size, bool trigger) {
    BoxCollider* box = scene.AddComponent<BoxCollider>(object, kClassBoxCollider);
    if (box == nullptr) return nullptr;
    // The box takes its size here and the object's own scale is left alone, which lets a zone or a
    // door share its object with other parts.
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
}

// Gravity is the caller's choice: the player and the kamikazes fall to the ground, while the
// flyers are made without it to keep their height.
Rigidbody* AddBody(SceneBuild& scene, GameObject& object, bool gravity) {
    Rigidbody* body = scene.AddComponent<Rigidbody>(object, kClassRigidbody);
    if (body == nullptr) return nullptr;
    body->SetUseGravity(gravity);
    body->SetConstraints(kUprightConstraints);
    return body;
}

ScriptRef<DirectMotor> AddMotor(SceneBuild& scene, GameObject& object, float speed, bool gravity) {
    // The body and its sphere go on before the motor, and the motor is added only when both
    // succeeded. A null result therefore covers a failure of any of the three.
    ScriptRef<DirectMotor> motor = AddBody(scene, object, gravity) != nullptr && AddSphereCollider(scene, object, kBodyRadius, false, true)
                                       ? scene.AddScript<DirectMotor>(object)
                                       : nullptr;
    if (motor) motor->moveSpeed = speed;
    return motor;
}

// A kamikaze rig on the ignore-raycast layer: its alert controller watches a sight sphere around
// the body; `patrol` (a walk or a stand, on the rig's "Patrol" child) runs until it sees the
// player, then the charge. Null, logged, when it cannot be made.
template <class Patrol>
GameObject* AddKamikaze(SceneBuild& scene, const ArenaAssets& assets, GameObject& blastPrefab, const char* name, const Vector3f& at,
                        float blast, ScriptRef<Patrol>& patrol) {
    GameObject* rig = scene.AddGameObject(name, at, kIgnoreRaycastLayer);
    // From here each step runs only if the one before it succeeded, so a failure falls through as
    // null to the single check on the charge below.
    ScriptRef<DirectMotor> motor = rig != nullptr ? AddMotor(scene, *rig, kEnemySpeed, true) : nullptr;
    // The rig ends up with two spheres: the body's of radius 0.5 from AddMotor and the sight's of
    // radius 6 added here.
    ScriptRef<EnemyAlertController> alert =
        motor && AddSphereCollider(scene, *rig, kSightRadius, true, true) && AddPrimitive(scene, *rig, *assets.cube, *assets.indicator)
            ? scene.AddScript<EnemyAlertController>(*rig)
            : nullptr;
    // Both children sit at the rig's origin and so move along with it.
    GameObject* patrolObject = alert ? scene.AddGameObject("Patrol", Vector3f(0, 0, 0), kIgnoreRaycastLayer, rig) : nullptr;
    GameObject* chargeObject = patrolObject ? scene.AddGameObject("Charge", Vector3f(0, 0, 0), kIgnoreRaycastLayer, rig) : nullptr;
    // The script waits until both children exist, so a null patrol stands for a failure of either
    // child as well as its own. The caller's reference is overwritten even when the rig fails.
    patrol = chargeObject ? scene.AddScript<Patrol>(*patrolObject) : nullptr;
    ScriptRef<SelfDestructBehaviour> charge = patrol ? scene.AddScript<SelfDestructBehaviour>(*chargeObject) : nullptr;
    if (!charge) return nullptr;
    // The patrol and the charge drive the same motor, and the alert controller holds both. The
    // links are set after all parts exist, since each needs the script instance of another.
    patrol->motor = motor;
    alert->patrolBehaviour = patrol;
    alert->attackBehaviour = charge;
    charge->motor = motor;
    charge->maxDamage = blast;
    charge->explosionPrefab = ObjectHandle(blastPrefab);
    // RendererOf is dereferenced unchecked: the chain reaches this point only after AddPrimitive
    // has given the rig its block, drawn with the indicator material. The body itself is thus what
    // the charge uses as its indicator.
    charge->indicator = SceneBuild::Handle<OrvexEngine::Renderer>(*RendererOf(*rig));
    return rig;
}

bool AddArenaPrefabs(SceneBuild& prefabs, const ArenaAssets& assets, ArenaPrefabs& made) {
    made.stick = prefabs.AddGameObject("Stick");
    // The texture component is made as a plain Component and then set up through its script-side
    // handle, which has the setters for the texture and the inset.
    Component* pad = made.stick != nullptr ? prefabs.AddComponent<Component>(*made.stick, kClassGUITexture) : nullptr;
    ScriptRef<TouchJoystick> stick = pad != nullptr ? prefabs.AddScript<TouchJoystick>(*made.stick) : nullptr;
    if (!stick) return false;
    ScriptRef<OrvexEngine::GUITexture> look = SceneBuild::Handle<OrvexEngine::GUITexture>(*pad);
    look->set_texture(SceneBuild::Handle<OrvexEngine::Texture>(*assets.stick));
    look->set_pixelInset(kStickPad);
    stick->touchPad = true;
    made.blast = prefabs.AddGameObject("Blast");
    // The declared type picks the template's patrol behaviour: a wave's kamikaze returns home
    // instead of walking a path. The reference is not needed after the call.
    ScriptRef<ReturnHomeBehaviour> stand;
    // The blast comes before the kamikaze because the charge stores a reference to it.
    made.waveKamikaze =
        made.blast != nullptr ? AddKamikaze(prefabs, assets, *made.blast, "WaveKamikaze", Vector3f(0, 0, 0), kWaveBlast, stand) : nullptr;
    return made.waveKamikaze != nullptr;
}

// Two pools: the blasts and the wave's kamikazes.
bool AddPools(SceneBuild& scene, const ArenaPrefabs& prefabs) {
    GameObject* object = scene.AddGameObject("Pools");
    ScriptRef<InstancePoolManager> manager = object != nullptr ? scene.AddScript<InstancePoolManager>(*object) : nullptr;
    if (!manager) return false;
    // Four blasts and two kamikazes; the two match the pair of wave points that AddFarEnd sets. A
    // further entry must also raise the array's length and the loop's bound below.
    const std::pair<GameObject*, int32_t> pools[] = {{prefabs.blast, 4}, {prefabs.waveKamikaze, 2}};
    manager->pools = ScriptArrayOf<ScriptRef<InstancePool>>::Create(2);
    for (int32_t i = 0; i < 2; ++i) {
        ScriptRef<InstancePool> pool = New<InstancePool>();
        pool->prefab = ObjectHandle(*pools[i].first);
        pool->size = pools[i].second;
        manager->pools->Set(i, pool);
    }
    return true;
}

bool AddView(SceneBuild& scene, const ArenaAssets& assets) {
    const Vector3f groundSize(40, 1, 60);
    // Centred at y -0.5 and 1 high, the ground has its top at y 0. With 60 units around z 15 it
    // reaches from z -15 to 45, which takes in the spawn at 0 and the wave at 30.
    GameObject* ground = scene.AddGameObject("Ground", Vector3f(0, -0.5f, 15));
    GameObject* view = ground != nullptr && AddBox(scene, *ground, groundSize, false) != nullptr &&
                               AddSecondaryBlock(scene, *ground, *assets.cube, *assets.ground, groundSize)
                           ? scene.AddGameObject("Main Camera", Vector3f(0, 20, -8))
                           : nullptr;
    Camera* camera = view != nullptr ? scene.AddComponent<Camera>(*view, kClassCamera) : nullptr;
    if (camera == nullptr || !AddSecondarySun(scene)) return false;
    view->SetTag(kMainCameraTag);
    Quaternionf down;
    // The direction drops 1 for each 0.6 forwards, so from (0, 20, -8) the view's centre meets the
    // ground at z -8 + 20 * 0.6 = 4. With +z as the up hint, the far end of the arena lies towards
    // the top of the screen.
    LookRotation(Vector3f(0, -1, 0.6f), Vector3f(0, 0, 1), down);
    view->GetTransformPtr()->SetLocalRotation(down);
    return true;
}

// The player, its spawn point and the near checkpoint around it.
GameObject* AddPlayer(SceneBuild& scene, const ArenaAssets& assets, const ArenaPrefabs& prefabs) {
    // The spawn point and the player stand at the same place, inside the near checkpoint's box,
    // which spans x -3 to 3, y 0 to 2 and z -2 to 2.
    GameObject* spawn = scene.AddGameObject("NearSpawn", Vector3f(0, kBodyRadius, 0));
    GameObject* player = spawn != nullptr ? scene.AddGameObject(kArenaPlayer, Vector3f(0, kBodyRadius, 0)) : nullptr;
    ScriptRef<DirectMotor> motor = player != nullptr && SetTagByName(*player, "Player") && AddPrimitive(scene, *player, *assets.cube, *assets.player)
                                       ? AddMotor(scene, *player, kPlayerSpeed, true)
                                       : nullptr;
    ScriptRef<TwinStickController> sticks = motor ? scene.AddScript<TwinStickController>(*player) : nullptr;
    ScriptRef<Damageable> health = sticks ? scene.AddScript<Damageable>(*player) : nullptr;
    ScriptRef<Respawner> respawner = health ? scene.AddScript<Respawner>(*player) : nullptr;
    GameObject* zone = respawner ? scene.AddGameObject("NearCheckpoint", Vector3f(0, 1, 0), kIgnoreRaycastLayer) : nullptr;
    ScriptRef<CheckpointZone> checkpoint = zone != nullptr && AddBox(scene, *zone, Vector3f(6, 2, 4), true) != nullptr
                                               ? scene.AddScript<CheckpointZone>(*zone)
                                               : nullptr;
    // The checkpoint is the end of the chain, so its presence means that the sticks, the health
    // and the respawner exist too.
    if (!checkpoint) return nullptr;
    sticks->driveMotor = motor;
    sticks->stickPrefab = ObjectHandle(*prefabs.stick);
    health->maxHealth = health->health = kArenaPlayerHealth;
    // The player is the target of its own death message, which is sent with a delay of 1 second.
    health->deathActions = Actions({{player, "respawn", kRespawnDelay}});
    // The respawner gets the near checkpoint's spawn point from the start, so its field is not
    // left null until a checkpoint has been reached.
    respawner->spawnPoint = checkpoint->spawnPoint = TransformHandle(*spawn);
    return player;
}

// The kamikaze on patrol between two waypoints across the way.
bool AddPatrol(SceneBuild& scene, const ArenaAssets& assets, const ArenaPrefabs& prefabs) {
    GameObject* pathObject = scene.AddGameObject("PatrolPath");
    ScriptRef<WaypointPath> path = pathObject != nullptr ? scene.AddScript<WaypointPath>(*pathObject) : nullptr;
    if (!path) return false;
    // The path object stands at the scene's origin, so these local places are also the scene's:
    // (-3, 0.5, 12) and then (3, 0.5, 12). The list keeps that order.
    for (float x : {-3.0f, 3.0f}) {
        GameObject* point = scene.AddGameObject("Waypoint", Vector3f(x, kBodyRadius, 12), 0, pathObject);
        ScriptRef<Waypoint> waypoint = point != nullptr ? scene.AddScript<Waypoint>(*point) : nullptr;
        if (!waypoint) return false;
        path->waypoints->Add(waypoint);
    }
    ScriptRef<PatrolBehaviour> patrol;
    // The kamikaze starts midway between the two waypoints. Its patrol reference is filled by the
    // call and may be used only after the null check.
    if (AddKamikaze(scene, assets, *prefabs.blast, "Kamikaze", Vector3f(0, kBodyRadius, 12), kPatrolBlast, patrol) == nullptr) return false;
    patrol->path = path;
    return true;
}

// Over the far checkpoint: the swarm's territory and the zone that raises the wave; beyond them,
// out of the kamikazes' sight from the checkpoint, the wave's points, and the door that the cleared
// wave's action list slides open with its reversible clip.
bool AddFarEnd(SceneBuild& scene, const ArenaAssets& assets, const ArenaPrefabs& prefabs) {
    GameObject* spawn = scene.AddGameObject("FarSpawn", Vector3f(0, kBodyRadius, 22));
    GameObject* zone = spawn != nullptr ? scene.AddGameObject("FarCheckpoint", Vector3f(0, 1, 22), kIgnoreRaycastLayer) : nullptr;
    ScriptRef<CheckpointZone> checkpoint =
        zone != nullptr && AddBox(scene, *zone, Vector3f(8, 2, 4), true) != nullptr ? scene.AddScript<CheckpointZone>(*zone) : nullptr;
    // Put on the checkpoint's own object, so that the one box triggers both the new spawn point
    // and the wave.
    ScriptRef<TagZone> raise = checkpoint ? scene.AddScript<TagZone>(*zone) : nullptr;
    const Vector3f doorSize(8, 3, 1);
    GameObject* door = raise ? scene.AddGameObject(kArenaDoor, kArenaDoorClosed) : nullptr;
    ScriptRef<ReversibleAnimation> opener = door != nullptr && AddBox(scene, *door, doorSize, false) != nullptr &&
                                                    AddSecondaryBlock(scene, *door, *assets.cube, *assets.door, doorSize) &&
                                                    AddClipAnimation(scene, *door, {assets.doorOpen}, false)
                                                ? scene.AddScript<ReversibleAnimation>(*door)
                                                : nullptr;
    GameObject* spawner = opener ? scene.AddGameObject(kArenaWaveSpawner, Vector3f(0, kBodyRadius, 30)) : nullptr;
    ScriptRef<WaveSpawner> wave = spawner != nullptr ? scene.AddScript<WaveSpawner>(*spawner) : nullptr;
    // The points are children of the spawner, so their places are relative to it: they lie at x -3
    // and 3, z 30 in the scene.
    if (!wave || scene.AddGameObject("WavePoint", Vector3f(-3, 0, 0), 0, spawner) == nullptr ||
        scene.AddGameObject("WavePoint", Vector3f(3, 0, 0), 0, spawner) == nullptr)
        return false;
    checkpoint->spawnPoint = TransformHandle(*spawn);
    // Must be the name that MakeArenaAssets gives the clip, which is why both use the same
    // constant.
    opener->clipName = ScriptString::FromUtf8(kArenaDoorClip);
    // Marked to run once, unlike the wave's own list below, so that walking back into the zone
    // does not raise another wave.
    raise->enterActions = Actions({{spawner, "spawnWave", 0}}, true);
    // The same prefab that AddPools hands to the second pool; the two have to stay the same object
    // for the wave to draw on that pool.
    wave->prefab = ObjectHandle(*prefabs.waveKamikaze);
    wave->interval = kWaveInterval;
    wave->actions = Actions({{door, "playForward", 0}});
    return true;
}

// Three flyers hovering over the far checkpoint, their motors off until the player comes in.
bool AddSwarm(SceneBuild& scene, const ArenaAssets& assets) {
    // The territory spans x -6 to 6, y 0 to 4 and z 17 to 27. The far checkpoint's z 20 to 24 lies
    // within it, so a player coming from the spawn enters the swarm's ground before raising the
    // wave.
    GameObject* territory = scene.AddGameObject(kArenaSwarm, Vector3f(0, 2, 22), kIgnoreRaycastLayer);
    ScriptRef<SwarmAttackCoordinator> swarm = territory != nullptr && AddBox(scene, *territory, Vector3f(12, 4, 10), true) != nullptr
                                                  ? scene.AddScript<SwarmAttackCoordinator>(*territory)
                                                  : nullptr;
    if (!swarm) return false;
    const Vector3f homes[] = {{-4, 2.5f, 27}, {0, 2.5f, 28}, {4, 2.5f, 27}};
    // The length has to match the homes above, since the loop sets one member for each.
    swarm->members = ScriptArrayOf<ScriptRef<SteeringMotor>>::Create(3);
    for (int32_t i = 0; i < 3; ++i) {
        GameObject* flyer = scene.AddGameObject("Flyer", homes[i], kIgnoreRaycastLayer);
        ScriptRef<DirectMotor> motor =
            flyer != nullptr && AddPrimitive(scene, *flyer, *assets.cube, *assets.flyer) ? AddMotor(scene, *flyer, kEnemySpeed, false) : nullptr;
        if (!motor) return false;
        motor->velocityGain = kFlyerVelocityGain;
        // The motor is disabled in the build itself, so the flyer is saved that way and loads with
        // its motor off.
        motor->set_enabled(false);
        swarm->members->Set(i, motor);
    }
    return true;
}

bool BuildArena(BuildObjects& objects, BuildObjectTable& table) {
    const std::string shared = LevelSharedAssetsFileName(0);
    BuildScripts scripts(objects, table, shared, kFirstScriptPathID);
    Shader* diffuse = FindDiffuse(table);
    // The controller places the aim stick's pad at the right edge of the screen it starts on, once:
    // the screen stays upright, where a turned one left the pad in its middle.
    if (diffuse == nullptr || !ApplyScreenOrientation(table, ScreenOrientationSetting::kPortrait)) return false;
    const ArenaAssets assets = MakeArenaAssets(objects, *diffuse);
    std::vector<Object*> assetList = assets.All();
    const std::vector<Shader*> effectShaders = MakeSecondaryEffectShaders(objects);
    // Checked apart from the other assets because an empty list would add no null for the loop
    // below to find.
    if (effectShaders.empty()) return false;
    assetList.insert(assetList.end(), effectShaders.begin(), effectShaders.end());
    const SecondaryWalkerClips walkerClips = MakeSecondaryWalkerClips(objects);
    const std::vector<Object*> walkerAssets = walkerClips.All();
    assetList.insert(assetList.end(), walkerAssets.begin(), walkerAssets.end());
    // Runs before the first path ID is assigned, so a failed asset stops the build before the
    // prefabs and the scene dereference it.
    for (Object* asset : assetList)
        if (asset == nullptr) {
            ErrorString("The arena's assets could not be made");
            return false;
        }
    // The assets get their path IDs before the prefabs and the scene are built, as a reference is
    // written as a file and a path ID.
    if (!table.AssignConsecutive(assetList, shared, kFirstAssetPathID) || !AddToLevelPreload(table, assetList)) return false;
    // This build names the shared file, so its objects load inactive as prefabs. The second build
    // below takes the constructor without a file and places the arena's live objects in the level.
    SceneBuild prefabScene(objects, table, scripts, 0, shared, kFirstPrefabPathID);
    ArenaPrefabs prefabs;
    if (!AddArenaPrefabs(prefabScene, assets, prefabs) || !prefabScene.Finish() ||
        !AddToLevelPreload(table, {prefabs.stick, prefabs.blast, prefabs.waveKamikaze}))
        return false;
    SceneBuild scene(objects, table, scripts, 0, kExtraScenePathID);
    // Path IDs follow the order of these calls, so moving one renumbers the objects after it.
    // Finish stays last to collect the scripts that all the helpers have used.
    return AddView(scene, assets) && AddPools(scene, prefabs) && AddPlayer(scene, assets, prefabs) != nullptr && AddPatrol(scene, assets, prefabs) &&
           AddFarEnd(scene, assets, prefabs) && AddSwarm(scene, assets) &&
           AddSecondaryWalker(scene, walkerClips, kArenaWalker, kArenaWalkerStart, Vector3f(kArenaWalkerPace, 0, 0), Vector3f(0, 0, 1)) !=
               nullptr &&
           scene.Finish();
}

}}  // namespace ::ORVEX_FILE_ID

bool RunSecondaryArenaDataFolderBuild(const std::string& folder) {
    // The single scene in the list is level 0, the index that BuildArena uses for the shared
    // assets and for both scene builds.
    const LevelScenes levels = {ORVEX_FILE_ID::kArenaScenePath};
    return RunLevelsDataFolderBuild(folder, levels,
                                    [](BuildObjects& objects, BuildObjectTable& table) { return ORVEX_FILE_ID::BuildArena(objects, table); });
}
