/*
 * Judges two integers by the order or equality that the mode names, and registers the probe with
 * its nested mode type.
 */
#include "Managed/TestTools/IntegerProbe.h"

#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace TestTools {

// Compares directly, without subtracting, so no pair can overflow. For 3 against 5, the modes Ne,
// Lt and Le pass.
bool IntegerProbe::CompareTyped(int32_t first, int32_t second) {
    switch (mode) {
    case Mode::Eq: return first == second;
    case Mode::Ne: return first != second;
    case Mode::Gt: return first > second;
    case Mode::Ge: return first >= second;
    case Mode::Lt: return first < second;
    case Mode::Le: return first <= second;
    }
    RaiseUnknownMode();
}

}  // namespace TestTools

ORVEX_REGISTER(TestTools::IntegerProbe::Mode, TestTools::kTestToolsImage, "", "Mode") {
    // These numbers repeat those of the C++ enum and must change along with them.
    c.nestedIn<TestTools::IntegerProbe>().constant("Eq", 0).constant("Ne", 1).constant("Gt", 2).constant("Ge", 3).constant("Lt", 4).constant("Le", 5);
}

ORVEX_REGISTER(TestTools::IntegerProbe, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "IntegerProbe") {
    c.field(ORVEX_FIELD(Public, mode));
}
