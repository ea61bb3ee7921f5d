/*
 * Fails the objective when a block-removed event arrives, and leaves the verdict at evaluation to
 * the base class's guard.
 */
#include "Managed/Game/NoBlockLostObjective.h"

#include "Managed/Game/BuildingBlock.h"
#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void NoBlockLostObjective::Subscribe() { Listen(&BuildingBlock::add_BlockRemoved, "OnGameEvent"); }
// Names the same handler as Subscribe, so the removal matches what was added.
void NoBlockLostObjective::Unsubscribe() { Listen(&BuildingBlock::remove_BlockRemoved, "OnGameEvent"); }
void NoBlockLostObjective::Evaluate() { EvaluateGuard(); }
// The event's flag is not consulted: a removal fails the objective with either value.
void NoBlockLostObjective::OnGameEvent(bool) { FailAndFinish(); }

}  // namespace Game

ORVEX_REGISTER(Game::NoBlockLostObjective, Game::kGameImage, "", "NoBlockLostObjective") {
    c.method(ORVEX_METHOD(Public, Subscribe)).method(ORVEX_METHOD(Public, Unsubscribe))
     .method(ORVEX_METHOD(Public, Evaluate)).method(ORVEX_METHOD(Public, OnGameEvent), {"flag"});
}
