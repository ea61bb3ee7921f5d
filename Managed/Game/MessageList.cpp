/*
 * Runs the optional callback and then each action in array order, handing all of them the same
 * sender and receiver requirement.
 */
#include "Managed/Game/MessageList.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/MessageAction.h"
#include "Managed/OrvexEngine/Component.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace Game {

// The short form sends with requireReceiver false.
void MessageList::Send(const ScriptRef<OrvexEngine::Component>& sender) { Send(sender, false); }

void MessageList::Send(const ScriptRef<OrvexEngine::Component>& sender, bool requireReceiver) {
    // The callback runs before the loop reads the array, so changes it makes to the actions are
    // already seen by this send.
    if (callback) callback->Invoke();
    for (int32_t i = 0; i < actions->GetLength(); ++i) actions->Get(i)->Send(sender, requireReceiver);
}

}  // namespace Game

ORVEX_REGISTER(Game::MessageList, Game::kGameImage, "", "MessageList") {
    // The callback is registered as non-serialized, so it has to be set from code.
    c.field(ORVEX_FIELD(Public, actions)).nonSerialized(ORVEX_FIELD(Private, callback))
     .method(ORVEX_OVERLOAD(Public, Send, void(const ScriptRef<OrvexEngine::Component>&)), {"sender"})
     .method(ORVEX_OVERLOAD(Public, Send, void(const ScriptRef<OrvexEngine::Component>&, bool)), {"sender", "requireReceiver"})
     .property("callback", ORVEX_METHOD(Public, get_callback), ORVEX_METHOD(Public, set_callback))
     .attributes(kTypePublic | kTypeSealed | kTypeSerializable);
}
