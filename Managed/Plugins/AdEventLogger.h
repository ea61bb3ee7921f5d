// One ad manager event's handler for the ad test panel: writes the event's own text and its
// arguments to the log; a should-display handler then answers yes.
#pragma once
#include "Managed/Plugins/AdManager.h"

namespace Plugins {

class AdEventLogger final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(AdEventLogger);
public:
    using Location = AdManager::Location;

    ScriptRef<ScriptString> text;

    bool AnswerShouldDisplay(const Location& location);
    void LogPlain(const Location& location);
    void LogFailure(const Location& location, AdManager::Error error);
    void LogReward(const Location& location, int32_t reward);
    void LogBare();
};

}  // namespace Plugins
