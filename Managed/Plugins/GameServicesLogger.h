// The games-service layer's log lines: debug lines only while enabled; warnings and errors
// always, both on the warning channel with their own markers.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace GameServices {

class GameServicesLogger final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GameServicesLogger);
public:
    using Str = ScriptRef<ScriptString>;

    static void DebugLine(const Str& message);
    static void WarningLine(const Str& message);
    static void ErrorLine(const Str& message);
    static Str DescribeBytes(const ScriptRef<ScriptArray>& bytes);
    static bool get_DebugLogEnabled() { return debugLogEnabled; }
    static void set_DebugLogEnabled(bool value) { debugLogEnabled = value; }

    static inline ScriptRef<ScriptString> logTag;
    static inline bool debugLogEnabled;

private:
    static Str Tag();
};

}  // namespace GameServices
