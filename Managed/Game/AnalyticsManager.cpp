#include "Managed/Game/AnalyticsManager.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void AnalyticsManager::StartSession() {
    sessionStarted = true;
    LogLine("Analytics: session started");
}

void AnalyticsManager::LogEvent(const ScriptRef<ScriptString>& eventName, const ScriptRef<ScriptString>& first,
                                const ScriptRef<ScriptString>& second) {
    LogLine("Analytics: " + ToUtf8(eventName) + " " + ToUtf8(first) + " " + ToUtf8(second));
}

}  // namespace Game

ORVEX_REGISTER(Game::AnalyticsManager, Game::kGameImage, "", "AnalyticsManager") {
    c.field(ORVEX_FIELD(Public, sessionStarted)).method(ORVEX_STATIC_METHOD(Public, StartSession))
     .method(ORVEX_STATIC_METHOD(Public, LogEvent), {"eventName", "first", "second"});
}
