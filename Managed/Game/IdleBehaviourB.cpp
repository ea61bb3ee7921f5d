/*
 * Registers another behaviour with empty start and update methods, under its own class name and
 * with no state.
 */
#include "Managed/Game/IdleBehaviourB.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void IdleBehaviourB::Start() {}
void IdleBehaviourB::Update() {}

}  // namespace Game

ORVEX_REGISTER(Game::IdleBehaviourB, Game::kGameImage, "", "IdleBehaviourB") {
    c.method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
