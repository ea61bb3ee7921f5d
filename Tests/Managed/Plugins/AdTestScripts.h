// A script class of the test assembly for the ad manager's events: static handlers that record
// what they hear, and a should-display handler that declines.
#pragma once
#include <string>
#include <vector>

#include "Managed/Plugins/AdImpressionError.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Plugins::AdNetworkSDK { class AdLocation; }

namespace TestScripts {

class AdRecorder final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(AdRecorder);
public:
    using Location = ScriptRef<Plugins::AdNetworkSDK::AdLocation>;
    static std::vector<std::string>& Heard();
    // "<location> <error>" and "<location> reward <n>".
    static void HearFailure(const Location& location, Plugins::AdNetworkSDK::AdImpressionError error);
    static void HearReward(const Location& location, int32_t reward);
    static bool Decline(const Location& location);
};

}  // namespace TestScripts
