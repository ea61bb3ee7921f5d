/*
 * Fails the objective when the vehicle reports being slowed, with evaluation left to the base
 * class's guard.
 */
#include "Managed/Game/NoSlowDownObjective.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/PlayerVehicle.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void NoSlowDownObjective::Subscribe() { Listen(&PlayerVehicle::add_Slowed, "OnGameEvent"); }
void NoSlowDownObjective::Unsubscribe() { Listen(&PlayerVehicle::remove_Slowed, "OnGameEvent"); }
void NoSlowDownObjective::Evaluate() { EvaluateGuard(); }
// There is no threshold or duration here: the event alone decides, so what counts as slowed is
// settled where it is raised.
void NoSlowDownObjective::OnGameEvent() { FailAndFinish(); }

}  // namespace Game

ORVEX_REGISTER(Game::NoSlowDownObjective, Game::kGameImage, "", "NoSlowDownObjective") {
    c.method(ORVEX_METHOD(Public, Subscribe)).method(ORVEX_METHOD(Public, Unsubscribe))
     .method(ORVEX_METHOD(Public, Evaluate)).method(ORVEX_METHOD(Public, OnGameEvent));
}
