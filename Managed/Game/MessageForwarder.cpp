/*
 * Filters trigger contacts by object identity and turns the matching one into a message sent by
 * name.
 */
#include "Managed/Game/MessageForwarder.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void MessageForwarder::OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other) {
    // The live check comes first, so with no expected object set, or a destroyed one, no contact
    // ever matches.
    if (!IsLive(expected) || other->get_gameObject().Get() != expected.Get()) return;
    receiver->SendMessage(message);
}

}  // namespace Game

ORVEX_REGISTER(Game::MessageForwarder, Game::kGameImage, "", "MessageForwarder") {
    c.field(ORVEX_FIELD(Public, expected)).field(ORVEX_FIELD(Public, receiver)).field(ORVEX_FIELD(Public, message))
     .method(ORVEX_METHOD(Private, OnTriggerEnter), {"other"});
}
