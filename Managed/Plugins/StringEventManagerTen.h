// A plugin-layer manager with ten string events, each raised by the engine message of the same
// name without the "Event" suffix; the last three raise through the reflective raise, which
// skips subscribers whose object is gone.
#pragma once
#include "Managed/Plugins/CallbackManagerBase.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Plugins {

class StringEventManagerTen final : public CallbackManagerBase {
    ORVEX_SCRIPT_CLASS(StringEventManagerTen);
public:
    using Handler = System::Action<ScriptRef<ScriptString>>;
    static void EnsureManager();

    ORVEX_MANAGER_EVENT(FirstEvent, Handler);
    ORVEX_MANAGER_EVENT(SecondEvent, Handler);
    ORVEX_MANAGER_EVENT(ThirdEvent, Handler);
    ORVEX_MANAGER_EVENT(FourthEvent, Handler);
    ORVEX_MANAGER_EVENT(FifthEvent, Handler);
    ORVEX_MANAGER_EVENT(SixthEvent, Handler);
    ORVEX_MANAGER_EVENT(SeventhEvent, Handler);
    ORVEX_MANAGER_EVENT(EighthEvent, Handler);
    ORVEX_MANAGER_EVENT(NinthEvent, Handler);
    ORVEX_MANAGER_EVENT(TenthEvent, Handler);

    void First(const ScriptRef<ScriptString>& text) { Raise(FirstEvent, text); }
    void Second(const ScriptRef<ScriptString>& text) { Raise(SecondEvent, text); }
    void Third(const ScriptRef<ScriptString>& text) { Raise(ThirdEvent, text); }
    void Fourth(const ScriptRef<ScriptString>& text) { Raise(FourthEvent, text); }
    void Fifth(const ScriptRef<ScriptString>& text) { Raise(FifthEvent, text); }
    void Sixth(const ScriptRef<ScriptString>& text) { Raise(SixthEvent, text); }
    void Seventh(const ScriptRef<ScriptString>& text) { Raise(SeventhEvent, text); }
    void Eighth(const ScriptRef<ScriptString>& text) { RaiseEvent(EighthEvent, text); }
    void Ninth(const ScriptRef<ScriptString>& text) { RaiseEvent(NinthEvent, text); }
    void Tenth(const ScriptRef<ScriptString>& text) { RaiseEvent(TenthEvent, text); }

private:
    static void Raise(const ScriptRef<Handler>& event, const ScriptRef<ScriptString>& text) { ::RaiseEvent(event, text); }
};

}  // namespace Plugins
