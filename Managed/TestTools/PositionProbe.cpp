/*
 * Compares the positions of two transforms and lets mode choose whether equality or difference
 * passes.
 */
#include "Managed/TestTools/PositionProbe.h"

#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace TestTools {

bool PositionProbe::CompareTyped(ScriptRef<OrvexEngine::Transform> first, ScriptRef<OrvexEngine::Transform> second) {
    const bool same = first->get_position() == second->get_position();
    switch (mode) {
    case Mode::Same: return same;
    case Mode::Different: return !same;
    }
    // Reached when mode holds a number outside the enumeration, such as 2.
    RaiseUnknownMode();
}

}  // namespace TestTools

// The numbers must match the C++ enumeration, since script and native code share the mode field.
ORVEX_REGISTER(TestTools::PositionProbe::Mode, TestTools::kTestToolsImage, "", "Mode") {
    c.nestedIn<TestTools::PositionProbe>().constant("Same", 0).constant("Different", 1);
}

ORVEX_REGISTER(TestTools::PositionProbe, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "PositionProbe") {
    c.field(ORVEX_FIELD(Public, mode));
}
