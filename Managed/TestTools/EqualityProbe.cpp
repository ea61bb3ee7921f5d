/*
 * Compares two values of any type through the first one's own equality, which the mode then takes
 * as it is or negates.
 */
#include "Managed/TestTools/EqualityProbe.h"

#include "Managed/TestTools/ProbeValues.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/ObjectEquality.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace TestTools {

bool EqualityProbe::Compare(const ScriptRef<ScriptObject>& first, const ScriptRef<ScriptObject>& second) {
    // The first value supplies the equality test, so it must exist. Its absence raises an error in
    // both modes, even Ne; a null second value goes on to the test.
    if (!first) RaiseSystemException("NullReferenceException", "The probe's first value is missing");
    const bool equal = ScriptObjectEquals(first.Get(), second.Get());
    switch (mode) {
    case Mode::Eq: return equal;
    case Mode::Ne: return !equal;
    }
    RaiseUnknownMode();
}

}  // namespace TestTools

ORVEX_REGISTER(TestTools::EqualityProbe::Mode, TestTools::kTestToolsImage, "", "Mode") {
    c.nestedIn<TestTools::EqualityProbe>().constant("Eq", 0).constant("Ne", 1);
}

ORVEX_REGISTER(TestTools::EqualityProbe, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "EqualityProbe") {
    c.field(ORVEX_FIELD(Public, mode));
}
