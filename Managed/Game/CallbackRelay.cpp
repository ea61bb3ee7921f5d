/*
 * Stores one handler and passes calls on to it. SetRelayHandler must run before ForwardCall, which
 * uses relayHandler without testing it; setting a second handler replaces the first.
 */
#include "Managed/Game/CallbackRelay.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void CallbackRelay::SetRelayHandler(const ScriptRef<Handler>& handler) { relayHandler = handler; }

void CallbackRelay::ForwardCall(const ScriptRef<ScriptObject>& argument) {
    LogLine("Callback relayed");
    relayHandler->Invoke(argument);
}

}  // namespace Game

ORVEX_REGISTER(Game::CallbackRelay, Game::kGameImage, "", "CallbackRelay") {
    c.field(ORVEX_FIELD(Public, relayHandler))
     .method(ORVEX_METHOD(Public, SetRelayHandler), {"handler"}).method(ORVEX_METHOD(Public, ForwardCall), {"argument"});
}
