/*
 * A delayed message as a coroutine: it waits, then sends the message if the target still exists,
 * or else logs a warning that names the message and the sender.
 */
#include "Managed/SecondaryScripts/MessageAction.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/SecondaryScripts/LateBinding.h"

namespace SecondaryGame {

void MessageAction::ctor() { message = "Activate"_s; }

// host is taken by value because the body goes on after the caller has returned; a reference could
// dangle by then.
Generator MessageAction::run(ScriptRef<OrvexEngine::MonoBehaviour> host) {
    ScriptRef<OrvexEngine::WaitForSeconds> wait = New<OrvexEngine::WaitForSeconds>(delay);
    co_yield wait;
    // Tested after the wait, as the target can be destroyed during the delay; the conversion is
    // false for destroyed objects as well as null.
    if (OrvexEngine::Object::op_Implicit(target)) {
        target->SendMessage(message, OrvexEngine::SendMessageOptions::RequireReceiver);
        co_return;
    }
    using SecondaryScripts::LateBinding;
    ScriptRef<ScriptString> text = LateBinding::Concat(
        LateBinding::Concat(LateBinding::Concat("The target of the message '"_s, message), "' sent by '"_s), host->get_name());
    text = LateBinding::Concat(LateBinding::Concat(LateBinding::Concat(text, "' ("_s), ScriptString::FromUtf8(host->GetClass()->name)),
                               ") is missing"_s);
    // Passing host as context ties the log entry to the sender.
    OrvexEngine::Debug::LogWarning(text, ScriptRef<OrvexEngine::Object>(host));
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::MessageAction, SecondaryGame::kSecondaryScriptsImage, "", "MessageAction") {
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, message)).field(ORVEX_FIELD(Public, delay))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, run), {"host"})
     .attributes(kTypePublic | kTypeSerializable);
}
