// A plugin-layer manager with six string events, each raised by the engine message of the same
// name without the "Event" suffix.
#pragma once
#include "Managed/Plugins/CallbackManagerBase.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Plugins {

class StringEventManagerSix final : public CallbackManagerBase {
    ORVEX_SCRIPT_CLASS(StringEventManagerSix);
public:
    using Handler = System::Action<ScriptRef<ScriptString>>;
    static void EnsureManager();

    ORVEX_MANAGER_EVENT(FirstEvent, Handler);
    ORVEX_MANAGER_EVENT(SecondEvent, Handler);
    ORVEX_MANAGER_EVENT(ThirdEvent, Handler);
    ORVEX_MANAGER_EVENT(FourthEvent, Handler);
    ORVEX_MANAGER_EVENT(FifthEvent, Handler);
    ORVEX_MANAGER_EVENT(SixthEvent, Handler);

    void First(const ScriptRef<ScriptString>& text) { Raise(FirstEvent, text); }
    void Second(const ScriptRef<ScriptString>& text) { Raise(SecondEvent, text); }
    void Third(const ScriptRef<ScriptString>& text) { Raise(ThirdEvent, text); }
    void Fourth(const ScriptRef<ScriptString>& text) { Raise(FourthEvent, text); }
    void Fifth(const ScriptRef<ScriptString>& text) { Raise(FifthEvent, text); }
    void Sixth(const ScriptRef<ScriptString>& text) { Raise(SixthEvent, text); }

private:
    static void Raise(const ScriptRef<Handler>& event, const ScriptRef<ScriptString>& text) { ::RaiseEvent(event, text); }
};

}  // namespace Plugins
