#include "Tools/DataBuilder/BattleModuleEnemies.h"

#include <cstdint>
#include <initializer_list>
#include <string>

#include "Managed/Game/AimedPooledShotModule.h"
#include "Managed/Game/BoneVolleyModule.h"
#include "Managed/Game/BuildingSeekModule.h"
#include "Managed/Game/ClimbAwayModule.h"
#include "Managed/Game/EnemyBehavior_Modules.h"
#include "Managed/Game/EnemyFSM.h"
#include "Managed/Game/EnemyFSM_T2.h"
#include "Managed/Game/EnemyFSM_T3.h"
#include "Managed/Game/EnemyFSM_T6.h"
#include "Managed/Game/EnemyModule.h"
#include "Managed/Game/FixedRateRadiusModule.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/MessageArgument.h"
#include "Managed/Game/OrbitingRadiusModule.h"
#include "Managed/Game/PulseAimModule.h"
#include "Managed/Game/SettlingRadiusModuleB.h"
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
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BattleClips.h"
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

// The pull lifts the model as it draws the block up; the carry sways it under its load; the
// bursts kick the spine back, one way and the other.
std::vector<ClipRecipe> ModuleClips() {
    return {{Names::kModulePullClip, kWrapClampForever, {{"", "m_LocalPosition", {{0, Vector3f(0, 0, 0)}, {1.0f, Vector3f(0, 0.6f, 0)}}}}, {}},
            {Names::kModuleCarryClip, kWrapLoop, {}, {{"", kRoll, {{0, 0}, {0.5f, 8}, {1.5f, -8}, {2.0f, 0}}}}},
            {Names::kModuleBurstClipA, kWrapOnce, {}, {{kMaskBone, kPitch, {{0, 0}, {0.1f, -25}, {0.6f, 0}}}}},
            {Names::kModuleBurstClipB, kWrapOnce, {}, {{kMaskBone, kRoll, {{0, 0}, {0.1f, 20}, {0.6f, 0}}}}}};
}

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
};

template <class FSM> ModuleEnemy StartEnemy(SceneBuild& scene, const BattleAssets& assets, const BattleModuleEnemies& made,
                                             const EnemyStats& stats) {
    GameObject* model = nullptr;
    GameObject* root = AddEnemyRoot(scene, assets, stats.name, stats.size, false, model);
    ScriptRef<EnemyBehavior_Modules> enemy = root != nullptr ? scene.AddScript<EnemyBehavior_Modules>(*root) : nullptr;
    ScriptRef<FSM> fsm = enemy ? scene.AddScript<FSM>(*root) : nullptr;
    Animation* animation = model != nullptr ? static_cast<Animation*>(model->QueryComponentExactClassID(kClassAnimation)) : nullptr;
    if (!fsm || animation == nullptr) return {scene, root, model, nullptr, {}, {}, true};
    for (AnimationClip* clip : made.clips) animation->GetClips().push_back(PPtr<AnimationClip>(clip));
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
    }
    if (ScriptRef<Game::BoneVolleyModule> bursts = built.Add<Game::BoneVolleyModule>(In({State::Engaged}))) {
        bursts->shotInterval = 2.0f;
        bursts->allowOverlap = true;
        bursts->burstPrefab = ObjectHandle(shot);
    }
    if (ScriptRef<Game::TweenExitModule> exit = built.Add<Game::TweenExitModule>(In({State::Withdrawing}))) {
        exit->tweenScale = 1.8f;
        exit->tweenTime = 0.6f;
    }
    return FinishEnemy(built) ? built.root : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

std::vector<Object*> BattleModuleEnemies::Prefabs() const { return {orbiter, seeker, gunner}; }

std::vector<AnimationClip*> MakeModuleEnemyClips(BuildObjects& objects) {
    std::vector<AnimationClip*> clips;
    for (const ClipRecipe& recipe : ORVEX_FILE_ID::ModuleClips()) {
        AnimationClip* clip = MakeClip(objects, recipe);
        if (clip == nullptr) return {};
        clips.push_back(clip);
    }
    return clips;
}

bool AddModuleEnemyPrefabs(SceneBuild& prefabs, const BattleAssets& assets, GameObject& shot, BattleModuleEnemies& made) {
    using namespace ORVEX_FILE_ID;
    made.orbiter = AddOrbiter(prefabs, assets, shot, made);
    made.seeker = made.orbiter != nullptr ? AddSeeker(prefabs, assets, made) : nullptr;
    made.gunner = made.seeker != nullptr ? AddGunner(prefabs, assets, shot, made) : nullptr;
    return made.gunner != nullptr;
}

bool AddModuleEnemies(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts, const BattleAssets& assets,
                      GameObject& shot, BattleModuleEnemies& made) {
    const std::string shared = LevelSharedAssetsFileName(0);
    made.clips = MakeModuleEnemyClips(objects);
    const std::vector<Object*> clips(made.clips.begin(), made.clips.end());
    if (clips.empty() || !table.AssignConsecutive(clips, shared, kModuleGroupPathID) || !AddToLevelPreload(table, clips)) return false;
    SceneBuild prefabs(objects, table, scripts, 0, shared, kModuleGroupPathID + kBattleGroupPrefabOffset);
    return AddModuleEnemyPrefabs(prefabs, assets, shot, made) && prefabs.Finish() && AddToLevelPreload(table, made.Prefabs());
}
