/*
 * Judges two booleans by plain equality; with no mode, a test for inequality needs the opposite
 * constant.
 */
#include "Managed/TestTools/BoolProbe.h"

#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace TestTools {

bool BoolProbe::CompareTyped(bool first, bool second) {
    return first == second;
}

}  // namespace TestTools

ORVEX_REGISTER(TestTools::BoolProbe, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "BoolProbe") {
}
