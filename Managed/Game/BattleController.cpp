/*
 * Carries turn commands to the player's vehicle and answers the vehicle's and the HUD's events
 * with its own static events and effects. The subscriptions last from OnEnable to OnDisable.
 * OnLevelWon sets battleStopped, which BeginTurn checks before it drives. Methods that act on the
 * vehicle fetch it through Vehicle() at each call and skip that part when there is no live one.
 */
#include "Managed/Game/BattleController.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/HUDController.h"
#include "Managed/Game/PlayerVehicle.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// The object is activated before Play because a particle system on an inactive object does not
// run.
void ShowAndPlay(const ScriptRef<OrvexEngine::ParticleSystem>& effect) {
    if (!Game::IsLive(effect)) return;
    effect->get_gameObject()->SetActive(true);
    effect->Play(true);
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

// With several controllers, the last one to awake is the one instance refers to.
void BattleController::Awake() { instance = this; }

void BattleController::OnEnable() {
    // Handlers are bound by name as text, so renaming one means changing the string here, in
    // OnDisable and in the registration.
    const ScriptRef<BattleController> self(this);
    PlayerVehicle::add_Stunned(BindDelegate<System::Action<>>(self, "OnVehicleStunned"));
    PlayerVehicle::add_Died(BindDelegate<System::Action<>>(self, "OnVehicleDied"));
    HUDController::add_LevelCompleteShown(BindDelegate<System::Action<>>(self, "OnLevelCompleteShown"));
}

// Removal builds fresh delegates, which match the added ones by target and method. Each add in
// OnEnable needs its remove here, or the static event would go on calling a disabled controller.
void BattleController::OnDisable() {
    const ScriptRef<BattleController> self(this);
    PlayerVehicle::remove_Stunned(BindDelegate<System::Action<>>(self, "OnVehicleStunned"));
    PlayerVehicle::remove_Died(BindDelegate<System::Action<>>(self, "OnVehicleDied"));
    HUDController::remove_LevelCompleteShown(BindDelegate<System::Action<>>(self, "OnLevelCompleteShown"));
}

// The result can still be a dead or null reference, so callers test it with IsLive.
ScriptRef<PlayerVehicle> BattleController::Vehicle() { return IsLive(vehicle) ? vehicle : PlayerVehicle::Current; }

void BattleController::SetupModelAnimations() {
    ScriptRef<PlayerVehicle> player = Vehicle();
    // Without a live rig the earlier context stays as it was.
    if (IsLive(player) && IsLive(player->rig)) context = player->rig;
}

void BattleController::OnLevelWon() {
    ShowAndPlay(celebrationEffect);
    ScriptRef<PlayerVehicle> player = Vehicle();
    if (IsLive(player)) player->StopDrive();
    battleStopped = true;
    // Raised last, so listeners find the vehicle told to stop and battleStopped already true.
    RaiseEvent(EffectsPlayed);
}

void BattleController::OnLevelCompleteShown() { ShowAndPlay(finaleEffect); }

void BattleController::Forward(int32_t, int32_t) {}

void BattleController::BeginTurn(float strength, int32_t direction) {
    ScriptRef<PlayerVehicle> player = Vehicle();
    if (!battleStopped && IsLive(player)) player->SetDrive(strength, direction);
}

// Not held back by battleStopped, unlike BeginTurn, so a turn can still be released after the win.
void BattleController::EndTurn() {
    ScriptRef<PlayerVehicle> player = Vehicle();
    if (IsLive(player)) player->StopDrive();
}

void BattleController::PlayRestPose() {
    ScriptRef<PlayerVehicle> player = Vehicle();
    if (IsLive(player)) player->PlayRestPose();
}

void BattleController::OnVehicleStunned() { RaiseEvent(TurnCancelled); }
void BattleController::OnVehicleDied() { RaiseEvent(TurnInterrupted); }

}  // namespace Game

ORVEX_REGISTER(Game::BattleController, Game::kGameImage, "", "BattleController") {
    c.field(ORVEX_FIELD(Private, instance)).field(ORVEX_FIELD(Public, context)).field(ORVEX_FIELD(Public, battleStopped))
     .field(ORVEX_FIELD(Public, vehicle)).field(ORVEX_FIELD(Public, celebrationEffect)).field(ORVEX_FIELD(Public, finaleEffect))
     .event(ORVEX_STATIC_EVENT_OF(Public, EffectsPlayed)).event(ORVEX_STATIC_EVENT_OF(Public, TurnCancelled))
     .event(ORVEX_STATIC_EVENT_OF(Public, TurnInterrupted))
     .method(ORVEX_METHOD(Public, SetupModelAnimations)).method(ORVEX_METHOD(Public, OnLevelWon))
     .method(ORVEX_METHOD(Public, OnLevelCompleteShown))
     .method(ORVEX_METHOD(Public, Forward), {"first", "second"})
     .method(ORVEX_METHOD(Public, BeginTurn), {"strength", "direction"}).method(ORVEX_METHOD(Public, EndTurn))
     .method(ORVEX_METHOD(Public, PlayRestPose))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Private, OnVehicleStunned)).method(ORVEX_METHOD(Private, OnVehicleDied));
}
