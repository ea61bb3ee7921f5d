// Owns the objectives of the running level: keeps every planet's definitions, builds and picks a
// level's objectives, activates and evaluates them, relays their completion and sells them.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

class Objective;
class ObjectiveDef;
class PlanetDataVO;

class ObjectiveManager final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ObjectiveManager);
public:
    using Str = ScriptRef<ScriptString>;
    using Objectives = System::List<ScriptRef<Objective>>;
    using Definitions = System::List<ScriptRef<ObjectiveDef>>;
    using DefinitionMap = System::Dictionary<Str, ScriptRef<Definitions>>;
    using KindMap = System::Dictionary<Str, int32_t>;

    static inline ScriptRef<ObjectiveManager> SingletonInstance;
    static inline ScriptRef<Objectives> ActiveObjectives;
    static inline ScriptRef<Objectives> LevelObjectives;
    static inline ScriptRef<Objectives> CreatedObjectives;
    // The level's objectives that were completed in play, in the order they completed.
    static inline ScriptRef<Objectives> CompletedObjectives;
    static inline ScriptRef<DefinitionMap> DefinitionsByPlanet;
    static inline ScriptRef<KindMap> KindIndex;
    ORVEX_STATIC_EVENT(ObjectiveCompleted, System::Action<ScriptRef<Objective>>);
    // Clear while the level-complete list plays a completion, set again once a row has left.
    static inline bool ListSettled = true;

    bool SkipEnabled;

    void ctor();
    // Makes the class's containers that are missing; every entry point runs it first, so a manager
    // found in a scene and one made again share the same definitions.
    static void InitializeClass();
    static ScriptRef<ObjectiveManager> Instance();
    static void Register(const ScriptRef<Objective>& objective);
    static void Unregister(const ScriptRef<Objective>& objective);
    static void DeactivateAll();
    void RegisterDefinitions(const ScriptRef<PlanetDataVO>& planet);
    void InitObjectives(const Str& planetKey, int32_t count);
    void PrepareLevel(const Str& planetKey, int32_t count);
    void ResetLevel();
    void CreateObjective(const ScriptRef<ObjectiveDef>& def);
    void OnObjectiveCompleted(const ScriptRef<Objective>& objective);
    ScriptRef<Objectives> SelectNew(int32_t count);
    ScriptRef<Objectives> SelectMore(const ScriptRef<Objectives>& shown, int32_t count);
    void EvaluateAll();
    void StartTimers();
    bool BuyObjective(const Str& id);
    int32_t CountCompleted(const ScriptRef<PlanetDataVO>& planet);
    static bool IsCompleted(const ScriptRef<PlanetDataVO>& planet, const ScriptRef<ObjectiveDef>& def);
    int32_t CountIncomplete(const ScriptRef<PlanetDataVO>& planet);
    void ResetPlanetObjectives(const Str& prefix, const Str& planetKey);
    // A wave begins: every wave-scoped active objective counts from 0 again.
    void ResetWaveCounters();

private:
    void Awake();
    // The objective rows' completion requests are answered by BuyObjective.
    void OnEnable();
    void OnDisable();
    int32_t CountWithFlag(const ScriptRef<PlanetDataVO>& planet, bool complete);
};

}  // namespace Game
