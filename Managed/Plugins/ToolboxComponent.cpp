/*
 * Gives the gesture components a shared start check, a record of the finger that last addressed
 * them, and a way to send a ToolboxMessage. Start switches the component off if its object has no
 * collider.
 */
#include "Managed/Plugins/ToolboxComponent.h"

#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/ToolboxMessage.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins {

// Finger indices start at 0, so -1 marks a component that no finger has addressed yet.
void ToolboxComponent::ctor() { fingerIndex = -1; }

void ToolboxComponent::Start() {
    ORVEX_FRAME();
    if (OrvexEngine::Object::op_Implicit(get_collider())) return;
    OrvexEngine::Debug::LogError(
        ScriptString::FromUtf8(get_name()->ToUtf8() + " has no collider, so no gesture can reach it; the component is disabled"));
    set_enabled(false);
}

// True means that the message was switched on and went out, not that anything handled it. A
// message without a live target goes to the component's own object.
bool ToolboxComponent::Send(const ScriptRef<ToolboxMessage>& message) {
    if (!message->enabled) return false;
    ScriptRef<OrvexEngine::GameObject> receiver = message->target;
    if (!OrvexEngine::Object::op_Implicit(receiver)) receiver = get_gameObject();
    receiver->SendMessage(message->methodName, OrvexEngine::SendMessageOptions::DontRequireReceiver);
    return true;
}

// Index and position are set together so that the position belongs to the finger named by the
// index.
void ToolboxComponent::SetFinger(int32_t index, OrvexEngine::Vector2 position) {
    fingerIndex = index;
    fingerPos = position;
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::ToolboxComponent, Plugins::kPluginsImage, "", "ToolboxComponent") {
    c.field(ORVEX_FIELD(Public, fingerIndex)).field(ORVEX_FIELD(Public, fingerPos))
     .ctor(ORVEX_METHOD(Protected, ctor))
     .property("FingerIndex", ORVEX_METHOD(Public, get_FingerIndex), ORVEX_METHOD(Public, set_FingerIndex))
     .property("FingerPos", ORVEX_METHOD(Public, get_FingerPos), ORVEX_METHOD(Public, set_FingerPos))
     .method(ORVEX_METHOD(Public, Start)).method(ORVEX_METHOD(Public, Send), {"message"});
}
