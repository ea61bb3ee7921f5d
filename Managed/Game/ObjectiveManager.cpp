#include "Managed/Game/ObjectiveManager.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/Objective.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void ObjectiveManager::ctor() { objectivesByLevel = New<ObjectivesByLevel>(); }

ScriptRef<ObjectiveManager> ObjectiveManager::Instance() {
    if (!instance) instance = New<ObjectiveManager>();
    if (!ActiveObjectives) ActiveObjectives = New<ActiveList>();
    return instance;
}

void ObjectiveManager::RegisterDefinitions(const ScriptRef<ScriptString>& levelId, const ScriptRef<Objectives>& objectives) {
    if (!objectivesByLevel->ContainsKey(levelId)) objectivesByLevel->Add(levelId, objectives);
}

ScriptRef<ObjectiveManager::Objectives> ObjectiveManager::GetObjectives(const ScriptRef<ScriptString>& levelId) {
    ScriptRef<Objectives> found;
    objectivesByLevel->TryGetValue(levelId, found);
    return found;
}

void ObjectiveManager::InitObjectives(const ScriptRef<ScriptString>& levelId, int32_t) {
    LevelObjectives = GetObjectives(levelId);
    if (!LevelObjectives) LevelObjectives = New<Objectives>();
}

void ObjectiveManager::ResetWaveCounters() {
    for (const ScriptRef<Objective>& objective : *ActiveObjectives)
        if (objective->waveScoped) objective->waveCount = 0;
}

}  // namespace Game

ORVEX_REGISTER(Game::ObjectiveManager, Game::kGameImage, "", "ObjectiveManager") {
    c.field(ORVEX_FIELD(Private, instance)).field(ORVEX_FIELD(Public, LevelObjectives))
     .field(ORVEX_FIELD(Public, ActiveObjectives)).field(ORVEX_FIELD(Public, objectivesByLevel))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_STATIC_METHOD(Public, Instance))
     .method(ORVEX_METHOD(Public, RegisterDefinitions), {"levelId", "objectives"})
     .method(ORVEX_METHOD(Public, GetObjectives), {"levelId"})
     .method(ORVEX_METHOD(Public, InitObjectives), {"levelId", "count"})
     .method(ORVEX_METHOD(Public, ResetWaveCounters));
}
