#include "Tools/DataBuilder/BattleShooters.h"

#include <string>

#include "Managed/Game/AttackTrigger.h"
#include "Managed/Game/EnemyBehavior_AlternatingShooter.h"
#include "Managed/Game/EnemyBehavior_CarrierShooter.h"
#include "Managed/Game/EnemyBehavior_CyclingShooter.h"
#include "Managed/Game/EnemyBehavior_PacedShooter.h"
#include "Managed/Game/EnemyBehavior_VolleyShooter.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/MessageRelay.h"
#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationEvent.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BattleClips.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;
using Game::EnemyBehavior;

// How long the carrier stoops over its beam: shorter than the beam's own life, so that the end of
// the charge is what collapses the beam.
constexpr float kCarrierChargeSeconds = 3.0f;

// The group's own clips: the alternating shooter's wind-up, a twist of the upper body before each
// burst; the carrier's charge, which bows over the beam and, at its end, has the model's message
// relay stop the attack; and the beams' glow spinning open and settling closed.
struct ShooterClips {
    AnimationClip* windUp = nullptr;
    AnimationClip* charge = nullptr;
    BeamClips beam;
};

AnimationClip* MakeChargeClip(BuildObjects& objects) {
    constexpr float kBow = 0.3f;
    AnimationClip* clip = MakeTurnClip(objects, Names::kCarrierChargeClip, kWrapOnce, Names::kShooterUpperBody, Vector3f(1, 0, 0),
                                       {{0, 0}, {kBow, 20}, {kCarrierChargeSeconds - kBow, 20}, {kCarrierChargeSeconds, 0}});
    if (clip == nullptr) return nullptr;
    AnimationEvent done;
    done.time = kCarrierChargeSeconds;
    done.functionName = Names::kMessageRelayMethod;
    done.data = Names::kStopAttackMethod;
    clip->AddEvent(done);
    return clip;
}

ShooterClips MakeShooterClips(BuildObjects& objects) {
    const Vector3f yaw(0, 1, 0);
    ShooterClips clips;
    clips.windUp = MakeTurnClip(objects, Names::kShooterWindUpClip, kWrapOnce, Names::kShooterUpperBody, yaw,
                                {{0, 0}, {0.5f, -30}, {0.9f, 10}, {1.0f, 0}});
    clips.charge = MakeChargeClip(objects);
    clips.beam.open = MakeTurnClip(objects, Names::kBeamOpenClip, kWrapLoop, "Glow", yaw, {{0, 0}, {0.2f, 120}, {0.4f, 240}, {0.6f, 360}});
    clips.beam.close = MakeTurnClip(objects, Names::kBeamCloseClip, kWrapOnce, "Glow", yaw, {{0, 0}, {0.3f, -90}, {0.5f, 0}});
    return clips;
}

// What makes each kind fair on a 30 m planet beside the walker (2 hits, 100 points) and the twin
// shooter (3 hits, 200 points): the more it throws, the more it takes to kill and pays. The attack
// interval leaves each attack's own waits time to run out before the next begins.
struct Tuning {
    const char* name;
    EnemyBehavior::EnemyType kind;
    float size;
    float health;
    int32_t reward;
    int32_t coins;
    float attackInterval;
};

constexpr Tuning kVolley{"VolleyShooter", EnemyBehavior::EnemyType::Bomber, 2.2f, 4.0f, 300, 4, 4.0f};
constexpr Tuning kCarrier{"CarrierShooter", EnemyBehavior::EnemyType::Carrier, 2.0f, 3.0f, 250, 3, 7.0f};
constexpr Tuning kAlternating{"AlternatingShooter", EnemyBehavior::EnemyType::Lancer, 2.2f, 4.0f, 300, 4, 3.0f};
constexpr Tuning kPaced{"PacedShooter", EnemyBehavior::EnemyType::Seeker, 1.8f, 3.0f, 200, 3, 2.5f};
constexpr Tuning kCycling{"CyclingShooter", EnemyBehavior::EnemyType::Warden, 2.4f, 5.0f, 350, 5, 2.0f};

// A muzzle on the enemy's root, ahead of its model.
ScriptRef<OrvexEngine::Transform> AddMuzzle(SceneBuild& scene, GameObject& root, const char* name, const Vector3f& at) {
    GameObject* muzzle = scene.AddGameObject(name, at, 0, &root);
    return muzzle != nullptr ? TransformHandle(*muzzle) : nullptr;
}

// The enemy's root and model (returned in `model`), its shooter behaviour of class T set up from
// the tuning with the attack layer's clip and mixing bone, and the trigger that starts its attacks.
template <class T> ScriptRef<T> AddShooter(SceneBuild& scene, const BattleAssets& assets, const Tuning& tuning, GameObject& projectile,
                                           GameObject*& root, GameObject*& model) {
    root = AddEnemyRoot(scene, assets, tuning.name, tuning.size, true, model);
    ScriptRef<T> shooter = root != nullptr ? scene.AddScript<T>(*root) : nullptr;
    ScriptRef<Game::AttackTrigger> trigger = shooter ? scene.AddScript<Game::AttackTrigger>(*root) : nullptr;
    if (!trigger) return nullptr;
    shooter->enemyType = tuning.kind;
    shooter->popupHeight = kEnemyScorePopupHeight;
    shooter->health = tuning.health;  // set up as its full strength when it wakes
    shooter->baseReward = tuning.reward;
    shooter->coinDrops = tuning.coins;
    shooter->model = SceneBuild::Handle<OrvexEngine::Component>(*model->GetTransformPtr());
    shooter->projectilePrefab = TransformHandle(projectile);
    shooter->attackClipName = ScriptString::FromUtf8(Names::kShooterAttackClip);
    shooter->mixingBonePath = ScriptString::FromUtf8(std::string(Names::kVehicleModelChild) + "/" + Names::kShooterUpperBody);
    trigger->shooter = shooter;
    trigger->interval = tuning.attackInterval;
    return shooter;
}

// A clip of the kind's own beside the model's shared ones.
bool AddModelClip(GameObject& model, AnimationClip& clip) {
    Animation* animation = static_cast<Animation*>(model.QueryComponentExactClassID(kClassAnimation));
    if (animation == nullptr) return false;
    animation->GetClips().push_back(PPtr<AnimationClip>(&clip));
    return true;
}

// Bombs from either side of its head, after it takes aim.
bool AddVolley(SceneBuild& scene, const BattleAssets& assets, BattleShooters& made) {
    GameObject* model = nullptr;
    ScriptRef<Game::EnemyBehavior_VolleyShooter> shooter =
        AddShooter<Game::EnemyBehavior_VolleyShooter>(scene, assets, kVolley, *made.shots.bomb, made.volley, model);
    if (!shooter) return false;
    shooter->leftMuzzle = AddMuzzle(scene, *made.volley, "LeftMuzzle", Vector3f(-1.2f, 1.8f, 1.5f));
    shooter->rightMuzzle = AddMuzzle(scene, *made.volley, "RightMuzzle", Vector3f(1.2f, 1.8f, 1.5f));
    return shooter->leftMuzzle && shooter->rightMuzzle;
}

// The ground beam hangs from a mount under its body from its launch on. Its attack clip is the
// charge, whose end reaches the carrier through the relay on its model, where the clip's events land.
bool AddCarrier(SceneBuild& scene, const BattleAssets& assets, const ShooterClips& clips, BattleShooters& made) {
    GameObject* model = nullptr;
    ScriptRef<Game::EnemyBehavior_CarrierShooter> shooter =
        AddShooter<Game::EnemyBehavior_CarrierShooter>(scene, assets, kCarrier, *made.shots.groundBeam, made.carrier, model);
    if (!shooter || !AddModelClip(*model, *clips.charge)) return false;
    shooter->attackClipName = ScriptString::FromUtf8(Names::kCarrierChargeClip);
    ScriptRef<Game::MessageRelay> relay = scene.AddScript<Game::MessageRelay>(*model);
    if (!relay) return false;
    relay->target = SceneBuild::Handle<OrvexEngine::GameObject>(*made.carrier);
    shooter->muzzle = AddMuzzle(scene, *made.carrier, "BeamMount", Vector3f(0, -1.0f, 0));
    return static_cast<bool>(shooter->muzzle);
}

// Two pairs of muzzles, one above the other, each pair either side of its head.
bool AddAlternating(SceneBuild& scene, const BattleAssets& assets, const ShooterClips& clips, BattleShooters& made) {
    GameObject* model = nullptr;
    ScriptRef<Game::EnemyBehavior_AlternatingShooter> shooter =
        AddShooter<Game::EnemyBehavior_AlternatingShooter>(scene, assets, kAlternating, *made.shots.shellVariants[0], made.alternating, model);
    if (!shooter || !AddModelClip(*model, *clips.windUp)) return false;
    shooter->muzzle1 = AddMuzzle(scene, *made.alternating, "Muzzle1", Vector3f(-1.0f, 2.0f, 1.5f));
    shooter->muzzle2 = AddMuzzle(scene, *made.alternating, "Muzzle2", Vector3f(1.0f, 2.0f, 1.5f));
    shooter->muzzle3 = AddMuzzle(scene, *made.alternating, "Muzzle3", Vector3f(-1.4f, 0.8f, 1.5f));
    shooter->muzzle4 = AddMuzzle(scene, *made.alternating, "Muzzle4", Vector3f(1.4f, 0.8f, 1.5f));
    return shooter->muzzle1 && shooter->muzzle2 && shooter->muzzle3 && shooter->muzzle4;
}

bool AddPaced(SceneBuild& scene, const BattleAssets& assets, BattleShooters& made) {
    GameObject* model = nullptr;
    ScriptRef<Game::EnemyBehavior_PacedShooter> shooter =
        AddShooter<Game::EnemyBehavior_PacedShooter>(scene, assets, kPaced, *made.shots.flippedShell, made.paced, model);
    if (!shooter) return false;
    shooter->muzzle = AddMuzzle(scene, *made.paced, "Muzzle", Vector3f(0, 1.6f, 1.5f));
    return static_cast<bool>(shooter->muzzle);
}

// A plain shell, a sinking one and a heavy one, in turn; the first is also its projectile, which
// lets it attack at all.
bool AddCycling(SceneBuild& scene, const BattleAssets& assets, BattleShooters& made) {
    GameObject* model = nullptr;
    ScriptRef<Game::EnemyBehavior_CyclingShooter> shooter =
        AddShooter<Game::EnemyBehavior_CyclingShooter>(scene, assets, kCycling, *made.shots.shell, made.cycling, model);
    if (!shooter) return false;
    shooter->muzzle = AddMuzzle(scene, *made.cycling, "Muzzle", Vector3f(0, 1.8f, 1.5f));
    shooter->projectileCycle = New<Game::EnemyBehavior_CyclingShooter::PrefabList>();
    for (GameObject* shot : {made.shots.shell, made.shots.sinkingShell, made.shots.shellVariants[1]})
        shooter->projectileCycle->Add(TransformHandle(*shot));
    return static_cast<bool>(shooter->muzzle);
}

}}  // namespace ::ORVEX_FILE_ID

std::vector<GameObject*> BattleShooters::Enemies() const { return {volley, carrier, alternating, paced, cycling}; }

std::vector<GameObject*> BattleShooters::All() const {
    std::vector<GameObject*> all = Enemies();
    const std::vector<GameObject*> shotList = shots.All();
    all.insert(all.end(), shotList.begin(), shotList.end());
    return all;
}

bool AddBattleShooters(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts, const BattleAssets& assets,
                       BattleShooters& made) {
    using namespace ORVEX_FILE_ID;
    const std::string shared = LevelSharedAssetsFileName(0);
    const ShooterClips clips = MakeShooterClips(objects);
    if (clips.windUp == nullptr || clips.charge == nullptr || clips.beam.open == nullptr || clips.beam.close == nullptr) return false;
    const std::vector<Object*> clipList = {clips.windUp, clips.charge, clips.beam.open, clips.beam.close};
    if (!table.AssignConsecutive(clipList, shared, kShooterGroupPathID) || !AddToLevelPreload(table, clipList)) return false;
    SceneBuild prefabs(objects, table, scripts, 0, shared, kShooterGroupPathID + kBattleGroupPrefabOffset);
    // The shots first: the shooters name theirs.
    if (!AddBattleEnemyShots(prefabs, assets, clips.beam, made.shots) || !AddVolley(prefabs, assets, made) ||
        !AddCarrier(prefabs, assets, clips, made) || !AddAlternating(prefabs, assets, clips, made) || !AddPaced(prefabs, assets, made) ||
        !AddCycling(prefabs, assets, made) || !prefabs.Finish())
        return false;
    const std::vector<GameObject*> roots = made.All();
    return AddToLevelPreload(table, std::vector<Object*>(roots.begin(), roots.end()));
}
