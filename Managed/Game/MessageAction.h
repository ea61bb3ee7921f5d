// One wired message: a method name, a receiver and an optional argument.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

class ScriptString;
namespace OrvexEngine { class Component; class GameObject; }

namespace Game {

class MessageArgument;

class MessageAction final : public ScriptObject, public System::ICloneable {
    ORVEX_SCRIPT_CLASS(MessageAction);
public:
    // Selects `target` as the receiver; any other mode sends to the sender's own object.
    static constexpr int32_t kExplicitTarget = -1;

    ScriptRef<ScriptString> methodName;
    ScriptRef<MessageArgument> argument;
    ScriptRef<OrvexEngine::GameObject> target;
    int32_t targetMode;

    bool HasMethod();
    void Send(const ScriptRef<OrvexEngine::Component>& sender, bool requireReceiver);
    void SendTo(const ScriptRef<OrvexEngine::GameObject>& receiver, bool requireReceiver);
    ScriptRef<ScriptObject> Clone() override;
};

}  // namespace Game
