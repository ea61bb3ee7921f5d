#include "Tools/DataBuilder/BattleGunship.h"

#include <cmath>
#include <string>
#include <vector>

#include "Managed/Game/CollisionRelay.h"
#include "Managed/Game/ContactTrigger.h"
#include "Managed/Game/EnemyBehavior_Gunship.h"
#include "Managed/Game/EnemyFSM_T3.h"
#include "Managed/Game/EnemyShield.h"
#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BattleClips.h"
#include "Tools/DataBuilder/BattleEffects.h"
#include "Tools/DataBuilder/BattleEnemyShots.h"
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

// A rigid body's constraint bits: every position and rotation axis frozen.
constexpr int kEveryAxisFrozen = 0x7E;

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

// The shield: three plates in an arc below the hull, where the vehicle's shots come from, each
// passing its collisions on, and the clips of its restoring, raising and breaking. A plate is a body
// of its own on the shield contact layer, simulated so that the shots' contact spheres make contacts
// with it, and held in place by its frozen axes: it follows the gunship and no shot pushes it.
bool AddShield(SceneBuild& scene, const BattleAssets& assets, GameObject& ship, Material& cracks, const std::vector<AnimationClip*>& clips,
               const BattleEffects& effects) {
    GameObject* object = scene.AddGameObject(Names::kGunshipShieldChild, Vector3f(0, 0, 0), 0, &ship);
    if (object == nullptr || !AddClipAnimation(scene, *object, clips, false)) return false;
    ScriptRef<Game::EnemyShield> shield = scene.AddScript<Game::EnemyShield>(*object);
    if (!shield) return false;
    shield->crackMaterial = SceneBuild::Handle<OrvexEngine::Material>(cracks);
    shield->hitEffectPrefab = TransformHandle(*effects.hit);
    const Vector3f places[] = {Vector3f(-2.9f, -3.9f, 0), Vector3f(0, -4.4f, 0), Vector3f(2.9f, -3.9f, 0)};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "ShieldPlate" + std::to_string(i + 1);
        GameObject* plate = AddCubePart(scene, assets, *object, name.c_str(), places[i], Vector3f(2.6f, 0.6f, 2.0f), cracks);
        BoxCollider* collider = plate != nullptr ? scene.AddComponent<BoxCollider>(*plate, kClassBoxCollider) : nullptr;
        Rigidbody* body = collider != nullptr ? scene.AddComponent<Rigidbody>(*plate, kClassRigidbody) : nullptr;
        if (body == nullptr || !scene.AddScript<Game::CollisionRelay>(*plate)) return false;
        plate->SetLayer(Names::kShieldContactLayer);
        body->SetUseGravity(false);
        body->SetConstraints(kEveryAxisFrozen);
    }
    return true;
}

bool AddGunship(SceneBuild& scene, const BattleAssets& assets, GameObject& enemyShot, const BattleEnemyShots& shots, Material& cracks,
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
    ship->popupHeight = kEnemyScorePopupHeight;
    ship->health = 8.0f;
    ship->baseReward = 800;
    ship->coinDrops = 6;
    ship->model = SceneBuild::Handle<OrvexEngine::Component>(*model->GetTransformPtr());
    ship->curvePod = SceneBuild::Handle<OrvexEngine::GameObject>(*curve.pod);
    ship->curvePrefab = TransformHandle(*shots.bomb);
    ship->curveMuzzleA = TransformHandle(*curve.muzzleA);
    ship->curveMuzzleB = TransformHandle(*curve.muzzleB);
    ship->straightPod = SceneBuild::Handle<OrvexEngine::GameObject>(*straight.pod);
    ship->straightPrefab = TransformHandle(enemyShot);
    ship->straightMuzzleA = TransformHandle(*straight.muzzleA);
    ship->straightMuzzleB = TransformHandle(*straight.muzzleB);
    ship->sweepPod = SceneBuild::Handle<OrvexEngine::GameObject>(*sweep.pod);
    ship->sweepPrefab = TransformHandle(*shots.beam);
    ship->sweepAnchor = TransformHandle(*sweep.muzzleA);
    return true;
}

// The shield comes back growing from a speck, rises with a small swell and breaks swelling away.
// The shield keeps a sliver of size: its plates' boxes may not shrink to nothing.
std::vector<AnimationClip*> MakeShieldClips(BuildObjects& objects) {
    std::vector<AnimationClip*> clips = {
        MakeScaleClip(objects, Names::kShieldRestoreClip, kWrapOnce, {{0, 0.02f}, {0.5f, 1.0f}}),
        MakeScaleClip(objects, Names::kShieldRaiseClip, kWrapOnce, {{0, 0.8f}, {0.3f, 1.0f}}),
        MakeScaleClip(objects, Names::kShieldBreakClip, kWrapClampForever, {{0, 1.0f}, {0.15f, 1.3f}, {0.4f, 0.02f}})};
    for (AnimationClip* clip : clips)
        if (clip == nullptr) return {};
    return clips;
}

}}  // namespace ::ORVEX_FILE_ID

bool AddBattleGunship(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts, const BattleAssets& assets,
                      GameObject& enemyShot, const BattleEnemyShots& shots, const BattleEffects& effects, BattleGunship& made) {
    using namespace ORVEX_FILE_ID;
    const std::string shared = LevelSharedAssetsFileName(0);
    StripLooks looks(objects);
    // The shield's material shows one band of the crack strip at a time.
    Material* cracks = looks.Make("ShieldCracks", looks.Strip("ShieldCrackStrip", 1, kCrackBands, kCrackBandSize, PaintCracks),
                                  Vector2f(1.0f, 1.0f / kCrackBands));
    const std::vector<AnimationClip*> shieldClips = MakeShieldClips(objects);
    SceneBuild prefabs(objects, table, scripts, 0, shared, kGunshipGroupPathID + kBattleGroupPrefabOffset);
    if (cracks == nullptr || shieldClips.empty() || !AddGunship(prefabs, assets, enemyShot, shots, *cracks, shieldClips, effects, made) ||
        !AddBattleHatches(prefabs, assets, looks, made.hatches) || !prefabs.Finish())
        return false;
    std::vector<Object*> groupAssets = looks.All();
    if (groupAssets.empty()) return false;
    groupAssets.insert(groupAssets.end(), shieldClips.begin(), shieldClips.end());
    const std::vector<Object*> roots = {made.gunship, made.hatches.hatch, made.hatches.boss};
    return table.AssignConsecutive(groupAssets, shared, kGunshipGroupPathID) && AddToLevelPreload(table, groupAssets) &&
           AddToLevelPreload(table, roots);
}
