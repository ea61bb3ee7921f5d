#include "Tools/DataBuilder/BattleScene.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Managed/Game/AnimationClipCache.h"
#include "Managed/Game/BattleController.h"
#include "Managed/Game/BattleLog.h"
#include "Managed/Game/BattleStarter.h"
#include "Managed/Game/BlockPool.h"
#include "Managed/Game/EnemySpawner_Plain.h"
#include "Managed/Game/FauxGravityAttractor.h"
#include "Managed/Game/GameFlowController.h"
#include "Managed/Game/GameplayManager.h"
#include "Managed/Game/GameplayScreen.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/MajorWave_Boss.h"
#include "Managed/Game/MajorWave_Lists.h"
#include "Managed/Game/MinorWaveList.h"
#include "Managed/Game/PlanetCameraRig.h"
#include "Managed/Game/PlayerVehicle.h"
#include "Managed/Game/WaveDirector.h"
#include "Managed/Game/WorldSettings.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/Lighting/RenderSettings.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/SphereCollider.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BattleBuildings.h"
#include "Tools/DataBuilder/BattleClips.h"
#include "Tools/DataBuilder/BattleHud.h"
#include "Tools/DataBuilder/BattleLevelSettings.h"
#include "Tools/DataBuilder/BattleModuleWaves.h"
#include "Tools/DataBuilder/BattleParticles.h"
#include "Tools/DataBuilder/BattlePaths.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/BattlePrefabs.h"
#include "Tools/DataBuilder/BattleTutorial.h"
#include "Tools/DataBuilder/BattleVehicle.h"
#include "Tools/DataBuilder/BattleWaveContent.h"
#include "Tools/DataBuilder/GestureInput.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;

constexpr float kGravity = -10.0f;
constexpr float kSpawnRadius = 60.0f;
constexpr float kCameraDistance = 70.0f;
const ColorRGBAf kSpaceColour(0.02f, 0.02f, 0.08f, 1.0f);
const ColorRGBAf kAmbientColour(0.2f, 0.2f, 0.25f, 1.0f);

Transform& TransformOf(GameObject& object) { return *object.GetTransformPtr(); }
Quaternionf LookAlong(const Vector3f& direction, const Vector3f& up) {
    Quaternionf rotation;
    LookRotation(direction, up, rotation);
    return rotation;
}

bool AddLighting(SceneBuild& scene) {
    RenderSettings* settings = scene.AddLevelObject<RenderSettings>(kClassRenderSettings);
    GameObject* sunObject = scene.AddGameObject("Sun");
    Light* sun = sunObject != nullptr ? scene.AddComponent<Light>(*sunObject, kClassLight) : nullptr;
    if (settings == nullptr || sun == nullptr) return false;
    settings->SetAmbientLight(kAmbientColour);
    sun->SetType(kLightDirectional);
    // The display's layer has a light of its own.
    sun->SetCullingMask(~(1u << Names::kHudLayer));
    TransformOf(*sunObject).SetLocalRotation(LookAlong(Vector3f(0.3f, -1.0f, -0.6f), Vector3f(0, 0, -1)));
    return true;
}

// The ground every body falls towards: a sphere collider on the ground layer, its visible surface
// a child so that the collider keeps the planet's true radius.
bool AddPlanet(SceneBuild& scene, const BattleAssets& assets, const char* planetId) {
    GameObject* planet = scene.AddGameObject("Planet", Vector3f(0, 0, 0), Names::kGroundLayer);
    GameObject* surface = planet != nullptr ? scene.AddGameObject("Surface", Vector3f(0, 0, 0), Names::kGroundLayer, planet) : nullptr;
    SphereCollider* collider = surface != nullptr ? scene.AddComponent<SphereCollider>(*planet, kClassSphereCollider) : nullptr;
    ScriptRef<Game::FauxGravityAttractor> attractor = collider != nullptr ? scene.AddScript<Game::FauxGravityAttractor>(*planet) : nullptr;
    Material* look = PlanetLookOf(assets, planetId);
    if (!attractor || look == nullptr || !SetTagByName(*planet, Names::kGroundTag) || !AddPrimitive(scene, *surface, *assets.sphere, *look))
        return false;
    collider->SetRadius(kPlanetRadius);
    TransformOf(*surface).SetLocalScale(Vector3f(kPlanetRadius, kPlanetRadius, kPlanetRadius));
    attractor->gravity = kGravity;
    GameObject* settingsObject = scene.AddGameObject("WorldSettings");
    ScriptRef<Game::WorldSettings> settings = settingsObject != nullptr ? scene.AddScript<Game::WorldSettings>(*settingsObject) : nullptr;
    if (!settings) return false;
    settings->PlanetRadius = kPlanetRadius;
    settings->sectorKey = ScriptString::FromUtf8(Names::kScoredSector);
    settings->planetKey = ScriptString::FromUtf8(planetId);
    return AddBattleLevelSettings(scene, planetId, kAmbientColour);
}

bool AddPools(SceneBuild& scene, const BattlePrefabs& prefabs) {
    std::vector<GameObject*> playerShots = {prefabs.blasterShot};
    playerShots.insert(playerShots.end(), prefabs.weapons.pooled.begin(), prefabs.weapons.pooled.end());
    // The enemies' shots and the director's effects share the game pool.
    std::vector<GameObject*> game = {prefabs.walker, prefabs.twinShooter, prefabs.modules.orbiter, prefabs.modules.seeker,
                                     prefabs.modules.gunner, prefabs.enemyShot, prefabs.effects.hit, prefabs.effects.death,
                                     prefabs.gunship.gunship, prefabs.gunship.hatches.hatch};
    const std::vector<GameObject*> shooters = prefabs.shooters.All();
    game.insert(game.end(), shooters.begin(), shooters.end());
    const std::vector<GameObject*> moduleEnemies = prefabs.modules.WaveEnemies();
    game.insert(game.end(), moduleEnemies.begin(), moduleEnemies.end());
    return AddSpawnPool(scene, Names::kGamePool, game, 2) &&
           AddSpawnPool(scene, Names::kPickupPool, {prefabs.coin}, 4) &&
           AddSpawnPool(scene, Names::kProjectilePool, playerShots, 4) &&
           AddSpawnPool(scene, Names::kImpactPool, {prefabs.impact}, 2);
}

bool AddSpawner(SceneBuild& scene, GameObject& listObject, Game::MinorWaveList& list, const SpawnerContent& content) {
    const std::string name = std::string(content.enemy->GetName()) + "Spawner";
    GameObject* spawnerObject = scene.AddGameObject(name.c_str(), Vector3f(0, 0, 0), 0, &listObject);
    ScriptRef<Game::EnemySpawner_Plain> spawner = spawnerObject != nullptr ? scene.AddScript<Game::EnemySpawner_Plain>(*spawnerObject) : nullptr;
    if (!spawner || (content.path && !AddPathChain(scene, *spawnerObject, *content.path))) return false;
    spawner->enemyPrefab = TransformHandle(*content.enemy);
    spawner->spawnerName = ScriptString::FromUtf8(name);
    spawner->count = content.count;
    spawner->interval = 1.0f;
    spawner->baseRadius = kSpawnRadius;
    spawner->baseAngle = content.path ? PathSpawnAngle(*content.path) : content.angle;
    spawner->angleStep = 0.0f;
    spawner->radiusStep = content.radiusStep;
    list.spawners->Add(ScriptRef<Game::EnemySpawner>(spawner));
    return true;
}

ScriptRef<Game::MinorWaveList> AddMinorList(SceneBuild& scene, GameObject& wave, const ListContent& content) {
    GameObject* listObject = scene.AddGameObject(content.name, Vector3f(0, 0, 0), 0, &wave);
    ScriptRef<Game::MinorWaveList> list = listObject != nullptr ? scene.AddScript<Game::MinorWaveList>(*listObject) : nullptr;
    if (!list) return nullptr;
    for (const SpawnerContent& spawner : content.spawners)
        if (spawner.enemy == nullptr || !AddSpawner(scene, *listObject, *list, spawner)) return nullptr;
    return list;
}

// Three major waves, from the weakest kinds to the heaviest: the walkers; the twin shooters, then
// the paced shooter beside the carrier and the block-stealing seeker; the volley shooter beside
// the alternating one, then the cycling shooter, then the gunship and the gunner. Every enemy kind
// the game pool holds comes but the hatch, which the second planet brings; the orbiter circles in
// with the last two.
std::vector<WaveContent> FirstPlanetWaves(const BattlePrefabs& prefabs) {
    const BattleShooters& shooters = prefabs.shooters;
    const BattleModuleEnemies& modules = prefabs.modules;
    return {{"Wave1", {{"Wave1List", {{prefabs.walker, 3, BattlePath::Walker, 5.0f}}}}},
            {"Wave2",
             {{"Wave2List", {{prefabs.twinShooter, 2, BattlePath::Shooter, 6.0f}}},
              {"Wave2Trio",
               {{shooters.paced, 1, BattlePath::Walker, 0.0f}, {shooters.carrier, 1, BattlePath::Shooter, 0.0f}, {modules.seeker, 1, std::nullopt, 0.0f}}}}},
            {"Wave3",
             {{"Wave3Pair", {{shooters.volley, 1, BattlePath::Walker, 0.0f}, {shooters.alternating, 1, BattlePath::Shooter, 0.0f}}},
              {"Wave3Cycling", {{shooters.cycling, 1, BattlePath::Shooter, 0.0f}}},
              {"Wave3Last",
               {{prefabs.gunship.gunship, 1, std::nullopt, 0.0f}, {modules.gunner, 1, std::nullopt, 0.0f}, {modules.orbiter, 1, std::nullopt, 0.0f}}}}}};
}

// The second planet's waves: the walkers with a lone hatch, which opens as it lands, the module
// enemies' waves, and last the hatch boss with its six hatches.
std::vector<WaveContent> SecondPlanetWaves(const BattlePrefabs& prefabs) {
    std::vector<WaveContent> waves = {
        {"Wave1", {{"Wave1List", {{prefabs.walker, 3, BattlePath::Walker, 5.0f}, {prefabs.gunship.hatches.hatch, 1, BattlePath::Shooter, 0.0f}}}}}};
    for (WaveContent& wave : ModuleWavesOf(prefabs)) waves.push_back(std::move(wave));
    waves.push_back({"BossWave", {}, prefabs.gunship.hatches.boss});
    return waves;
}

std::vector<WaveContent> WavesOf(const BattlePrefabs& prefabs, const char* planetId) {
    return std::string(planetId) == Names::kSecondPlanetId ? SecondPlanetWaves(prefabs) : FirstPlanetWaves(prefabs);
}

// A boss wave: its boss comes over the vehicle's start.
ScriptRef<Game::MajorWaveBase> AddBossWave(SceneBuild& scene, GameObject& waveObject, GameObject& boss) {
    ScriptRef<Game::MajorWave_Boss> wave = scene.AddScript<Game::MajorWave_Boss>(waveObject);
    if (!wave) return nullptr;
    wave->bossPrefab = ObjectHandle(boss);
    wave->bossAngle = 0.0f;
    return ScriptRef<Game::MajorWaveBase>(wave);
}

ScriptRef<Game::MajorWaveBase> AddListsWave(SceneBuild& scene, const BuildObjectTable& table, GameObject& waveObject, const WaveContent& content,
                                            bool first) {
    ScriptRef<Game::MajorWave_Lists> wave = scene.AddScript<Game::MajorWave_Lists>(waveObject);
    if (!wave) return nullptr;
    for (const ListContent& listContent : content.lists) {
        ScriptRef<Game::MinorWaveList> list = AddMinorList(scene, waveObject, listContent);
        if (!list) return nullptr;
        wave->minorLists->Add(list);
    }
    // The first wave teaches the game to a home that has not played it yet.
    if (first && !AddBattleTutorial(scene, table, waveObject, *wave, *wave->minorLists->get_Item(0))) return nullptr;
    return ScriptRef<Game::MajorWaveBase>(wave);
}

bool AddDirector(SceneBuild& scene, const BuildObjectTable& table, const BattlePrefabs& prefabs, const char* planetId) {
    GameObject* object = scene.AddGameObject("WaveDirector");
    ScriptRef<Game::WaveDirector> director = object != nullptr ? scene.AddScript<Game::WaveDirector>(*object) : nullptr;
    if (!director) return false;
    GiveDirectorEffects(*director, prefabs.effects);
    for (const WaveContent& content : WavesOf(prefabs, planetId)) {
        GameObject* waveObject = scene.AddGameObject(content.name, Vector3f(0, 0, 0), 0, object);
        if (waveObject == nullptr || (content.boss == nullptr && content.lists.empty())) return false;
        const ScriptRef<Game::MajorWaveBase> wave = content.boss != nullptr
                                                        ? AddBossWave(scene, *waveObject, *content.boss)
                                                        : AddListsWave(scene, table, *waveObject, content, director->waves->get_Count() == 0);
        if (!wave) return false;
        director->waves->Add(wave);
    }
    return true;
}

// The play happens in the plane z = 0 around the planet. The camera, on a pivot at the planet's
// centre that rolls with the vehicle, looks along -z from just above the vehicle's altitude: the
// side from which the left turn target drives the vehicle to the left and the wave director's hit
// effects, 4 units along z, come out in front of their enemy.
bool AddCameraRig(SceneBuild& scene, GameObject& vehicle) {
    GameObject* pivot = scene.AddGameObject("CameraPivot");
    GameObject* cameraObject =
        pivot != nullptr ? scene.AddGameObject("Main Camera", Vector3f(0, kPlanetRadius + 5.0f, kCameraDistance), 0, pivot) : nullptr;
    Camera* camera = cameraObject != nullptr ? scene.AddComponent<Camera>(*cameraObject, kClassCamera) : nullptr;
    ScriptRef<Game::PlanetCameraRig> follow = camera != nullptr ? scene.AddScript<Game::PlanetCameraRig>(*cameraObject) : nullptr;
    if (!follow) return false;
    TransformOf(*cameraObject).SetLocalRotation(LookAlong(Vector3f(0, 0, -1), Vector3f(0, 1, 0)));
    cameraObject->SetTag(kMainCameraTag);
    camera->SetClearFlags(kClearSolidColor);
    camera->SetBackgroundColor(kSpaceColour);
    camera->SetFar(500.0f);
    camera->SetCullingMask(~(1u << Names::kHudLayer));
    follow->target = TransformHandle(vehicle);
    follow->rollSource = ScriptRef<OrvexEngine::Component>(TransformHandle(vehicle));
    return true;
}

bool AddBattle(SceneBuild& scene, const BattleAssets& assets, const BattlePrefabs& prefabs) {
    GameObject* flowObject = scene.AddGameObject("GameFlow");
    ScriptRef<Game::GameFlowController> flow = flowObject != nullptr ? scene.AddScript<Game::GameFlowController>(*flowObject) : nullptr;
    ScriptRef<Game::BattleStarter> starter = flow ? scene.AddScript<Game::BattleStarter>(*flowObject) : nullptr;
    if (!starter || !scene.AddScript<Game::BattleLog>(*flowObject)) return false;
    GameObject* vehicleObject = nullptr;
    ScriptRef<Game::PlayerVehicle> vehicle = AddVehicle(scene, assets, Vector3f(0, kPlanetRadius + 1.0f, 0), vehicleObject);
    // The controller rides the vehicle: the enemies' aim and the boss's facing read the player's
    // place and heading from its transform.
    GameObject* battleObject = vehicle ? scene.AddGameObject("Battle", Vector3f(0, 0, 0), 0, vehicleObject) : nullptr;
    ScriptRef<Game::BattleController> battle = battleObject != nullptr ? scene.AddScript<Game::BattleController>(*battleObject) : nullptr;
    if (!battle) return false;
    flow->soundManagerPrefab = ObjectHandle(*prefabs.soundManager);
    battle->vehicle = vehicle;
    // The camera rolls with the vehicle's rig.
    battle->context = vehicle->rig;
    starter->flow = flow;
    return AddCameraRig(scene, *vehicleObject);
}

// What the vehicle's aiming ray meets: a sheet in the plane of play on the tap-target layer, wide
// enough to fill the view however the camera rolls. A trigger, so that nothing stops against it.
bool AddAimTarget(SceneBuild& scene) {
    constexpr float kReach = 4.0f * kCameraDistance;
    GameObject* object = scene.AddGameObject("AimTarget", Vector3f(0, 0, 0), Names::kTapTargetLayer);
    BoxCollider* sheet = object != nullptr ? scene.AddComponent<BoxCollider>(*object, kClassBoxCollider) : nullptr;
    if (sheet == nullptr) return false;
    sheet->SetIsTrigger(true);
    sheet->SetSize(Vector3f(kReach, kReach, 0.1f));
    return true;
}

// The pool the buildings take their blocks from.
bool AddBlockPool(SceneBuild& scene, const BattlePrefabs& prefabs) {
    GameObject* object = scene.AddGameObject(Names::kBlockPoolObject);
    ScriptRef<Game::BlockPool> pool = object != nullptr ? scene.AddScript<Game::BlockPool>(*object) : nullptr;
    if (!pool) return false;
    pool->Prefabs = New<System::List<ScriptRef<OrvexEngine::GameObject>>>();
    pool->Prefabs->Add(ObjectHandle(*prefabs.block));
    return true;
}

// Times the battle's play from the end of its countdown, and signals the level completed.
bool AddGameplay(SceneBuild& scene) {
    GameObject* object = scene.AddGameObject("Gameplay");
    return object != nullptr && scene.AddScript<Game::GameplayManager>(*object) && scene.AddScript<Game::GameplayScreen>(*object);
}

bool AddClipCache(SceneBuild& scene) {
    GameObject* object = scene.AddGameObject("ClipCache");
    return object != nullptr && scene.AddScript<Game::AnimationClipCache>(*object);
}

}}  // namespace ::ORVEX_FILE_ID

bool AddBattleScene(SceneBuild& scene, BuildObjects& objects, BuildObjectTable& table, const BattleAssets& assets, const BattlePrefabs& prefabs,
                    const BattlePaths& paths, HudScreen screen, const char* planetId, int level) {
    using namespace ORVEX_FILE_ID;
    return AddLighting(scene) && AddPlanet(scene, assets, planetId) && AddPools(scene, prefabs) && AddClipCache(scene) &&
           AddDirector(scene, table, prefabs, planetId) && AddBattle(scene, assets, prefabs) && AddAimTarget(scene) && AddBuildings(scene, assets, kPlanetRadius) != nullptr &&
           AddBlockPool(scene, prefabs) && AddTrailEmitter(scene, assets) != nullptr && AddBattleHud(scene, objects, table, screen, level) && AddGestureInput(scene, prefabs) &&
           AddPathAnimators(scene, paths) && AddGameplay(scene);
}
