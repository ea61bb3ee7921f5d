// Declares an event that listeners may add themselves to; nothing raises it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Game {

class SilentEventSource final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SilentEventSource);
public:
    ORVEX_STATIC_EVENT(Signalled, System::Action<>);

private:
    void Start();
};

}  // namespace Game
