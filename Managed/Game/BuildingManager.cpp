#include "Managed/Game/BuildingManager.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

ScriptRef<BuildingManager> BuildingManager::Instance() {
    if (!IsLive(SingletonInstance)) SingletonInstance = FindExact<BuildingManager>();
    return IsLive(SingletonInstance) ? SingletonInstance : nullptr;
}

void BuildingManager::InitBuildings() {
    buildingsReady = true;
    RaiseEvent(BuildingsChanged);
}

}  // namespace Game

ORVEX_REGISTER(Game::BuildingManager, Game::kGameImage, "", "BuildingManager") {
    c.field(ORVEX_FIELD(Private, SingletonInstance)).field(ORVEX_FIELD(Public, buildingsReady))
     .event(ORVEX_STATIC_EVENT_OF(Public, BuildingsChanged))
     .method(ORVEX_STATIC_METHOD(Public, Instance)).method(ORVEX_METHOD(Public, InitBuildings));
}
