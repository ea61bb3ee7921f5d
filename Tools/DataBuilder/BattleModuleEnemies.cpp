#include "Tools/DataBuilder/BattleModuleEnemies.h"

#include <cstdint>
#include <initializer_list>
#include <string>

#include "Managed/Game/AimModuleB.h"
#include "Managed/Game/AimedPooledShotModule.h"
#include "Managed/Game/BarrelAlternatingModule.h"
#include "Managed/Game/BoneVolleyModule.h"
#include "Managed/Game/BuildingHoldModule.h"
#include "Managed/Game/BuildingPullModule.h"
#include "Managed/Game/BuildingSeekModule.h"
#include "Managed/Game/ClimbAwayModule.h"
#include "Managed/Game/CurveMotionModule.h"
#include "Managed/Game/EmitterDisabler.h"
#include "Managed/Game/EnemyBehavior_Modules.h"
#include "Managed/Game/EnemyFSM.h"
#include "Managed/Game/EnemyFSM_T2.h"
#include "Managed/Game/EnemyFSM_T3.h"
#include "Managed/Game/EnemyFSM_T4.h"
#include "Managed/Game/EnemyFSM_T5.h"
#include "Managed/Game/EnemyFSM_T6.h"
#include "Managed/Game/EnemyModule.h"
#include "Managed/Game/FixedRateRadiusModule.h"
#include "Managed/Game/FixedRateRadiusModuleB.h"
#include "Managed/Game/FollowPointModule.h"
#include "Managed/Game/FollowRadiusModule.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/LoggedOrbitingRadiusModule.h"
#include "Managed/Game/MarkerModuleA.h"
#include "Managed/Game/MarkerModuleB.h"
#include "Managed/Game/MarkerModuleC.h"
#include "Managed/Game/MarkerModuleD.h"
#include "Managed/Game/MarkerModuleE.h"
#include "Managed/Game/MessageArgument.h"
#include "Managed/Game/OrbitingRadiusModule.h"
#include "Managed/Game/ParticleClearer.h"
#include "Managed/Game/PoseSpawner.h"
#include "Managed/Game/PulseAimModule.h"
#include "Managed/Game/SettlingRadiusModule.h"
#include "Managed/Game/SettlingRadiusModuleB.h"
#include "Managed/Game/SpawnedPose.h"
#include "Managed/Game/VolleyModule.h"
#include "Managed/Game/TimedBuildingPullModule.h"
#include "Managed/Game/TweenExitModule.h"
#include "Managed/Game/WavingAimModule.h"
#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"
#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationEvent.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Particles/EllipsoidParticleEmitter.h"
#include "Runtime/Particles/ParticleAnimator.h"
#include "Runtime/Particles/ParticleRenderer.h"
#include "Runtime/Shaders/Material.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BattleClips.h"
#include "Tools/DataBuilder/BattleParticles.h"
#include "Tools/DataBuilder/BattlePaths.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;
using Game::EnemyBehavior_Modules;
using State = Game::EnemyFSM::FSMState;
using EnemyType = Game::EnemyBehavior::EnemyType;

int32_t In(std::initializer_list<State> states) {
    int32_t mask = 0;
    for (State state : states) mask |= EnemyBehavior_Modules::StateMask(static_cast<int32_t>(state));
    return mask;
}

// Where the enemies come in and where they work, above the planet's surface at 30.
constexpr float kArrivalRadius = 60.0f;
const Vector3f kPitch(1, 0, 0);
const Vector3f kRoll(0, 0, 1);
const std::string kMaskBone = Names::kModuleMaskBone;
const std::string kLeftBarrel = "BarrelL";
const std::string kRightBarrel = "BarrelR";
constexpr char kFlashClip[] = "warpFlash";
constexpr float kFlashClearTime = 0.8f;

// `quarters` quarter turns (negative: the other way) over `seconds`, keyed at every quarter so that
// each step between keys is plain.
std::vector<ClipAngleKey> SpinKeys(float seconds, int quarters) {
    const int steps = quarters < 0 ? -quarters : quarters;
    std::vector<ClipAngleKey> keys;
    for (int i = 0; i <= steps; ++i) keys.push_back({seconds * float(i) / float(steps), 90.0f * float(quarters < 0 ? -i : i)});
    return keys;
}

// The pull lifts the model as it draws the block up; the carry sways it under its load; the
// bursts kick the spine back, one way and the other.
std::vector<ClipRecipe> ModuleClips() {
    return {{Names::kModulePullClip, kWrapClampForever, {{"", "m_LocalPosition", {{0, Vector3f(0, 0, 0)}, {1.0f, Vector3f(0, 0.6f, 0)}}}}, {}},
            {Names::kModuleCarryClip, kWrapLoop, {}, {{"", kRoll, {{0, 0}, {0.5f, 8}, {1.5f, -8}, {2.0f, 0}}}}},
            {Names::kModuleBurstClipA, kWrapOnce, {}, {{kMaskBone, kPitch, {{0, 0}, {0.1f, -25}, {0.6f, 0}}}}},
            {Names::kModuleBurstClipB, kWrapOnce, {}, {{kMaskBone, kRoll, {{0, 0}, {0.1f, 20}, {0.6f, 0}}}}},
            // The barrels spin up a turn and a half as they warm.
            {Names::kModuleBarrelClip, kWrapOnce, {},
             {{kLeftBarrel, kRoll, SpinKeys(1.0f, 6)}, {kRightBarrel, kRoll, SpinKeys(1.0f, -6)}}},
            // The warp flash swells and, its event clearing its sparks, is gone.
            {kFlashClip, kWrapClampForever, {{"", "m_LocalScale", {{0, Vector3f(1, 1, 1)}, {kFlashClearTime, Vector3f(2, 2, 2)}}}}, {}}};
}
// The first four play on the models; the other two each on an animation of their own.
constexpr size_t kModelClipCount = 4;
constexpr size_t kBarrelClipIndex = 4;
constexpr size_t kFlashClipIndex = 5;

// An enemy in the making: its behaviour, its modules in order with the states they run in.
struct ModuleEnemy {
    SceneBuild& scene;
    GameObject* root;
    GameObject* model;
    ScriptRef<EnemyBehavior_Modules> enemy;
    std::vector<ScriptRef<Game::EnemyModule>> modules;
    std::vector<int32_t> states;
    bool failed = false;

    template <class M> ScriptRef<M> Add(int32_t inStates) {
        // The modules place the enemy through their own object: they sit on the enemy's.
        ScriptRef<M> module = scene.AddScript<M>(*root);
        if (!module) failed = true;
        modules.push_back(ScriptRef<Game::EnemyModule>(module));
        states.push_back(inStates);
        return module;
    }
};

// Who the enemy is and what it is worth.
struct EnemyStats {
    const char* name;
    float size;
    EnemyType type;
    float health;
    int32_t reward;
    int32_t coins;
    float orbitSpeed;
    // A shooter's figure carries the upper-body bone and the attack layer's clips.
    bool shooter = false;
    EnemyLook look = EnemyLook::Standard;
};

template <class FSM> ModuleEnemy StartEnemy(SceneBuild& scene, const BattleAssets& assets, const BattleModuleEnemies& made,
                                             const EnemyStats& stats) {
    GameObject* model = nullptr;
    GameObject* root = AddEnemyRoot(scene, assets, stats.name, stats.size, stats.shooter, model, stats.look);
    ScriptRef<EnemyBehavior_Modules> enemy = root != nullptr ? scene.AddScript<EnemyBehavior_Modules>(*root) : nullptr;
    ScriptRef<FSM> fsm = enemy ? scene.AddScript<FSM>(*root) : nullptr;
    Animation* animation = model != nullptr ? static_cast<Animation*>(model->QueryComponentExactClassID(kClassAnimation)) : nullptr;
    if (!fsm || animation == nullptr) return {scene, root, model, nullptr, {}, {}, true};
    for (size_t i = 0; i < kModelClipCount && i < made.clips.size(); ++i) animation->GetClips().push_back(PPtr<AnimationClip>(made.clips[i]));
    enemy->model = SceneBuild::Handle<OrvexEngine::Component>(*model->GetTransformPtr());
    enemy->fsm = ScriptRef<Game::EnemyFSM>(fsm);
    enemy->enemyType = stats.type;
    enemy->popupHeight = kEnemyScorePopupHeight;
    enemy->health = stats.health;
    enemy->baseReward = stats.reward;
    enemy->coinDrops = stats.coins;
    enemy->orbitSpeed = stats.orbitSpeed;
    return {scene, root, model, enemy, {}, {}, false};
}

// The modules with their states, and each module's tuning as rows of the enemy's parameter
// table: what the module itself writes as its parameters, so that the keys are the module's own.
bool FinishEnemy(ModuleEnemy& built) {
    if (built.failed || !built.enemy) return false;
    EnemyBehavior_Modules& enemy = *built.enemy;
    const int32_t count = int32_t(built.modules.size());
    enemy.modules = ScriptArrayOf<ScriptRef<Game::EnemyModule>>::Create(count);
    enemy.moduleStates = ScriptArrayOf<int32_t>::Create(count);
    std::vector<int32_t> rowModules;
    std::vector<ScriptRef<ScriptString>> rowKeys;
    std::vector<ScriptRef<Game::MessageArgument>> rowValues;
    for (int32_t i = 0; i < count; ++i) {
        enemy.modules->Set(i, built.modules[i]);
        (*enemy.moduleStates)[i] = built.states[i];
        built.modules[i]->CreateParameters();
        for (const System::DictionaryEntry entry : *built.modules[i]->parameters) {
            if (!entry.Value) {
                ErrorString("A module of " + std::string(built.root->GetName()) + " has a parameter without a value");
                return false;
            }
            const ScriptRef<System::Type> type(System::Type::Of(entry.Value->GetClass()));
            rowModules.push_back(i);
            rowKeys.push_back(script_cast<ScriptString>(entry.Key));
            rowValues.push_back(New<Game::MessageArgument>(entry.Value, type));
        }
        // The table is the module's tuning; the module's own copy is made from it when it wakes.
        built.modules[i]->parameters = nullptr;
    }
    const int32_t rows = int32_t(rowKeys.size());
    enemy.parameterModules = ScriptArrayOf<int32_t>::Create(rows);
    enemy.parameterKeys = ScriptArrayOf<ScriptRef<ScriptString>>::Create(rows);
    enemy.parameterValues = ScriptArrayOf<ScriptRef<Game::MessageArgument>>::Create(rows);
    for (int32_t row = 0; row < rows; ++row) {
        (*enemy.parameterModules)[row] = rowModules[row];
        enemy.parameterKeys->Set(row, rowKeys[row]);
        enemy.parameterValues->Set(row, rowValues[row]);
    }
    return true;
}


// An aim module that lines up with the vehicle: within `tolerance` degrees it tells the machine
// (event 5), and after each aimed shot it waits before looking again, so that one pass over the
// vehicle brings one shot.
void AimAtVehicle(Game::AimModule& aim, float tolerance) {
    aim.aimEnabled = true;
    aim.aimTolerance = tolerance;
    aim.aimDelay = 2.5f;
}

// The shot an aiming enemy fires once lined up: one, down its own roll, which ends the aim.
void AddAimedShot(ModuleEnemy& built, GameObject& shot) {
    if (ScriptRef<Game::AimedPooledShotModule> gun = built.Add<Game::AimedPooledShotModule>(In({State::Aiming}))) {
        gun->shotCount = 0;
        gun->shotInterval = 1.0f;
        gun->shotPrefab = ObjectHandle(shot);
    }
}

// Down from the arrival radius while orbiting, then round and round at 40 with a pulse every
// 3 s; each pulse aims one shot. A light scout: one hit brings it down, and it circles slowly
// enough to cross a column of shots for more than one shot's interval.
GameObject* AddOrbiter(SceneBuild& scene, const BattleAssets& assets, GameObject& shot, const BattleModuleEnemies& made) {
    ModuleEnemy built = StartEnemy<Game::EnemyFSM_T2>(scene, assets, made, {"Orbiter", 1.6f, EnemyType::Lancer, 1.0f, 150, 2, 10.0f});
    if (built.failed) return nullptr;
    if (ScriptRef<Game::OrbitingRadiusModule> descent = built.Add<Game::OrbitingRadiusModule>(In({State::Initial}))) {
        descent->startRadius = kArrivalRadius;
        descent->targetRadius = 40.0f;
        descent->approachRate = 0.8f;
    }
    if (ScriptRef<Game::PulseAimModule> pulse = built.Add<Game::PulseAimModule>(In({State::Engaged, State::Aiming}))) {
        pulse->pulseDelay = 3.0f;
        pulse->pulseRepeat = true;
        pulse->pulsePeriod = 3.0f;
    }
    if (ScriptRef<Game::AimedPooledShotModule> gun = built.Add<Game::AimedPooledShotModule>(In({State::Aiming}))) {
        gun->shotCount = 0;
        gun->shotInterval = 1.0f;
        gun->shotPrefab = ObjectHandle(shot);
    }
    return FinishEnemy(built) ? built.root : nullptr;
}

// Settles at 36 without turning, then orbits to the nearest unclaimed building ahead, pulls its
// top block up over 3 s and climbs away with it to 70, where it escapes.
GameObject* AddSeeker(SceneBuild& scene, const BattleAssets& assets, const BattleModuleEnemies& made) {
    ModuleEnemy built = StartEnemy<Game::EnemyFSM_T6>(scene, assets, made, {"Seeker", 1.4f, EnemyType::Seeker, 2.0f, 200, 3, 25.0f});
    if (built.failed) return nullptr;
    if (ScriptRef<Game::SettlingRadiusModuleB> descent = built.Add<Game::SettlingRadiusModuleB>(In({State::Initial}))) {
        descent->startRadius = kArrivalRadius;
        descent->targetRadius = 36.0f;
        descent->approachRate = 1.2f;
    }
    built.Add<Game::BuildingSeekModule>(In({State::Engaged}));
    if (ScriptRef<Game::TimedBuildingPullModule> pull = built.Add<Game::TimedBuildingPullModule>(In({State::Seeking})))
        pull->pullTime = 3.0f;
    if (ScriptRef<Game::ClimbAwayModule> climb = built.Add<Game::ClimbAwayModule>(In({State::Withdrawing}))) {
        climb->climbRadius = 70.0f;
        climb->climbRate = 8.0f;
    }
    return FinishEnemy(built) ? built.root : nullptr;
}

// The burst muzzles around the model and the spine the bursts' layer moves.
bool AddGunnerRig(SceneBuild& scene, const BattleAssets& assets, GameObject& model) {
    GameObject* hips = scene.AddGameObject("Hips", Vector3f(0, 0.4f, 0), 0, &model);
    GameObject* spine = hips != nullptr ? scene.AddGameObject("Spine", Vector3f(0, 0.6f, 0), 0, hips) : nullptr;
    GameObject* head = spine != nullptr ? scene.AddGameObject("Head", Vector3f(0, 1.2f, 0), 0, spine) : nullptr;
    if (head == nullptr || !AddPrimitive(scene, *head, *assets.cube, *assets.enemy)) return false;
    const Vector3f muzzles[] = {{-1.6f, 0.4f, 0.8f}, {1.6f, 0.4f, 0.8f}, {-0.8f, 1.4f, 0.8f}, {0.8f, 1.4f, 0.8f}};
    for (int i = 0; i < 4; ++i)
        if (scene.AddGameObject(Names::kModuleMuzzles[i], muzzles[i], 0, &model) == nullptr) return false;
    return true;
}

// Drops straight to 45, then waves about it for 18 s with a two-shot burst every 2 s after the
// last ends; then swells and leaves with its reward.
GameObject* AddGunner(SceneBuild& scene, const BattleAssets& assets, GameObject& shot, const BattleModuleEnemies& made) {
    ModuleEnemy built = StartEnemy<Game::EnemyFSM_T3>(scene, assets, made, {"Gunner", 2.0f, EnemyType::Bomber, 4.0f, 250, 3, 12.0f});
    if (built.failed || !AddGunnerRig(scene, assets, *built.model)) return nullptr;
    if (ScriptRef<Game::FixedRateRadiusModule> descent = built.Add<Game::FixedRateRadiusModule>(In({State::Initial}))) {
        descent->startRadius = kArrivalRadius;
        descent->targetRadius = 45.0f;
    }
    if (ScriptRef<Game::WavingAimModule> wave = built.Add<Game::WavingAimModule>(In({State::Engaged}))) {
        // As the table holds them: the module reads the radius amplitude x 0.1 and the speed's x 2.
        wave->radiusAmplitude = 0.5f;
        wave->speedAmplitude = 10.0f;
        wave->radiusFrequency = 1.5f;
        wave->speedFrequency = 0.8f;
        wave->phaseTime = 18.0f;
        AimAtVehicle(*wave, 6.0f);
    }
    // The bursts go on through an aimed shot.
    if (ScriptRef<Game::BoneVolleyModule> bursts = built.Add<Game::BoneVolleyModule>(In({State::Engaged, State::Aiming}))) {
        bursts->shotInterval = 2.0f;
        bursts->allowOverlap = true;
        bursts->burstPrefab = ObjectHandle(shot);
    }
    AddAimedShot(built, shot);
    if (ScriptRef<Game::TweenExitModule> exit = built.Add<Game::TweenExitModule>(In({State::Withdrawing}))) {
        exit->tweenScale = 1.8f;
        exit->tweenTime = 0.6f;
    }
    return FinishEnemy(built) ? built.root : nullptr;
}

// A legacy emitter on `object` shedding glow dots down the enemy's local down, left in the world.
bool AddExhaust(SceneBuild& scene, GameObject& object, Material& material) {
    LegacyParticles parts;
    if (!AddLegacyParticles(scene, object, parts)) return false;
    EllipsoidParticleEmitter* emitter = parts.emitter;
    emitter->ellipsoid = Vector3f(0.2f, 0.2f, 0.2f);
    emitter->minSize = 1.0f;
    emitter->maxSize = 1.5f;
    emitter->minEnergy = 0.6f;
    emitter->maxEnergy = 1.0f;
    emitter->minEmission = 30.0f;
    emitter->maxEmission = 40.0f;
    emitter->localVelocity = Vector3f(0, -6.0f, 0);
    emitter->rndVelocity = Vector3f(0.6f, 0.6f, 0);
    emitter->useWorldSpace = true;
    const ColorRGBA32 fade[] = {{255, 220, 120, 255}, {255, 160, 60, 220}, {255, 100, 30, 160}, {200, 60, 20, 80}, {120, 40, 10, 0}};
    for (int i = 0; i < ParticleAnimator::kColorKeys; ++i) parts.animator->colorAnimation[i] = fade[i];
    parts.renderer->SetMaterialCount(1);
    parts.renderer->SetMaterial(PPtr<Material>(&material), 0);
    return true;
}

// The flash a pose spawner leaves: a burst of sparks that swells, and whose clip's event clears
// them at once. `pose` is what a pose spawner copies.
GameObject* AddWarpFlash(SceneBuild& scene, const BattleAssets& assets, const BattleModuleEnemies& made, ScriptRef<Game::SpawnedPose>& pose) {
    GameObject* flash = scene.AddGameObject("WarpFlash");
    const ParticleSettings sparks{2.0f, false, true, 2.0f, 3.0f, 0.8f, 0.0f, 60, 1.0f, {160, 220, 255, 255}};
    pose = flash != nullptr ? scene.AddScript<Game::SpawnedPose>(*flash) : nullptr;
    if (!pose || made.clips.size() <= kFlashClipIndex ||
        AddParticleSystem(scene, *flash, sparks, *assets.deathSparks) == nullptr || !scene.AddScript<Game::ParticleClearer>(*flash) ||
        !AddClipAnimation(scene, *flash, {made.clips[kFlashClipIndex]}, true))
        return nullptr;
    return flash;
}

// Hangs over the vehicle's start at 44: its two barrels fire curving shells in turn and it drops
// an aimed shot whenever the vehicle passes under it; after 22 s it swells and leaves. One engine
// trails exhaust, the other's emitter is switched off; where it first arrives it leaves a warp
// flash.
GameObject* AddBarreler(SceneBuild& scene, const BattleAssets& assets, GameObject& shot, GameObject& bomb, const BattleModuleEnemies& made,
                        const ScriptRef<Game::SpawnedPose>& flash) {
    ModuleEnemy built = StartEnemy<Game::EnemyFSM_T3>(scene, assets, made, {"Barreler", 2.6f, EnemyType::Lancer, 3.0f, 220, 3, 0.0f, false, EnemyLook::Amber});
    if (built.failed || made.clips.size() <= kBarrelClipIndex || !flash) return nullptr;
    GameObject* left = AddCubePart(scene, assets, *built.root, kLeftBarrel.c_str(), {-2.0f, 0.8f, 0.8f}, {0.6f, 2.2f, 0.6f}, *assets.enemy);
    GameObject* right = AddCubePart(scene, assets, *built.root, kRightBarrel.c_str(), {2.0f, 0.8f, 0.8f}, {0.6f, 2.2f, 0.6f}, *assets.enemy);
    GameObject* liveEngine = scene.AddGameObject("EngineL", Vector3f(-1.2f, -1.6f, 0), 0, built.root);
    GameObject* deadEngine = scene.AddGameObject("EngineR", Vector3f(1.2f, -1.6f, 0), 0, built.root);
    if (left == nullptr || right == nullptr || liveEngine == nullptr || deadEngine == nullptr ||
        !AddExhaust(scene, *liveEngine, *assets.deathSparks) || !AddExhaust(scene, *deadEngine, *assets.deathSparks) ||
        !scene.AddScript<Game::EmitterDisabler>(*deadEngine) || !AddClipAnimation(scene, *built.root, {made.clips[kBarrelClipIndex]}, false))
        return nullptr;
    ScriptRef<Game::PoseSpawner> arrival = scene.AddScript<Game::PoseSpawner>(*built.root);
    if (!arrival) return nullptr;
    arrival->Prefab = flash;
    if (ScriptRef<Game::SettlingRadiusModule> descent = built.Add<Game::SettlingRadiusModule>(In({State::Initial}))) {
        descent->startRadius = kArrivalRadius;
        descent->targetRadius = 44.0f;
        descent->approachRate = 1.0f;
    }
    if (ScriptRef<Game::AimModuleB> aim = built.Add<Game::AimModuleB>(In({State::Engaged}))) {
        AimAtVehicle(*aim, 8.0f);
        aim->phaseTime = 22.0f;
    }
    if (ScriptRef<Game::BarrelAlternatingModule> barrels = built.Add<Game::BarrelAlternatingModule>(In({State::Engaged, State::Aiming}))) {
        barrels->leftBarrel = TransformHandle(*left);
        barrels->rightBarrel = TransformHandle(*right);
        barrels->barrelPrefab = ObjectHandle(bomb);
    }
    AddAimedShot(built, shot);
    if (ScriptRef<Game::TweenExitModule> exit = built.Add<Game::TweenExitModule>(In({State::Withdrawing}))) exit->tweenTime = 0.6f;
    return FinishEnemy(built) ? built.root : nullptr;
}

// The volley module's rig is the model: its two muzzles sit below it at the shoulders.
bool AddVolleyMuzzles(SceneBuild& scene, GameObject& model) {
    return scene.AddGameObject(Names::kModuleVolleyLeftMuzzle, Vector3f(-1.2f, 1.6f, 1.0f), 0, &model) != nullptr &&
           scene.AddGameObject(Names::kModuleVolleyRightMuzzle, Vector3f(1.2f, 1.6f, 1.0f), 0, &model) != nullptr;
}

// Drifts down to 46, then for 20 s rides the shooters' patrol curve, three times as wide and
// twice as high, throwing a volley of two bombs every 3 s and reloading after every third; then
// swells and leaves. The marker modules carry the curve's moves onto its object.
GameObject* AddVolleyer(SceneBuild& scene, const BattleAssets& assets, GameObject& bomb, const BattleModuleEnemies& made) {
    ModuleEnemy built = StartEnemy<Game::EnemyFSM_T4>(scene, assets, made, {"Volleyer", 2.6f, EnemyType::Bomber, 4.0f, 260, 3, 1.0f, true, EnemyLook::Violet});
    if (built.failed || !AddVolleyMuzzles(scene, *built.model)) return nullptr;
    // Its orbit speed is the curve's pace too: the curve plays at its own.
    if (ScriptRef<Game::OrbitingRadiusModule> descent = built.Add<Game::OrbitingRadiusModule>(In({State::Initial}))) {
        descent->startRadius = kArrivalRadius;
        descent->targetRadius = 46.0f;
        descent->approachRate = 1.2f;
    }
    const int32_t engaged = In({State::Engaged});
    if (ScriptRef<Game::CurveMotionModule> curve = built.Add<Game::CurveMotionModule>(engaged)) {
        curve->curveClipName = ScriptString::FromUtf8(PathPatrolClipName(BattlePath::Shooter));
        curve->angleScale = 3.0f;
        curve->radiusScale = 2.0f;
        curve->useAngle = true;
        curve->useRadius = true;
        curve->phaseTime = 20.0f;
    }
    built.Add<Game::MarkerModuleA>(engaged);
    built.Add<Game::MarkerModuleB>(engaged);
    built.Add<Game::MarkerModuleC>(engaged);
    built.Add<Game::MarkerModuleD>(engaged);
    built.Add<Game::MarkerModuleE>(engaged);
    if (ScriptRef<Game::VolleyModule> volleys = built.Add<Game::VolleyModule>(engaged)) {
        volleys->allowOverlap = true;
        volleys->volleyPrefab = ObjectHandle(bomb);
    }
    if (ScriptRef<Game::TweenExitModule> exit = built.Add<Game::TweenExitModule>(In({State::Withdrawing}))) exit->tweenScale = 2.2f;
    return FinishEnemy(built) ? built.root : nullptr;
}

// Drops to 40, then for 16 s shadows the vehicle: each move the vehicle makes across the view
// turns it twice as far round and each rise or fall moves it as much. Then it follows the
// vehicle's height only, and swells and leaves.
GameObject* AddFollower(SceneBuild& scene, const BattleAssets& assets, const BattleModuleEnemies& made) {
    ModuleEnemy built = StartEnemy<Game::EnemyFSM_T5>(scene, assets, made, {"Follower", 2.2f, EnemyType::Drifter, 2.0f, 180, 2, 0.0f, false, EnemyLook::Moss});
    if (built.failed) return nullptr;
    if (ScriptRef<Game::FixedRateRadiusModuleB> descent = built.Add<Game::FixedRateRadiusModuleB>(In({State::Initial}))) {
        descent->startRadius = kArrivalRadius;
        descent->targetRadius = 40.0f;
    }
    if (ScriptRef<Game::FollowPointModule> follow = built.Add<Game::FollowPointModule>(In({State::Engaged}))) follow->phaseTime = 16.0f;
    const int32_t leaving = In({State::Withdrawing});
    built.Add<Game::FollowRadiusModule>(leaving);
    if (ScriptRef<Game::TweenExitModule> exit = built.Add<Game::TweenExitModule>(leaving)) exit->tweenTime = 1.2f;
    return FinishEnemy(built) ? built.root : nullptr;
}

// Orbits down to 38 the other way round, logging its descent's settings, seeks the building the
// manager gives it, draws its top block up at 2 units a second and hovers holding it; shot down,
// it lets the block fall back.
GameObject* AddLifter(SceneBuild& scene, const BattleAssets& assets, const BattleModuleEnemies& made) {
    ModuleEnemy built = StartEnemy<Game::EnemyFSM_T6>(scene, assets, made, {"Lifter", 2.2f, EnemyType::Carrier, 3.0f, 240, 3, -30.0f, false, EnemyLook::Crimson});
    if (built.failed) return nullptr;
    if (ScriptRef<Game::LoggedOrbitingRadiusModule> descent = built.Add<Game::LoggedOrbitingRadiusModule>(In({State::Initial}))) {
        descent->startRadius = kArrivalRadius;
        descent->targetRadius = 38.0f;
        descent->approachRate = 2.5f;
    }
    built.Add<Game::BuildingSeekModule>(In({State::Engaged}));
    if (ScriptRef<Game::BuildingPullModule> pull = built.Add<Game::BuildingPullModule>(In({State::Seeking}))) pull->pullTime = 2.0f;
    built.Add<Game::BuildingHoldModule>(In({State::Withdrawing}));
    return FinishEnemy(built) ? built.root : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

std::vector<Object*> BattleModuleEnemies::Prefabs() const {
    return {orbiter, seeker, gunner, barreler, volleyer, follower, lifter, warpFlash};
}

std::vector<GameObject*> BattleModuleEnemies::WaveEnemies() const { return {barreler, volleyer, follower, lifter}; }

std::vector<AnimationClip*> MakeModuleEnemyClips(BuildObjects& objects) {
    std::vector<AnimationClip*> clips;
    for (const ClipRecipe& recipe : ORVEX_FILE_ID::ModuleClips()) {
        AnimationClip* clip = MakeClip(objects, recipe);
        if (clip == nullptr) return {};
        clips.push_back(clip);
    }
    AnimationEvent clear;
    clear.time = ORVEX_FILE_ID::kFlashClearTime;
    clear.functionName = Game::Names::kParticleClearMethod;
    clips[ORVEX_FILE_ID::kFlashClipIndex]->AddEvent(clear);
    return clips;
}

bool AddModuleEnemyPrefabs(SceneBuild& prefabs, const BattleAssets& assets, GameObject& shot, GameObject& bomb,
                           BattleModuleEnemies& made) {
    using namespace ORVEX_FILE_ID;
    made.orbiter = AddOrbiter(prefabs, assets, shot, made);
    made.seeker = made.orbiter != nullptr ? AddSeeker(prefabs, assets, made) : nullptr;
    made.gunner = made.seeker != nullptr ? AddGunner(prefabs, assets, shot, made) : nullptr;
    ScriptRef<Game::SpawnedPose> flash;
    made.warpFlash = made.gunner != nullptr ? AddWarpFlash(prefabs, assets, made, flash) : nullptr;
    made.barreler = made.warpFlash != nullptr ? AddBarreler(prefabs, assets, shot, bomb, made, flash) : nullptr;
    made.volleyer = made.barreler != nullptr ? AddVolleyer(prefabs, assets, bomb, made) : nullptr;
    made.follower = made.volleyer != nullptr ? AddFollower(prefabs, assets, made) : nullptr;
    made.lifter = made.follower != nullptr ? AddLifter(prefabs, assets, made) : nullptr;
    return made.lifter != nullptr;
}

bool AddModuleEnemies(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts, const BattleAssets& assets,
                      GameObject& shot, GameObject& bomb, BattleModuleEnemies& made) {
    const std::string shared = LevelSharedAssetsFileName(0);
    made.clips = MakeModuleEnemyClips(objects);
    const std::vector<Object*> clips(made.clips.begin(), made.clips.end());
    if (clips.empty() || !table.AssignConsecutive(clips, shared, kModuleGroupPathID) || !AddToLevelPreload(table, clips)) return false;
    SceneBuild prefabs(objects, table, scripts, 0, shared, kModuleGroupPathID + kBattleGroupPrefabOffset);
    return AddModuleEnemyPrefabs(prefabs, assets, shot, bomb, made) && prefabs.Finish() && AddToLevelPreload(table, made.Prefabs());
}
