/*
 * Builds the demo level in two passes over one object table. The first makes the materials and
 * three prefabs (missile, blast, debris) and files them with the level's shared assets; the second
 * lays out the camera, ground, turret and dummies, which point at those prefabs. Helpers return
 * null or false as soon as a piece cannot be made, and the failure passes up through
 * BuildTargetingDemo to the folder build. The dummies' layer ties the parts together: the dummies
 * are placed on it, and the turret's tracker, the missile and the blast each take their target
 * mask from it.
 */
#include "Tools/DataBuilder/TargetingDemoScene.h"

#include "Managed/Game/Demos/HomingThrustSteering.h"
#include "Managed/Game/Demos/PollingTargetDummy.h"
#include "Managed/Game/Demos/RangeRingDisplay.h"
#include "Managed/Game/Demos/TargetDummy.h"
#include "Managed/Game/Demos/TwinAimRelay.h"
#include "Managed/Game/Demos/DummyHits.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/DetonatingTracker.h"
#include "Managed/Plugins/ExpandingAreaTracker.h"
#include "Managed/Plugins/FireController.h"
#include "Managed/Plugins/HitEffectSetting.h"
#include "Managed/Plugins/SmoothLookAtConstraint.h"
#include "Managed/Plugins/Targetable.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/BuildScripts.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/DemoAssets.h"
#include "Tools/DataBuilder/DemoStage.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Plugins;

// Prefab objects are numbered from here in the shared assets file, 200 past the start of the extra
// assets, so the ids given out before this point have to stay below it.
constexpr int kFirstPrefabPathID = kExtraAssetPathID + 200;
// A layer index, not a mask: trackers need it shifted, so 8 becomes 1u << 8 = 256.
constexpr int kDummyLayer = 8;
// The body's constraints that freeze its position and rotation on every axis.
constexpr int kFreezeAll = 2 | 4 | 8 | 16 | 32 | 64;
// Used on all three axes. From the turret at (0, 0.5, 0) the plain dummy at (-3, 1, 6) is about
// 6.7 units away and the polling one at (4, 1, 9) about 9.9, so both lie nearer than 12; check
// this again when moving either.
constexpr float kTrackerRange = 12.0f;
constexpr float kFireInterval = 0.8f;
// Four hits break a dummy of 100 points.
constexpr float kMissileDamage = 25.0f;
constexpr float kMissileLifetime = 4.0f;
constexpr float kBlastRadius = 2.5f;
constexpr float kBlastSeconds = 1.0f;
constexpr float kBarrelTurnSpeed = 6.0f;
constexpr float kMissileTurnSpeed = 5.0f;

// MakeLooks fills this by position and all the fields have the same type, so a changed order here
// compiles and silently swaps materials. A new field also has to be added to the list in AllMade.
struct Looks {
    Material* ground = nullptr;
    Material* turret = nullptr;
    Material* barrel = nullptr;
    Material* missile = nullptr;
    Material* plainDummy = nullptr;
    Material* pollingDummy = nullptr;
    Material* debris = nullptr;
    Material* ring = nullptr;
};

// AddPrefabs fills these in the order blast, missile, debris, not in the order declared.
struct Prefabs {
    GameObject* missile = nullptr;
    GameObject* blast = nullptr;
    GameObject* debris = nullptr;
};

// The values follow the field order of Looks. The ring alone is made with Tint and an alpha below
// 1; the rest are opaque colours. A material that could not be made is left null here for AllMade
// to catch.
Looks MakeLooks(BuildObjects& objects, DemoAssets& assets) {
    return {assets.Colour(objects, "Ground", ColorRGBAf(0.35f, 0.38f, 0.35f, 1)),
            assets.Colour(objects, "Turret", ColorRGBAf(0.55f, 0.58f, 0.62f, 1)),
            assets.Colour(objects, "Barrel", ColorRGBAf(0.25f, 0.27f, 0.3f, 1)),
            assets.Colour(objects, "Missile", ColorRGBAf(0.95f, 0.9f, 0.4f, 1)),
            assets.Colour(objects, "PlainDummy", ColorRGBAf(0.9f, 0.45f, 0.15f, 1)),
            assets.Colour(objects, "PollingDummy", ColorRGBAf(0.25f, 0.45f, 0.9f, 1)),
            assets.Colour(objects, "Debris", ColorRGBAf(0.3f, 0.2f, 0.15f, 1)),
            assets.Tint(objects, "RangeRing", ColorRGBAf(1.0f, 0.55f, 0.2f, 0.7f))};
}

// Has to pass before any helper runs, since they dereference the materials without checking them.
bool AllMade(const Looks& looks) {
    for (Material* look : {looks.ground, looks.turret, looks.barrel, looks.missile, looks.plainDummy, looks.pollingDummy, looks.debris, looks.ring})
        if (look == nullptr) return false;
    return true;
}

// Wraps one named effect in a new list, the form a tracker's hit effects take. The name comes from
// the constant the game code declares, so that the two sides cannot drift apart in spelling.
ScriptRef<HitEffectSetting::Settings> Damage(float value) {
    ScriptRef<HitEffectSetting> damage = New<HitEffectSetting>();
    damage->name = ScriptString::FromUtf8(Game::kDummyDamageEffect);
    damage->value = value;
    ScriptRef<HitEffectSetting::Settings> settings = New<HitEffectSetting::Settings>();
    settings->Add(damage);
    return settings;
}

// A body without gravity; a held one keeps its place and turn whatever touches it.
Rigidbody* AddFloatingBody(SceneBuild& scene, GameObject& object, bool held) {
    Rigidbody* body = scene.AddComponent<Rigidbody>(object, kClassRigidbody);
    if (body == nullptr) return nullptr;
    body->SetUseGravity(false);
    if (held) body->SetConstraints(kFreezeAll);
    return body;
}

// A trigger ball that the turret launches: its aimer turns it toward the target, the steering
// pushes it, and it goes off on touching a dummy or when its lifetime runs out.
GameObject* AddMissile(SceneBuild& scene, const DemoAssets& assets, const Looks& looks, GameObject& blast) {
    GameObject* missile = scene.AddGameObject("Missile");
    // Each step runs only if the one before it succeeded, so a null aimer stands for a failure
    // anywhere in the chain. The projectile and the steering follow in the same way, and no field
    // is set until all of them exist.
    ScriptRef<SmoothLookAtConstraint> aimer = missile != nullptr && AddFloatingBody(scene, *missile, false) != nullptr &&
                                                      AddSphereCollider(scene, *missile, 0.3f, true, true) != nullptr &&
                                                      AddDemoBlock(scene, assets, missile, "Body", Vector3f(0, 0, 0), Vector3f(0.25f, 0.25f, 0.7f), *looks.missile)
                                                  ? scene.AddScript<SmoothLookAtConstraint>(*missile)
                                                  : nullptr;
    ScriptRef<DetonatingTracker> projectile = aimer ? scene.AddScript<DetonatingTracker>(*missile) : nullptr;
    if (!projectile || !scene.AddScript<Game::HomingThrustSteering>(*missile)) return nullptr;
    aimer->speed = kMissileTurnSpeed;
    projectile->targetLayers.m_Mask = 1u << kDummyLayer;
    projectile->hitEffectSettings = Damage(kMissileDamage);
    // A reference to the blast prefab, which is why the blast has to be made before the missile.
    projectile->detonationPrefab = TransformHandle(blast);
    projectile->lifetime = kMissileLifetime;
    projectile->detonateWhenAtRest = false;
    projectile->areaSize = OrvexEngine::Vector3(1, 1, 1);
    return missile;
}

// The blast a missile leaves: an area that grows for a second, with a flat ring that follows it.
GameObject* AddBlast(SceneBuild& scene, const DemoAssets& assets, const Looks& looks) {
    GameObject* blast = scene.AddGameObject("Blast");
    // The ring is a child of the blast, so it moves with it. As the display is made last, its
    // being non-null proves that the blast, area and ring exist too.
    ScriptRef<ExpandingAreaTracker> area = blast != nullptr ? scene.AddScript<ExpandingAreaTracker>(*blast) : nullptr;
    GameObject* ring = area ? scene.AddGameObject("RangeRing", Vector3f(0, 0, 0), 0, blast) : nullptr;
    ScriptRef<Game::RangeRingDisplay> display = ring != nullptr && AddPrimitive(scene, *ring, *assets.ring, *looks.ring)
                                                    ? scene.AddScript<Game::RangeRingDisplay>(*ring)
                                                    : nullptr;
    if (!display) return nullptr;
    area->targetLayers.m_Mask = 1u << kDummyLayer;
    area->numberOfTargets = -1;
    area->duration = kBlastSeconds;
    // The area gets a size but no hit effects here; the damage settings are put on the missile.
    area->areaSize = OrvexEngine::Vector3(kBlastRadius, kBlastRadius, kBlastRadius);
    // The ring takes its range from this very area, so changing the blast's radius needs no second
    // change for the ring.
    display->rangeSource = area;
    return blast;
}

// Four loose blocks under one parent, placed relative to it, so the pieces appear around wherever
// the prefab is put. One failed piece fails the whole prefab.
GameObject* AddDebris(SceneBuild& scene, const DemoAssets& assets, const Looks& looks) {
    GameObject* debris = scene.AddGameObject("Debris");
    if (debris == nullptr) return nullptr;
    const Vector3f pieces[] = {{-0.4f, 0.1f, 0.2f}, {0.35f, 0.1f, -0.3f}, {0.1f, 0.1f, 0.45f}, {-0.2f, 0.3f, -0.1f}};
    for (const Vector3f& at : pieces)
        if (AddDemoBlock(scene, assets, debris, "Piece", at, Vector3f(0.35f, 0.2f, 0.3f), *looks.debris) == nullptr) return nullptr;
    return debris;
}

// The missile needs the blast, so the blast comes first. Each step is skipped once an earlier one
// has failed, so testing the last pointer covers all three.
bool AddPrefabs(SceneBuild& scene, const DemoAssets& assets, const Looks& looks, Prefabs& made) {
    made.blast = AddBlast(scene, assets, looks);
    made.missile = made.blast != nullptr ? AddMissile(scene, assets, looks, *made.blast) : nullptr;
    made.debris = made.missile != nullptr ? AddDebris(scene, assets, looks) : nullptr;
    return made.debris != nullptr;
}

// A dummy of class T: a box on the dummies' layer that the trackers' triggers see.
template <class T>
bool AddDummy(SceneBuild& scene, const DemoAssets& assets, const Prefabs& prefabs, const char* name, const Vector3f& at, Material& look) {
    GameObject* object = scene.AddGameObject(name, at, kDummyLayer);
    BoxCollider* box = object != nullptr && AddPrimitive(scene, *object, *assets.cube, look) && AddFloatingBody(scene, *object, true) != nullptr
                           ? scene.AddComponent<BoxCollider>(*object, kClassBoxCollider)
                           : nullptr;
    ScriptRef<T> dummy = box != nullptr && scene.AddScript<Targetable>(*object) ? scene.AddScript<T>(*object) : nullptr;
    if (!dummy) return false;
    // T has to have a debrisPrefab field. Both dummies refer to the one shared prefab.
    dummy->debrisPrefab = TransformHandle(*prefabs.debris);
    return true;
}

// Returns null if any part fails. The tube is 1.2 long and centred 0.6 ahead of the barrel's
// origin, so it runs from 0 to 1.2 and swings about its rear end when the aimer turns the barrel.
ScriptRef<SmoothLookAtConstraint> AddBarrel(SceneBuild& scene, const DemoAssets& assets, const Looks& looks, GameObject& turret,
                                            const char* name, float x) {
    GameObject* barrel = scene.AddGameObject(name, Vector3f(x, 0.6f, 0), 0, &turret);
    ScriptRef<SmoothLookAtConstraint> aimer =
        barrel != nullptr && AddDemoBlock(scene, assets, barrel, "Tube", Vector3f(0, 0, 0.6f), Vector3f(0.2f, 0.2f, 1.2f), *looks.barrel)
            ? scene.AddScript<SmoothLookAtConstraint>(*barrel)
            : nullptr;
    if (aimer) aimer->speed = kBarrelTurnSpeed;
    return aimer;
}

bool AddTurret(SceneBuild& scene, const DemoAssets& assets, const Looks& looks, const Prefabs& prefabs) {
    // The base is 1 high and centred at 0.5, so it stands on y = 0, the top of the ground block
    // (centre -0.1, thickness 0.2).
    GameObject* turret = scene.AddGameObject("Turret", Vector3f(0, 0.5f, 0));
    GameObject* muzzle = turret != nullptr && AddDemoBlock(scene, assets, turret, "Base", Vector3f(0, 0, 0), Vector3f(1.6f, 1, 1.6f), *looks.turret)
                             ? scene.AddGameObject("Muzzle", Vector3f(0, 1.2f, 0.8f), 0, turret)
                             : nullptr;
    // Tracker, controller and relay all sit on the turret object itself, added in this order; the
    // barrels come later because their aimers go into the relay's fields.
    ScriptRef<TargetTracker> tracker = muzzle != nullptr ? scene.AddScript<TargetTracker>(*turret) : nullptr;
    ScriptRef<FireController> controller = tracker ? scene.AddScript<FireController>(*turret) : nullptr;
    ScriptRef<Game::TwinAimRelay> relay = controller ? scene.AddScript<Game::TwinAimRelay>(*turret) : nullptr;
    if (!relay) return false;
    relay->primaryAimer = AddBarrel(scene, assets, looks, *turret, "LeftBarrel", -0.5f);
    relay->secondaryAimer = AddBarrel(scene, assets, looks, *turret, "RightBarrel", 0.5f);
    // Both barrels are attempted before this test, so one check covers either failing.
    if (!relay->primaryAimer || !relay->secondaryAimer) return false;
    tracker->targetLayers.m_Mask = 1u << kDummyLayer;
    tracker->areaSize = OrvexEngine::Vector3(kTrackerRange, kTrackerRange, kTrackerRange);
    controller->ammoPrefab = TransformHandle(*prefabs.missile);
    controller->emitter = TransformHandle(*muzzle);
    controller->interval = kFireInterval;
    controller->notifyTargets = FireController::NotifyTargets::AmmoTargetOnly;
    return true;
}

// The order matters: materials, then their path ids, then prefabs, then the scene that refers to
// them. Both scene builds share one script table. On failure it returns false without undoing what
// was already added.
bool BuildTargetingDemo(BuildObjects& objects, BuildObjectTable& table) {
    const std::string shared = LevelSharedAssetsFileName(0);
    BuildScripts scripts(objects, table, shared, kDemoFirstScriptPathID);
    bool made = false;
    DemoAssets assets = MakeDemoAssets(objects, table, made);
    // The colours are made through the demo assets, so this comes before PlaceDemoAssets gives out
    // path ids. If the assets failed, the empty Looks is never used.
    const Looks looks = made ? MakeLooks(objects, assets) : Looks{};
    if (!made || !AllMade(looks) || !PlaceDemoAssets(assets, table, kDemoFirstAssetPathID)) return false;
    SceneBuild prefabScene(objects, table, scripts, 0, shared, kFirstPrefabPathID);
    Prefabs prefabs;
    // The prefabs are finished and entered in the level's preload before the scene is begun.
    if (!AddPrefabs(prefabScene, assets, looks, prefabs) || !prefabScene.Finish() ||
        !AddToLevelPreload(table, {prefabs.missile, prefabs.blast, prefabs.debris}))
        return false;
    SceneBuild scene(objects, table, scripts, 0, kExtraScenePathID);
    // Evaluated left to right and stopped at the first failure, so Finish runs only on a complete
    // scene. The ground is 24 by 24 centred on z = 5, spanning x from -12 to 12 and z from -7 to
    // 17, which holds the turret and both dummies.
    return AddDemoView(scene, Vector3f(0, 11, -9), Vector3f(0, 0, 5)).camera != nullptr &&
           AddDemoBlock(scene, assets, nullptr, "Ground", Vector3f(0, -0.1f, 5), Vector3f(24, 0.2f, 24), *looks.ground) != nullptr &&
           AddTurret(scene, assets, looks, prefabs) &&
           AddDummy<Game::TargetDummy>(scene, assets, prefabs, kTargetingDemoDummy, Vector3f(-3, 1, 6), *looks.plainDummy) &&
           AddDummy<Game::PollingTargetDummy>(scene, assets, prefabs, kTargetingDemoPollingDummy, Vector3f(4, 1, 9), *looks.pollingDummy) &&
           scene.Finish();
}

}}  // namespace ::ORVEX_FILE_ID

bool RunTargetingDemoDataFolderBuild(const std::string& folder) {
    // The one entry makes this level 0, the index BuildTargetingDemo uses for the shared file name
    // and both scene builds. Putting another scene ahead of it would need those indices changed.
    const LevelScenes levels = {LevelScenePath(kTargetingDemoScene)};
    return RunLevelsDataFolderBuild(folder, levels,
                                    [](BuildObjects& objects, BuildObjectTable& table) { return ORVEX_FILE_ID::BuildTargetingDemo(objects, table); });
}
