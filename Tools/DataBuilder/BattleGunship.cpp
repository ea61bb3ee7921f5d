#include "Tools/DataBuilder/BattleGunship.h"

#include <cmath>
#include <string>
#include <vector>

#include "Managed/Game/CollisionRelay.h"
#include "Managed/Game/ContactTrigger.h"
#include "Managed/Game/EnemyBeam.h"
#include "Managed/Game/EnemyBehavior_Gunship.h"
#include "Managed/Game/EnemyFSM_T3.h"
#include "Managed/Game/EnemyShield.h"
#include "Managed/Game/EnemyShotB.h"
#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BattleClips.h"
#include "Tools/DataBuilder/BattleEffects.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;

// The crack strip's four bands from the bottom, as the shield's offsets pick them: shattered (no
// hit left), whole (three), one crack (two) and three cracks (one).
constexpr int kCrackBands = 4;
constexpr int kCrackBandSize = 32;
constexpr int kCracksInBand[kCrackBands] = {7, 0, 1, 3};

void PaintCracks(int band, float x, float y, unsigned char* rgb) {
    const int cracks = kCracksInBand[band % kCrackBands];
    bool cracked = false;
    for (int i = 0; i < cracks && !cracked; ++i) {
        const float centre = -0.8f + 1.6f * (float(i) + 0.5f) / float(cracks);
        cracked = std::fabs(x - centre - 0.18f * std::sin(y * 4.0f + float(i) * 1.7f)) < 0.07f;
    }
    rgb[0] = cracked ? 235 : 60;
    rgb[1] = cracked ? 245 : 140;
    rgb[2] = cracked ? 255 : 215;
}

// A pod, hidden while its routine does not run, with its muzzles ahead of it.
struct Pod {
    GameObject* pod = nullptr;
    GameObject* muzzleA = nullptr;
    GameObject* muzzleB = nullptr;
};

Pod AddPod(SceneBuild& scene, const BattleAssets& assets, GameObject& ship, const char* name, const Vector3f& at, bool twin) {
    Pod made;
    made.pod = AddCubePart(scene, assets, ship, name, at, Vector3f(1.2f, 0.8f, 1.2f), *assets.vehicle);
    if (made.pod == nullptr) return {};
    made.muzzleA = scene.AddGameObject(twin ? "MuzzleA" : "Anchor", Vector3f(twin ? -0.6f : 0.0f, -0.6f, 0), 0, made.pod);
    made.muzzleB = twin ? scene.AddGameObject("MuzzleB", Vector3f(0.6f, -0.6f, 0), 0, made.pod) : made.muzzleA;
    return made.muzzleA != nullptr && made.muzzleB != nullptr ? made : Pod{};
}

// The shield: three solid plates in an arc before the hull, on the camera's side, each passing its
// collisions on, and the clips of its restoring, raising and breaking.
bool AddShield(SceneBuild& scene, const BattleAssets& assets, GameObject& ship, Material& cracks, const std::vector<AnimationClip*>& clips,
               const BattleEffects& effects) {
    GameObject* object = scene.AddGameObject(Names::kGunshipShieldChild, Vector3f(0, 0, 0), 0, &ship);
    if (object == nullptr || !AddClipAnimation(scene, *object, clips, false)) return false;
    ScriptRef<Game::EnemyShield> shield = scene.AddScript<Game::EnemyShield>(*object);
    if (!shield) return false;
    shield->crackMaterial = SceneBuild::Handle<OrvexEngine::Material>(cracks);
    shield->hitEffectPrefab = TransformHandle(*effects.hit);
    const Vector3f places[] = {Vector3f(-2.6f, -1.2f, 3.2f), Vector3f(0, -1.8f, 3.6f), Vector3f(2.6f, -1.2f, 3.2f)};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "ShieldPlate" + std::to_string(i + 1);
        GameObject* plate = AddCubePart(scene, assets, *object, name.c_str(), places[i], Vector3f(2.4f, 1.6f, 0.3f), cracks);
        if (plate == nullptr || !AddSphereCollider(scene, *plate, 0.6f, false, true) || !scene.AddScript<Game::CollisionRelay>(*plate))
            return false;
    }
    return true;
}

// The curving volley's bomb: a ball turning as it falls, bursting on the ground.
GameObject* AddCurveShot(SceneBuild& scene, const BattleAssets& assets, const BattleEffects& effects) {
    GameObject* shot = AddShot(scene, assets, "GunshipBomb", 1.2f, *assets.spark);
    ScriptRef<Game::EnemyShotB> bomb = shot != nullptr ? scene.AddScript<Game::EnemyShotB>(*shot) : nullptr;
    if (!bomb) return nullptr;
    bomb->Model = TransformHandle(*shot);
    bomb->ExplosionPrefab = TransformHandle(*effects.death);
    return shot;
}

// The sweep's beam: a long bar of light below the gunship while it is carried round the planet.
GameObject* AddBeam(SceneBuild& scene, const BattleAssets& assets) {
    GameObject* beam = scene.AddGameObject("GunshipBeam");
    GameObject* bar = beam != nullptr ? AddCubePart(scene, assets, *beam, "Bar", Vector3f(0, -6, 0), Vector3f(0.8f, 12, 0.8f), *assets.shot)
                                      : nullptr;
    if (bar == nullptr || !AddTriggerBody(scene, *beam, 1.0f)) return nullptr;
    ScriptRef<Game::EnemyBeam> shot = scene.AddScript<Game::EnemyBeam>(*beam);
    if (!shot) return nullptr;
    shot->Payload = SceneBuild::Handle<OrvexEngine::Component>(*bar->GetTransformPtr());
    return beam;
}

bool AddGunship(SceneBuild& scene, const BattleAssets& assets, GameObject& enemyShot, Material& cracks,
                const std::vector<AnimationClip*>& shieldClips, const BattleEffects& effects, BattleGunship& made) {
    GameObject* model = nullptr;
    made.gunship = AddEnemyRoot(scene, assets, "Gunship", 3.0f, false, model);
    if (made.gunship == nullptr) return false;
    GameObject& root = *made.gunship;
    const Pod curve = AddPod(scene, assets, root, "CurvePod", Vector3f(-2.2f, -1.0f, 0), true);
    const Pod straight = AddPod(scene, assets, root, "StraightPod", Vector3f(2.2f, -1.0f, 0), true);
    const Pod sweep = AddPod(scene, assets, root, "SweepPod", Vector3f(0, -2.2f, 0), false);
    ScriptRef<Game::EnemyBehavior_Gunship> ship =
        curve.pod && straight.pod && sweep.pod ? scene.AddScript<Game::EnemyBehavior_Gunship>(root) : nullptr;
    // The first player shot to reach the hull starts the attack loop.
    if (!ship || !scene.AddScript<Game::ContactTrigger>(root) || !scene.AddScript<Game::EnemyFSM_T3>(root) ||
        !AddShield(scene, assets, root, cracks, shieldClips, effects))
        return false;
    ship->enemyType = Game::EnemyBehavior::EnemyType::Gunship;
    ship->health = 8.0f;
    ship->baseReward = 800;
    ship->coinDrops = 6;
    ship->model = SceneBuild::Handle<OrvexEngine::Component>(*model->GetTransformPtr());
    ship->curvePod = SceneBuild::Handle<OrvexEngine::GameObject>(*curve.pod);
    ship->curvePrefab = TransformHandle(*made.curveShot);
    ship->curveMuzzleA = TransformHandle(*curve.muzzleA);
    ship->curveMuzzleB = TransformHandle(*curve.muzzleB);
    ship->straightPod = SceneBuild::Handle<OrvexEngine::GameObject>(*straight.pod);
    ship->straightPrefab = TransformHandle(enemyShot);
    ship->straightMuzzleA = TransformHandle(*straight.muzzleA);
    ship->straightMuzzleB = TransformHandle(*straight.muzzleB);
    ship->sweepPod = SceneBuild::Handle<OrvexEngine::GameObject>(*sweep.pod);
    ship->sweepPrefab = TransformHandle(*made.beam);
    ship->sweepAnchor = TransformHandle(*sweep.muzzleA);
    return true;
}

// The shield comes back growing from nothing, rises with a small swell and breaks swelling away.
std::vector<AnimationClip*> MakeShieldClips(BuildObjects& objects) {
    std::vector<AnimationClip*> clips = {
        MakeScaleClip(objects, Names::kShieldRestoreClip, kWrapOnce, {{0, 0.0f}, {0.5f, 1.0f}}),
        MakeScaleClip(objects, Names::kShieldRaiseClip, kWrapOnce, {{0, 0.8f}, {0.3f, 1.0f}}),
        MakeScaleClip(objects, Names::kShieldBreakClip, kWrapClampForever, {{0, 1.0f}, {0.15f, 1.3f}, {0.4f, 0.0f}})};
    for (AnimationClip* clip : clips)
        if (clip == nullptr) return {};
    return clips;
}

}}  // namespace ::ORVEX_FILE_ID

bool AddBattleGunship(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts, const BattleAssets& assets,
                      GameObject& enemyShot, const BattleEffects& effects, BattleGunship& made) {
    using namespace ORVEX_FILE_ID;
    const std::string shared = LevelSharedAssetsFileName(0);
    StripLooks looks(objects);
    // The shield's material shows one band of the crack strip at a time.
    Material* cracks = looks.Make("ShieldCracks", looks.Strip("ShieldCrackStrip", 1, kCrackBands, kCrackBandSize, PaintCracks),
                                  Vector2f(1.0f, 1.0f / kCrackBands));
    const std::vector<AnimationClip*> shieldClips = MakeShieldClips(objects);
    SceneBuild prefabs(objects, table, scripts, 0, shared, kGunshipGroupPathID + kBattleGroupPrefabOffset);
    made.curveShot = AddCurveShot(prefabs, assets, effects);
    made.beam = made.curveShot != nullptr ? AddBeam(prefabs, assets) : nullptr;
    if (cracks == nullptr || shieldClips.empty() || made.beam == nullptr ||
        !AddGunship(prefabs, assets, enemyShot, *cracks, shieldClips, effects, made) ||
        !AddBattleHatches(prefabs, assets, looks, made.hatches) || !prefabs.Finish())
        return false;
    std::vector<Object*> groupAssets = looks.All();
    if (groupAssets.empty()) return false;
    groupAssets.insert(groupAssets.end(), shieldClips.begin(), shieldClips.end());
    const std::vector<Object*> roots = {made.gunship, made.curveShot, made.beam, made.hatches.hatch, made.hatches.boss};
    return table.AssignConsecutive(groupAssets, shared, kGunshipGroupPathID) && AddToLevelPreload(table, groupAssets) &&
           AddToLevelPreload(table, roots);
}
