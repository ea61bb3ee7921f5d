/*
 * Writes one log line when the behaviour starts and does nothing on updates, so it has no effect
 * on its object.
 */
#include "Managed/Game/IdleBehaviourC.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void IdleBehaviourC::Start() { LogLine("Idle behaviour started"); }
void IdleBehaviourC::Update() {}

}  // namespace Game

ORVEX_REGISTER(Game::IdleBehaviourC, Game::kGameImage, "", "IdleBehaviourC") {
    c.method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
