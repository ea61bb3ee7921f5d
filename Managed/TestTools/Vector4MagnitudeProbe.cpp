/*
 * Passes two 4-component vectors to JudgeLengths with the chosen mode and a double tolerance, and
 * registers the probe with the script runtime.
 */
#include "Managed/TestTools/Vector4MagnitudeProbe.h"

#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace TestTools {

bool Vector4MagnitudeProbe::CompareTyped(OrvexEngine::Vector4 first, OrvexEngine::Vector4 second) {
    return JudgeLengths(int32_t(mode), first, second, tolerance);
}

}  // namespace TestTools

ORVEX_REGISTER(TestTools::Vector4MagnitudeProbe::Mode, TestTools::kTestToolsImage, "", "Mode") {
    c.nestedIn<TestTools::Vector4MagnitudeProbe>().constant("Near", 0).constant("Far", 1);
}

// No constructor is registered, unlike for the 2- and 3-component probes, so the tolerance has to
// come from whoever fills in the public field.
ORVEX_REGISTER(TestTools::Vector4MagnitudeProbe, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "Vector4MagnitudeProbe") {
    c.field(ORVEX_FIELD(Public, mode)).field(ORVEX_FIELD(Public, tolerance));
}
