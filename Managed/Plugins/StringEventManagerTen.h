// A plugin-layer manager with ten string events, each raised by the engine message of the same
// name without the "Event" suffix; the last three raise reflectively.
#pragma once
#include "Managed/Plugins/CallbackManagerBase.h"

namespace Plugins {

class StringEventManagerTen final : public CallbackManagerBase {
    ORVEX_SCRIPT_CLASS(StringEventManagerTen);
public:
    using Handler = System::Action<ScriptRef<ScriptString>>;
    static void EnsureManager();

    ORVEX_STRING_EVENT(First)
    ORVEX_STRING_EVENT(Second)
    ORVEX_STRING_EVENT(Third)
    ORVEX_STRING_EVENT(Fourth)
    ORVEX_STRING_EVENT(Fifth)
    ORVEX_STRING_EVENT(Sixth)
    ORVEX_STRING_EVENT(Seventh)
    ORVEX_REFLECTIVE_STRING_EVENT(Eighth)
    ORVEX_REFLECTIVE_STRING_EVENT(Ninth)
    ORVEX_REFLECTIVE_STRING_EVENT(Tenth)
};

}  // namespace Plugins
