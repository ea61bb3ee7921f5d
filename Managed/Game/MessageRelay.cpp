/*
 * Sends the caller's message to the target, and does nothing when either of them is missing.
 */
#include "Managed/Game/MessageRelay.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void MessageRelay::Relay(const ScriptRef<ScriptString>& message) {
    if (System::String::IsNullOrEmpty(message) || !IsLive(target)) return;
    // The message goes without an argument, and a target that has no handler for it is accepted.
    target->SendMessage(message, nullptr, OrvexEngine::SendMessageOptions::DontRequireReceiver);
}

}  // namespace Game

ORVEX_REGISTER(Game::MessageRelay, Game::kGameImage, "", "MessageRelay") {
    c.field(ORVEX_FIELD(Public, target)).method(ORVEX_METHOD(Public, Relay), {"message"});
}
