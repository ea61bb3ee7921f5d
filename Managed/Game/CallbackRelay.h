// Forwards one call, reached by name, to the handler set on it, passing its argument on.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Game {

class CallbackRelay final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(CallbackRelay);
public:
    using Handler = System::Action<ScriptRef<ScriptObject>>;

    ScriptRef<Handler> relayHandler;

    void SetRelayHandler(const ScriptRef<Handler>& handler);
    void ForwardCall(const ScriptRef<ScriptObject>& argument);
};

}  // namespace Game
