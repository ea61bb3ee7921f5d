#include "Managed/Game/ObjectiveManager.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void ObjectiveManager::ctor() { objectivesByLevel = New<ObjectivesByLevel>(); }

ScriptRef<ObjectiveManager> ObjectiveManager::Instance() {
    if (!instance) instance = New<ObjectiveManager>();
    return instance;
}

void ObjectiveManager::InitObjectives(const ScriptRef<ScriptString>& levelId, const ScriptRef<Objectives>& objectives) {
    if (!objectivesByLevel->ContainsKey(levelId)) objectivesByLevel->Add(levelId, objectives);
}

ScriptRef<ObjectiveManager::Objectives> ObjectiveManager::GetObjectives(const ScriptRef<ScriptString>& levelId) {
    ScriptRef<Objectives> found;
    objectivesByLevel->TryGetValue(levelId, found);
    return found;
}

}  // namespace Game

ORVEX_REGISTER(Game::ObjectiveManager, Game::kGameImage, "", "ObjectiveManager") {
    c.field(ORVEX_FIELD(Private, instance)).field(ORVEX_FIELD(Public, objectivesByLevel))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_STATIC_METHOD(Public, Instance))
     .method(ORVEX_METHOD(Public, InitObjectives), {"levelId", "objectives"})
     .method(ORVEX_METHOD(Public, GetObjectives), {"levelId"});
}
