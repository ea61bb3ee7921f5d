// The objective manager in its least form: a planet's objective definitions filed under its id
// once, the level's definitions chosen at its start, and the active objectives that the waves
// reset and tell when they end. The objectives' issue gives it its counters and evaluation.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

class Objective;

class ObjectiveManager final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ObjectiveManager);
public:
    using Objectives = System::List<ScriptRef<ScriptObject>>;
    using ObjectivesByLevel = System::Dictionary<ScriptRef<ScriptString>, ScriptRef<Objectives>>;
    using ActiveList = System::List<ScriptRef<Objective>>;
    static inline ScriptRef<ObjectiveManager> instance;
    static inline ScriptRef<Objectives> LevelObjectives;
    static inline ScriptRef<ActiveList> ActiveObjectives;
    ScriptRef<ObjectivesByLevel> objectivesByLevel;

    void ctor();
    static ScriptRef<ObjectiveManager> Instance();
    void RegisterDefinitions(const ScriptRef<ScriptString>& levelId, const ScriptRef<Objectives>& objectives);
    ScriptRef<Objectives> GetObjectives(const ScriptRef<ScriptString>& levelId);
    // The level's definitions become the level's objectives; `count` is how many are shown.
    void InitObjectives(const ScriptRef<ScriptString>& levelId, int32_t count);
    // A wave begins: every wave-scoped active objective counts from 0 again.
    void ResetWaveCounters();
};

}  // namespace Game
