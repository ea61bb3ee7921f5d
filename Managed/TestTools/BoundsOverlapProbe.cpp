/*
 * Judges two boxes by a single intersection test, which the mode takes as it is or negates, and
 * registers the probe with its nested mode type.
 */
#include "Managed/TestTools/BoundsOverlapProbe.h"

#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace TestTools {

bool BoundsOverlapProbe::CompareTyped(OrvexEngine::Bounds first, OrvexEngine::Bounds second) {
    switch (mode) {
    case Mode::Overlap: return first.Intersects(second);
    case Mode::Apart: return !first.Intersects(second);
    }
    // Reached when mode holds neither 0 nor 1; that raises an error instead of counting as a
    // rejection.
    RaiseUnknownMode();
}

}  // namespace TestTools

ORVEX_REGISTER(TestTools::BoundsOverlapProbe::Mode, TestTools::kTestToolsImage, "", "Mode") {
    c.nestedIn<TestTools::BoundsOverlapProbe>().constant("Overlap", 0).constant("Apart", 1);
}

ORVEX_REGISTER(TestTools::BoundsOverlapProbe, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "BoundsOverlapProbe") {
    c.field(ORVEX_FIELD(Public, mode));
}
