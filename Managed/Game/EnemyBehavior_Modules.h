// An enemy whose motion and attacks are its behaviour modules: each module runs in the states of
// the enemy's state machine its mask names, started as the machine enters one of them and stopped
// as it leaves them all. Each module's tuning comes from the enemy's parameter table, read into
// the module once at set-up; rows name their module by its index.
#pragma once
#include "Managed/Game/EnemyBehavior.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

#include <cstdint>

namespace System { class Hashtable; }

namespace Game {

class Building;
class BuildingBlock;
class EnemyModule;
class FollowPointModule;
class MessageArgument;

class EnemyBehavior_Modules final : public EnemyBehavior {
    ORVEX_SCRIPT_CLASS(EnemyBehavior_Modules);
public:
    // Set in the prefab: the modules, and for each the states it runs in, one bit per state.
    ScriptRef<ScriptArrayOf<ScriptRef<EnemyModule>>> modules;
    ScriptRef<ScriptArrayOf<int32_t>> moduleStates;
    // The parameter table, one row per value: its module's index, its key and its value.
    ScriptRef<ScriptArrayOf<int32_t>> parameterModules;
    ScriptRef<ScriptArrayOf<ScriptRef<ScriptString>>> parameterKeys;
    ScriptRef<ScriptArrayOf<ScriptRef<MessageArgument>>> parameterValues;
    // The orbit speed the modules move the enemy at, in degrees a second; each life starts with it.
    float orbitSpeed;

    static int32_t StateMask(int32_t state) { return 1 << state; }

    void ctor();
    void Setup() override;
    // The path the spawner hands over is kept for the spawner to clear, but never followed.
    void Spawn(int32_t pathStart, const ScriptRef<StepDriver>& driver, float angle, float radius, int32_t minorWaveIndex,
               int32_t spawnerIndex, const ScriptRef<ScriptString>& spawnerName, bool introPending) override;
    // The machine's destroyed state stops the modules, which give back what they hold.
    void Die() override;
    void OnStateChanged(int32_t state);
    // The module's rows of the parameter table, keyed by their keys.
    ScriptRef<System::Hashtable> ParametersOf(int32_t index);

private:
    void ReadModuleParameters();
    void StopModules(bool release);
    // What a module keeps from one start to the next within a life, cleared for a new one.
    void ResetModulesForLife();
    void StartModule(const ScriptRef<EnemyModule>& module);
    void StartFollowing(const ScriptRef<FollowPointModule>& follow);
    bool RunsIn(int32_t index, int32_t state);
    // What the seek module chose and the block the pull module took, handed to the next stage.
    ScriptRef<Building> SoughtBuilding();
    ScriptRef<BuildingBlock> PulledBlock();
};

}  // namespace Game
