/*
 * Judges two floats either by their distance against the tolerance or by plain order, which
 * ignores the tolerance.
 */
#include "Managed/TestTools/FloatProbe.h"

#include <cmath>

#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace TestTools {

void FloatProbe::ctor() {
    ComparisonProbe::ctor();
    // Widened from a float, so it is slightly below the double 0.0001.
    tolerance = double(0.0001f);
}

bool FloatProbe::CompareTyped(float first, float second) {
    // A NaN makes every mode below fail. Two equal infinities also differ by NaN, so they are
    // neither near nor far.
    const double difference = std::fabs(double(float(double(first) - double(second))));
    switch (mode) {
    case Mode::Near: return difference < tolerance;
    case Mode::Far: return difference > tolerance;
    case Mode::Gt: return first > second;
    case Mode::Lt: return first < second;
    }
    RaiseUnknownMode();
}

}  // namespace TestTools

ORVEX_REGISTER(TestTools::FloatProbe::Mode, TestTools::kTestToolsImage, "", "Mode") {
    c.nestedIn<TestTools::FloatProbe>().constant("Near", 0).constant("Far", 1).constant("Gt", 2).constant("Lt", 3);
}

ORVEX_REGISTER(TestTools::FloatProbe, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "FloatProbe") {
    c.field(ORVEX_FIELD(Public, mode)).field(ORVEX_FIELD(Public, tolerance)).ctor(ORVEX_METHOD(Public, ctor));
}
