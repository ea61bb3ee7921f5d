/*
 * Passes two 3-component vectors to JudgeLengths with the chosen mode and a double tolerance, and
 * registers the probe with the script runtime.
 */
#include "Managed/TestTools/Vector3MagnitudeProbe.h"

#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace TestTools {

void Vector3MagnitudeProbe::ctor() {
    ComparisonProbe::ctor();
    // The detour through float is deliberate in effect: it keeps the float's rounded value, about
    // 0.0000999999975, where a plain double literal would give a slightly larger limit.
    tolerance = double(0.0001f);
}

bool Vector3MagnitudeProbe::CompareTyped(OrvexEngine::Vector3 first, OrvexEngine::Vector3 second) {
    return JudgeLengths(int32_t(mode), first, second, tolerance);
}

}  // namespace TestTools

// Keep in step with the enum, whose number CompareTyped hands on.
ORVEX_REGISTER(TestTools::Vector3MagnitudeProbe::Mode, TestTools::kTestToolsImage, "", "Mode") {
    c.nestedIn<TestTools::Vector3MagnitudeProbe>().constant("Near", 0).constant("Far", 1);
}

ORVEX_REGISTER(TestTools::Vector3MagnitudeProbe, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "Vector3MagnitudeProbe") {
    c.field(ORVEX_FIELD(Public, mode)).field(ORVEX_FIELD(Public, tolerance)).ctor(ORVEX_METHOD(Public, ctor));
}
