/*
 * Ties the countdown of GameFlowController to the start of play, but just while this component is
 * enabled. Ticks arrive at OnCountdownTick, and the one that reads 0 calls StartTimedAction, which
 * can also be called directly. That method records the time first and raises the static event
 * last.
 */
#include "Managed/Game/GameplayManager.h"

#include "Managed/Game/EventToggle.h"
#include "Managed/Game/GameFlowController.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// Game time does not run below 0, so -1 cannot be mistaken for a real start.
void GameplayManager::ctor() { actionStartTime = -1.0f; }

void GameplayManager::OnEnable() {
    Toggle(true, &GameFlowController::add_CountdownTick, &GameFlowController::remove_CountdownTick,
           BindDelegate<System::Action<int32_t>>(this, "OnCountdownTick"));
}

void GameplayManager::OnDisable() {
    Toggle(false, &GameFlowController::add_CountdownTick, &GameFlowController::remove_CountdownTick,
           BindDelegate<System::Action<int32_t>>(this, "OnCountdownTick"));
}

void GameplayManager::OnCountdownTick(int32_t seconds) {
    // Ticks such as 3, 2 and 1 pass without effect.
    if (seconds == 0) StartTimedAction();
}

void GameplayManager::StartTimedAction() {
    actionStartTime = OrvexEngine::Time::get_time();
    if (IsLive(startEffect)) startEffect->Play();
    LogLine("Gameplay: the timed action starts");
    // Listeners run after actionStartTime is set, so they can rely on it.
    if (TimedActionStarted) RaiseEvent(TimedActionStarted);
}

}  // namespace Game

ORVEX_REGISTER(Game::GameplayManager, Game::kGameImage, "", "GameplayManager") {
    c.field(ORVEX_FIELD(Public, startEffect)).field(ORVEX_FIELD(Private, actionStartTime))
     .event(ORVEX_STATIC_EVENT_OF(Public, TimedActionStarted))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Public, OnCountdownTick), {"seconds"}).method(ORVEX_METHOD(Public, StartTimedAction));
}
