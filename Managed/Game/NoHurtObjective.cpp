/*
 * Listens for the vehicle's hurt event and fails the objective on it; evaluation is handed to the
 * base class's guard.
 */
#include "Managed/Game/NoHurtObjective.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/PlayerVehicle.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void NoHurtObjective::Subscribe() { Listen(&PlayerVehicle::add_Hurt, "OnGameEvent"); }
void NoHurtObjective::Unsubscribe() { Listen(&PlayerVehicle::remove_Hurt, "OnGameEvent"); }
void NoHurtObjective::Evaluate() { EvaluateGuard(); }
// The event carries no amount, so a slight hurt counts as much as a heavy one.
void NoHurtObjective::OnGameEvent() { FailAndFinish(); }

}  // namespace Game

ORVEX_REGISTER(Game::NoHurtObjective, Game::kGameImage, "", "NoHurtObjective") {
    c.method(ORVEX_METHOD(Public, Subscribe)).method(ORVEX_METHOD(Public, Unsubscribe))
     .method(ORVEX_METHOD(Public, Evaluate)).method(ORVEX_METHOD(Public, OnGameEvent));
}
