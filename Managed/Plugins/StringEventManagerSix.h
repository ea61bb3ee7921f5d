// A plugin-layer manager with six string events, each raised by the engine message of the same
// name without the "Event" suffix.
#pragma once
#include "Managed/Plugins/CallbackManagerBase.h"

namespace Plugins {

class StringEventManagerSix final : public CallbackManagerBase {
    ORVEX_SCRIPT_CLASS(StringEventManagerSix);
public:
    using Handler = System::Action<ScriptRef<ScriptString>>;
    static void EnsureManager();

    ORVEX_STRING_EVENT(First)
    ORVEX_STRING_EVENT(Second)
    ORVEX_STRING_EVENT(Third)
    ORVEX_STRING_EVENT(Fourth)
    ORVEX_STRING_EVENT(Fifth)
    ORVEX_STRING_EVENT(Sixth)
};

}  // namespace Plugins
