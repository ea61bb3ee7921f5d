/*
 * Ties the objective to the vehicle's touch event: a touch fails and finishes it, while evaluation
 * is passed to the base class's guard.
 */
#include "Managed/Game/NoCollisionObjective.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/PlayerVehicle.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void NoCollisionObjective::Subscribe() { Listen(&PlayerVehicle::add_ObjectTouched, "OnGameEvent"); }
// The event and handler name must mirror those in Subscribe for the listener to be taken off
// again.
void NoCollisionObjective::Unsubscribe() { Listen(&PlayerVehicle::remove_ObjectTouched, "OnGameEvent"); }
void NoCollisionObjective::Evaluate() { EvaluateGuard(); }
void NoCollisionObjective::OnGameEvent() { FailAndFinish(); }

}  // namespace Game

ORVEX_REGISTER(Game::NoCollisionObjective, Game::kGameImage, "", "NoCollisionObjective") {
    c.method(ORVEX_METHOD(Public, Subscribe)).method(ORVEX_METHOD(Public, Unsubscribe))
     .method(ORVEX_METHOD(Public, Evaluate)).method(ORVEX_METHOD(Public, OnGameEvent));
}
