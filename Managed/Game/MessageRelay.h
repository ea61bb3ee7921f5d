// Passes a message, named by whoever calls it, on to a target object.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class MessageRelay final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(MessageRelay);
public:
    ScriptRef<OrvexEngine::GameObject> target;
    void Relay(const ScriptRef<ScriptString>& message);
};

}  // namespace Game
