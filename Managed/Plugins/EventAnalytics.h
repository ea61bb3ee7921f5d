// The game's analytics calls, forwarded to the analytics plugin's native entries on the iOS
// player only; elsewhere each does nothing. Parameters cross as JSON text.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Plugins {

class EventAnalytics final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(EventAnalytics);
public:
    using Str = ScriptRef<ScriptString>;
    using Parameters = System::Dictionary<Str, Str>;

    static void StartSession(const Str& apiKey);
    static void LogEvent(const Str& name, bool isTimed);
    // Null parameters are an empty dictionary.
    static void LogEventWithParameters(const Str& name, const ScriptRef<Parameters>& parameters, bool isTimed);
    static void EndTimedEvent(const Str& name);
    static void EndTimedEvent(const Str& name, const ScriptRef<Parameters>& parameters);
    static void SetAge(int32_t age);
    static void SetGender(const Str& gender);
    static void SetUserId(const Str& userId);
    static void SetSessionReportsOnCloseEnabled(bool on);
    static void SetSessionReportsOnPauseEnabled(bool on);
};

}  // namespace Plugins
