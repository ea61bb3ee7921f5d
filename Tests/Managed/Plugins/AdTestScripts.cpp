/*
 * Static handlers append one line per event to a list that lives as long as the process, so a test
 * can raise a script event and read back what was heard; the registration below makes the handlers
 * known to script by name.
 */
#include "Tests/Managed/Plugins/AdTestScripts.h"

#include "Managed/Plugins/AdLocation.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace TestScripts {

std::vector<std::string>& AdRecorder::Heard() {
    static std::vector<std::string> heard;
    return heard;
}

void AdRecorder::HearFailure(const Location& location, Plugins::AdNetworkSDK::AdImpressionError error) {
    Heard().push_back(ToUtf8(location->ToString()) + " " + std::to_string(static_cast<int32_t>(error)));
}

void AdRecorder::HearReward(const Location& location, int32_t reward) {
    Heard().push_back(ToUtf8(location->ToString()) + " reward " + std::to_string(reward));
}

// The question is recorded before the answer, so a test can tell a declined show from one that was
// never asked about.
bool AdRecorder::Decline(const Location& location) {
    Heard().push_back(ToUtf8(location->ToString()) + " asked");
    return false;
}

}  // namespace TestScripts

ORVEX_REGISTER(TestScripts::AdRecorder, OrvexTest::kTestScriptsImage, "Ads", "AdRecorder") {
    c.method(ORVEX_STATIC_METHOD(Public, HearFailure), {"location", "error"}).method(ORVEX_STATIC_METHOD(Public, HearReward), {"location", "reward"})
     .method(ORVEX_STATIC_METHOD(Public, Decline), {"location"});
}
