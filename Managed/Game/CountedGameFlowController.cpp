/*
 * Adds a countdown to the base game flow: BeginLevel refills it from startCount, and each
 * Decrement takes one away until PauseHook is called at zero.
 */
#include "Managed/Game/CountedGameFlowController.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void CountedGameFlowController::ctor() {
    GameFlowController::ctor();
    startCount = 1;
}

void CountedGameFlowController::Subscribe() { GameFlowController::Subscribe(); }

void CountedGameFlowController::BeginLevel() {
    GameFlowController::BeginLevel();
    remaining = startCount;
}

void CountedGameFlowController::Decrement() {
    // Just the step from 1 to 0 pauses. With startCount 3 the third call does so, and further
    // calls go below zero without pausing again.
    if (--remaining == 0) PauseHook();
}

void CountedGameFlowController::Spare() {}

}  // namespace Game

ORVEX_REGISTER(Game::CountedGameFlowController, Game::kGameImage, "", "CountedGameFlowController") {
    c.field(ORVEX_FIELD(Public, startCount)).field(ORVEX_FIELD(Public, remaining))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Subscribe)).method(ORVEX_METHOD(Public, BeginLevel))
     .method(ORVEX_METHOD(Public, Decrement)).method(ORVEX_METHOD(Public, Spare));
}
