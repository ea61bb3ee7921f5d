// The game's analytics entry, in its least form: an event is written to the log with its
// parameters. The analytics service binding replaces the body.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class AnalyticsManager final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(AnalyticsManager);
public:
    static inline bool sessionStarted;

    static void StartSession();
    static void LogEvent(const ScriptRef<ScriptString>& eventName, const ScriptRef<ScriptString>& first,
                         const ScriptRef<ScriptString>& second);
};

}  // namespace Game
