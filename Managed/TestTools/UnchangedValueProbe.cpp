/*
 * Remembers the first non-null value it is given and compares each later one with it.
 */
#include "Managed/TestTools/UnchangedValueProbe.h"

#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/ObjectEquality.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace TestTools {

bool UnchangedValueProbe::Evaluate(const ScriptRef<ScriptObject>& value) {
    // Filled once and then kept. On that first call the value is compared with itself. The field
    // is public, so a value set beforehand takes the place of the first one seen.
    if (!firstValue) firstValue = value;
    // Reached with null only when no first value is held and the current one is null too; nothing
    // is stored then, so a later call can still supply it.
    if (!firstValue) RaiseSystemException("NullReferenceException", "The probe's first value is missing");
    return ScriptObjectEquals(firstValue.Get(), value.Get());
}

}  // namespace TestTools

ORVEX_REGISTER(TestTools::UnchangedValueProbe, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "UnchangedValueProbe") {
    c.field(ORVEX_FIELD(Public, firstValue));
}
