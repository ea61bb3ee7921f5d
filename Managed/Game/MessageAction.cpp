/*
 * Sends a named message to a game object, with or without an argument. Send picks the receiver and
 * passes it to SendTo, which can also be called directly with a receiver of the caller's choice.
 * The argument's value is fetched at the moment of sending, so a value bound to a member is
 * current.
 */
#include "Managed/Game/MessageAction.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/MessageArgument.h"
#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace Game {

bool MessageAction::HasMethod() { return !System::String::IsNullOrEmpty(methodName); }

void MessageAction::Send(const ScriptRef<OrvexEngine::Component>& sender, bool requireReceiver) {
    ScriptRef<OrvexEngine::GameObject> receiver = targetMode == kExplicitTarget ? target : nullptr;
    // A missing or dead explicit target also falls back to the sender's object.
    if (!IsLive(receiver)) receiver = sender->get_gameObject();
    SendTo(receiver, requireReceiver);
}

void MessageAction::SendTo(const ScriptRef<OrvexEngine::GameObject>& receiver, bool requireReceiver) {
    // These cases end silently even when a receiver is required; that option only affects the
    // SendMessage call.
    if (!IsLive(receiver) || !HasMethod()) return;
    using OrvexEngine::SendMessageOptions;
    const SendMessageOptions options = requireReceiver ? SendMessageOptions::RequireReceiver : SendMessageOptions::DontRequireReceiver;
    // The kind alone decides here: with None, GetValue is never asked, even if a member source is
    // set.
    if (argument->kind == MessageArgumentKind::None) receiver->SendMessage(methodName, options);
    else receiver->SendMessage(methodName, argument->GetValue(), options);
}

ScriptRef<ScriptObject> MessageAction::Clone() {
    const ScriptRef<MessageAction> copy = script_cast<MessageAction>(MemberwiseClone());
    // The memberwise copy still shares the argument, so it is cloned to let the two actions be
    // edited apart. The target stays shared.
    if (argument) copy->argument = script_cast<MessageArgument>(argument->Clone());
    return copy;
}

}  // namespace Game

ORVEX_REGISTER(Game::MessageAction, Game::kGameImage, "", "MessageAction") {
    c.field(ORVEX_FIELD(Public, methodName)).field(ORVEX_FIELD(Public, argument)).field(ORVEX_FIELD(Public, target))
     .field(ORVEX_FIELD(Public, targetMode))
     .method(ORVEX_METHOD(Public, HasMethod)).method(ORVEX_METHOD(Public, Send), {"sender", "requireReceiver"})
     .method(ORVEX_METHOD(Public, SendTo), {"receiver", "requireReceiver"}).method(ORVEX_METHOD(Public, Clone))
     .implements<System::ICloneable>()
     .attributes(kTypePublic | kTypeSealed | kTypeSerializable);
}
