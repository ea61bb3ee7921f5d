// The objective manager in its least form: a planet's objective definitions filed under its id
// once. The objectives' issue gives it its waves and counters.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class ObjectiveManager final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ObjectiveManager);
public:
    using Objectives = System::List<ScriptRef<ScriptObject>>;
    using ObjectivesByLevel = System::Dictionary<ScriptRef<ScriptString>, ScriptRef<Objectives>>;
    static inline ScriptRef<ObjectiveManager> instance;
    ScriptRef<ObjectivesByLevel> objectivesByLevel;

    void ctor();
    static ScriptRef<ObjectiveManager> Instance();
    void InitObjectives(const ScriptRef<ScriptString>& levelId, const ScriptRef<Objectives>& objectives);
    ScriptRef<Objectives> GetObjectives(const ScriptRef<ScriptString>& levelId);
};

}  // namespace Game
