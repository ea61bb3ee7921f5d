/*
 * Runs an enemy from an array of modules, starting and stopping them as the state machine moves
 * between states. Setup fills in their tuning; Spawn clears what the last life left, hooks the
 * state handler and enters the Initial state itself; from then on OnStateChanged decides what
 * runs, and Die sends the event that ends the life. Modules, state masks and parameter rows are
 * tied together by index, so reordering the modules means updating the other two. Stages hand work
 * on through their fields: the seek module's target goes to the pull module, and the pull module's
 * block to the hold module.
 */
#include "Managed/Game/EnemyBehavior_Modules.h"

#include <string>

#include "Managed/Game/AimModule.h"
#include "Managed/Game/BarrelAlternatingModule.h"
#include "Managed/Game/BattleController.h"
#include "Managed/Game/Building.h"
#include "Managed/Game/BuildingHoldModule.h"
#include "Managed/Game/BuildingPullModule.h"
#include "Managed/Game/BuildingSeekModule.h"
#include "Managed/Game/EnemyFSM.h"
#include "Managed/Game/EnemyModule.h"
#include "Managed/Game/FollowPointModule.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/MessageArgument.h"
#include "Managed/Game/TimedBuildingPullModule.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace Game {

void EnemyBehavior_Modules::ctor() {
    orbitSpeed = 1.0f;
    EnemyBehavior::ctor();
}

void EnemyBehavior_Modules::Setup() {
    EnemyBehavior::Setup();
    ReadModuleParameters();
}

// An empty slot is skipped but still counts, so the rows for module 2 reach module 2 even when
// slot 1 holds nothing.
void EnemyBehavior_Modules::ReadModuleParameters() {
    if (!modules) return;
    for (int32_t i = 0; i < modules->GetLength(); ++i) {
        const ScriptRef<EnemyModule> module = modules->Get(i);
        if (!IsLive(module)) continue;
        try {
            // The try covers one module at a time, so one with unreadable values does not keep the
            // rest from being read.
            module->ReadParameters(ParametersOf(i));
        } catch (const ScriptException& error) {
            // The module keeps the tuning it was saved with.
            LogErrorLine("Enemy module parameters unreadable: " + ToUtf8(get_gameObject()->get_name()) + " module " +
                         std::to_string(i) + ": " + ToUtf8(error.GetException()->ToString()));
        }
        module->CreateParameters();
    }
}

// Gives an empty table, not null, when an array is missing or the three lengths differ. With
// parameterModules of 0, 1, 0, index 0 collects rows 0 and 2, and index 1 only row 1.
ScriptRef<System::Hashtable> EnemyBehavior_Modules::ParametersOf(int32_t index) {
    ScriptRef<System::Hashtable> table = New<System::Hashtable>();
    if (!parameterModules || !parameterKeys || !parameterValues) return table;
    const int32_t rows = parameterModules->GetLength();
    if (parameterKeys->GetLength() != rows || parameterValues->GetLength() != rows) {
        LogErrorLine("Enemy parameter table rows disagree: " + ToUtf8(get_gameObject()->get_name()));
        return table;
    }
    for (int32_t row = 0; row < rows; ++row) {
        const ScriptRef<ScriptString> key = parameterKeys->Get(row);
        const ScriptRef<MessageArgument> value = parameterValues->Get(row);
        // set_Item replaces an entry where Add would throw, so when a module has two rows with the
        // same key the later row wins.
        if ((*parameterModules)[row] == index && key && value) table->set_Item(ScriptRef<ScriptObject>(key), value->GetValue());
    }
    return table;
}

void EnemyBehavior_Modules::Spawn(int32_t pathStart, const ScriptRef<StepDriver>& path, float angle, float startRadius,
                                  int32_t minorWave, int32_t spawnerSlot, const ScriptRef<ScriptString>& spawner, bool pendingIntro) {
    // A module left running by the last life (an escape ends a life without a stop) stops first.
    StopModules(false);
    ResetModulesForLife();
    EnemyBehavior::Spawn(pathStart, path, angle, startRadius, minorWave, spawnerSlot, spawner, pendingIntro);
    // This follows the base spawn, which is handed the path driver: the modules move this enemy,
    // so the driver must not tick alongside them.
    SetDriverTicking(false);
    speedFactor = orbitSpeed;
    if (!IsLive(fsm)) {
        LogErrorLine("Module enemy without a state machine: " + ToUtf8(get_gameObject()->get_name()));
        return;
    }
    const ScriptRef<EnemyBehavior_Modules> self(this);
    fsm->SetHandler(BindDelegate<EnemyFSM::StateChangedHandler>(self, "OnStateChanged"));
    // Called directly so that modules with the Initial bit in their mask start at once, without
    // waiting for the machine's next change.
    OnStateChanged(static_cast<int32_t>(EnemyFSM::FSMState::Initial));
}

void EnemyBehavior_Modules::Die() {
    EnemyBehavior::Die();
    // The event goes out only if the base call has left dead set; otherwise the modules run on.
    if (dead) SendFsmEvent(static_cast<int32_t>(EnemyFSM::FSMEvent::Destroyed));
}

// A mask of 6 has bits 1 and 2 set: for state 2 the test is 6 & 4, which is not zero, and for
// state 3 it is 6 & 8, which is. A module with no entry in the mask array runs in no state.
bool EnemyBehavior_Modules::RunsIn(int32_t index, int32_t state) {
    return moduleStates && index < moduleStates->GetLength() && ((*moduleStates)[index] & StateMask(state)) != 0;
}

// A module whose mask covers both the old and the new state meets neither loop's condition and
// runs on without a restart. Going from state 1 to state 2 with masks 2, 6 and 4, module 0 stops,
// module 1 carries on and module 2 starts.
void EnemyBehavior_Modules::OnStateChanged(int32_t state) {
    if (!modules) return;
    const bool destroyed = state == static_cast<int32_t>(EnemyFSM::FSMState::Destroyed);
    // Every module leaving play stops before the next stage starts, which may take what it left.
    for (int32_t i = 0; i < modules->GetLength(); ++i) {
        const ScriptRef<EnemyModule> module = modules->Get(i);
        if (IsLive(module) && module->initialized && !RunsIn(i, state)) module->Stop(destroyed);
    }
    // Shot down, it gave back whatever it took, and the building it was after is free to be chosen.
    if (destroyed)
        if (const ScriptRef<Building> sought = SoughtBuilding(); IsLive(sought)) sought->ClearClaim();
    // Modules start in array order, so if a pull and a hold module start in the same state, the
    // pull must come first for the hold to be handed a block taken in this pass.
    for (int32_t i = 0; i < modules->GetLength(); ++i) {
        const ScriptRef<EnemyModule> module = modules->Get(i);
        if (IsLive(module) && !module->initialized && RunsIn(i, state)) StartModule(module);
    }
}

// The casts also accept derived classes, so a timed pull takes the first branch and is told apart
// inside it.
void EnemyBehavior_Modules::StartModule(const ScriptRef<EnemyModule>& module) {
    const ScriptRef<EnemyBehavior> self(this);
    if (const ScriptRef<BuildingPullModule> pull = as_cast<BuildingPullModule>(module)) {
        pull->InitWithTarget(self, SoughtBuilding());
        // The timed pull starts its own; the plain one draws the block at its pull speed.
        if (!as_cast<TimedBuildingPullModule>(pull) && IsLive(pull->recordTransform))
            pull->StartCoroutine("PullRoutine"_s, Orvex::Script::BoxValue(Orvex::Script::ClassOfType<float>(), &pull->travelTime));
    } else if (const ScriptRef<BuildingHoldModule> hold = as_cast<BuildingHoldModule>(module)) {
        hold->Hold(self, PulledBlock());
    } else if (const ScriptRef<FollowPointModule> follow = as_cast<FollowPointModule>(module)) {
        StartFollowing(follow);
    } else {
        module->Init(self);
        // The barrels open fire as soon as they come into play.
        if (const ScriptRef<BarrelAlternatingModule> barrels = as_cast<BarrelAlternatingModule>(module)) barrels->Fire();
    }
    LogLine("Enemy module started: " + ToUtf8(get_gameObject()->get_name()) + " " + ToUtf8(module->moduleName) + " in state " +
            std::to_string(static_cast<int32_t>(fsm->state)));
}

// A follow module given no point of its own shadows the battle position, from where that stands
// as the module starts.
void EnemyBehavior_Modules::StartFollowing(const ScriptRef<FollowPointModule>& follow) {
    follow->Init(ScriptRef<EnemyBehavior>(this));
    // Noted before the fallback is filled in, because afterwards the two cases look the same. A
    // module with its own point keeps the start angle and radius it has.
    const bool ownPoint = IsLive(follow->followPoint);
    if (!ownPoint && IsLive(BattleController::instance)) follow->followPoint = BattleController::instance->get_transform();
    if (ownPoint || !IsLive(follow->followPoint)) return;
    const OrvexEngine::Vector3 point = follow->followPoint->get_position();
    // The position is read as polar: a point at x 30, y 5 starts the module at angle 30 and radius
    // 5.
    follow->startAngle = point.x;
    follow->startRadius = point.y;
}

void EnemyBehavior_Modules::ResetModulesForLife() {
    for (int32_t i = 0; modules && i < modules->GetLength(); ++i) {
        const ScriptRef<EnemyModule> module = modules->Get(i);
        // A phase cut short waits only for its rest within a life; a new life waits it in full.
        if (const ScriptRef<AimModule> aim = as_cast<AimModule>(module)) aim->phaseLeft = 0.0f;
        // Each life seeks afresh.
        if (const ScriptRef<BuildingSeekModule> seek = as_cast<BuildingSeekModule>(module)) {
            // SoughtBuilding reads this field, so a target left here could reach the new life's
            // pull module before anything had been sought.
            seek->seekTarget = nullptr;
            seek->seekDone = false;
        }
    }
}

// Unlike a state change, this stops every running module whatever its mask says.
void EnemyBehavior_Modules::StopModules(bool release) {
    if (!modules) return;
    for (int32_t i = 0; i < modules->GetLength(); ++i) {
        const ScriptRef<EnemyModule> module = modules->Get(i);
        if (IsLive(module) && module->initialized) module->Stop(release);
    }
}

// The first seek module decides, even if it has chosen nothing; later ones are not asked. Callers
// must allow for null.
ScriptRef<Building> EnemyBehavior_Modules::SoughtBuilding() {
    for (int32_t i = 0; modules && i < modules->GetLength(); ++i)
        if (const ScriptRef<BuildingSeekModule> seek = as_cast<BuildingSeekModule>(modules->Get(i))) return seek->seekTarget;
    return nullptr;
}

ScriptRef<BuildingBlock> EnemyBehavior_Modules::PulledBlock() {
    for (int32_t i = 0; modules && i < modules->GetLength(); ++i)
        if (const ScriptRef<BuildingPullModule> pull = as_cast<BuildingPullModule>(modules->Get(i))) return pull->buildingRecord;
    return nullptr;
}

}  // namespace Game

ORVEX_REGISTER(Game::EnemyBehavior_Modules, Game::kGameImage, "", "EnemyBehavior_Modules") {
    c.field(ORVEX_FIELD(Public, modules)).field(ORVEX_FIELD(Public, moduleStates)).field(ORVEX_FIELD(Public, parameterModules))
     .field(ORVEX_FIELD(Public, parameterKeys)).field(ORVEX_FIELD(Public, parameterValues)).field(ORVEX_FIELD(Public, orbitSpeed))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Setup)).method(ORVEX_METHOD(Public, Spawn),
        {"pathStart", "driver", "angle", "radius", "minorWaveIndex", "spawnerIndex", "spawnerName", "introPending"})
     .method(ORVEX_METHOD(Public, Die)).method(ORVEX_METHOD(Public, OnStateChanged), {"state"})
     .method(ORVEX_METHOD(Public, ParametersOf), {"index"});
}
