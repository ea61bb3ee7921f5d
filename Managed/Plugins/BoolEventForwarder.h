// Raises its event with the boolean of the engine message it receives. Subscribing and
// unsubscribing swap the handler list atomically, so any thread may do either.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Plugins {

class BoolEventForwarder final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(BoolEventForwarder);
public:
    using Handler = System::Action<bool>;

    void add_Forwarded(const ScriptRef<Handler>& value);
    void remove_Forwarded(const ScriptRef<Handler>& value);
    // The engine message.
    void OnBoolMessage(bool value);

    ScriptRef<ScriptObject> forwarded;  // the handler list, swapped by compare-and-swap
};

}  // namespace Plugins
