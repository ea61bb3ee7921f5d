/*
 * Passes two 2-component vectors to JudgeLengths with the chosen mode and a float tolerance, and
 * registers the probe with the script runtime.
 */
#include "Managed/TestTools/Vector2MagnitudeProbe.h"

#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace TestTools {

void Vector2MagnitudeProbe::ctor() {
    ComparisonProbe::ctor();
    tolerance = 0.0001f;
}

bool Vector2MagnitudeProbe::CompareTyped(OrvexEngine::Vector2 first, OrvexEngine::Vector2 second) {
    // The float tolerance is widened without changing its value, so the default limit equals that
    // of the 3-component probe.
    return JudgeLengths(int32_t(mode), first, second, double(tolerance));
}

}  // namespace TestTools

// These numbers must match the enum's, because CompareTyped passes the mode on as a plain integer:
// Near as 0, Far as 1.
ORVEX_REGISTER(TestTools::Vector2MagnitudeProbe::Mode, TestTools::kTestToolsImage, "", "Mode") {
    c.nestedIn<TestTools::Vector2MagnitudeProbe>().constant("Near", 0).constant("Far", 1);
}

ORVEX_REGISTER(TestTools::Vector2MagnitudeProbe, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "Vector2MagnitudeProbe") {
    c.field(ORVEX_FIELD(Public, mode)).field(ORVEX_FIELD(Public, tolerance)).ctor(ORVEX_METHOD(Public, ctor));
}
