/*
 * Registers a behaviour with empty start and update methods, so attaching it to an object changes
 * nothing by itself.
 */
#include "Managed/Game/IdleBehaviourA.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void IdleBehaviourA::Start() {}
void IdleBehaviourA::Update() {}

}  // namespace Game

ORVEX_REGISTER(Game::IdleBehaviourA, Game::kGameImage, "", "IdleBehaviourA") {
    c.method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
