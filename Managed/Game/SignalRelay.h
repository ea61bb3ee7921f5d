// Passes an animation event on: the clip calls `Raise` by name, and whoever subscribed to
// `Signalled` hears it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Game {

class SignalRelay final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SignalRelay);
public:
    ORVEX_EVENT(Signalled, System::Action<>);

    void Raise();
};

}  // namespace Game
