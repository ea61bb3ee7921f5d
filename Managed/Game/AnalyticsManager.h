// The game's one way to report analytics: an event goes to the game's own hit sender, the HTTP
// reporting client, the analytics binding and the maker SDK binding, in that order. Also opens
// the analytics session and counts the launches.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class AnalyticsManager final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(AnalyticsManager);
public:
    using Str = ScriptRef<ScriptString>;

    // The analytics session's application key: a setting, none (a session without a key) unless set.
    static inline Str ApiKey;

    static void StartSession();
    static void LogEvent(const Str& eventName, const Str& key, const Str& value);
    static void ReportProgress();
    static void ShowSdkNotice();
    static void OpenSdkPage();
};

}  // namespace Game
