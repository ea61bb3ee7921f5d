/*
 * Orders two texts with one three-way comparison, then reads the sign of the result according to
 * the mode.
 */
#include "Managed/TestTools/TextProbe.h"

#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace TestTools {

void TextProbe::ctor() {
    ComparisonProbe::ctor();
    // Ordinal is not the zero value of .NET's StringComparison, so it has to be set here to be the
    // default.
    comparisonKind = System::StringComparison::Ordinal;
}

bool TextProbe::CompareTyped(ScriptRef<ScriptString> first, ScriptRef<ScriptString> second) {
    ScriptRef<ScriptString> a = first, b = second;
    // Both sides are lowered, so "Abc" and "aBC" then compare equal even under Ordinal.
    if (lowerCaseFirst) {
        a = System::String::ToLower(a);
        b = System::String::ToLower(b);
    }
    const int32_t order = System::String::Compare(a, b, comparisonKind);
    switch (mode) {
    case Mode::Eq: return order == 0;
    case Mode::Ne: return order != 0;
    case Mode::Before: return order < 0;
    case Mode::After: return order > 0;
    }
    // Reached only when mode holds a number outside the four constants.
    RaiseUnknownMode();
}

}  // namespace TestTools

ORVEX_REGISTER(TestTools::TextProbe::Mode, TestTools::kTestToolsImage, "", "Mode") {
    c.nestedIn<TestTools::TextProbe>().constant("Eq", 0).constant("Ne", 1).constant("Before", 2).constant("After", 3);
}

ORVEX_REGISTER(TestTools::TextProbe, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "TextProbe") {
    c.field(ORVEX_FIELD(Public, mode)).field(ORVEX_FIELD(Public, comparisonKind)).field(ORVEX_FIELD(Public, lowerCaseFirst)).ctor(ORVEX_METHOD(Public, ctor));
}
