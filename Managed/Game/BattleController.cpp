#include "Managed/Game/BattleController.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void BattleController::Awake() { instance = this; }

void BattleController::SetupModelAnimations() {}

void BattleController::OnLevelWon() {
    battleStopped = true;
    RaiseEvent(EffectsPlayed);
}

void BattleController::Forward(int32_t, int32_t) {}

}  // namespace Game

ORVEX_REGISTER(Game::BattleController, Game::kGameImage, "", "BattleController") {
    c.field(ORVEX_FIELD(Private, instance)).field(ORVEX_FIELD(Public, context)).field(ORVEX_FIELD(Public, battleStopped))
     .event(ORVEX_STATIC_EVENT_OF(Public, EffectsPlayed))
     .method(ORVEX_METHOD(Public, SetupModelAnimations)).method(ORVEX_METHOD(Public, OnLevelWon))
     .method(ORVEX_METHOD(Public, Forward), {"first", "second"}).method(ORVEX_METHOD(Private, Awake));
}
