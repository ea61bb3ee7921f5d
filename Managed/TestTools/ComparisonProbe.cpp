/*
 * Finds the second value for a comparison and leaves the verdict to the Compare of a derived
 * probe. Evaluate is the path a check takes; ReadSecondValue fetches the second value alone,
 * without judging it.
 */
#include "Managed/TestTools/ComparisonProbe.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/TestTools/MemberPathReader.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

namespace TestTools {

void ComparisonProbe::ctor() {
    Probe::ctor();
    secondPath = ScriptString::FromUtf8("");
}

// The second value stays null when comparing with Nothing or when the second target is not live.
// Compare is called even then, so each implementation has to deal with a null second value.
bool ComparisonProbe::Evaluate(const ScriptRef<ScriptObject>& value) {
    ScriptRef<ScriptObject> second;
    if (compareTo == CompareTarget::Constant) second = GetConstant();
    else if (compareTo != CompareTarget::Nothing && OrvexEngine::IsLiveReference(secondTarget))
        second = ReadValue(secondTarget, secondPath, GetSecondAcceptedTypes());
    return Compare(value, second);
}

// The untyped probe names the general object type.
ScriptRef<System::Type> ComparisonProbe::GetSecondMemberType() { return System::Type::Of(Orvex::Script::ClassOfType<ScriptRef<ScriptObject>>()); }

// A derived probe that offers a default constant must override this, as the base has no type to
// choose one for.
ScriptRef<ScriptObject> ComparisonProbe::GetDefaultConstant() {
    RaiseSystemException("NotImplementedException", "The untyped comparison has no default constant");
}

// Reads by path directly, without the liveness test and the accepted types that Evaluate applies.
ScriptRef<ScriptObject> ComparisonProbe::ReadSecondValue() {
    if (compareTo == CompareTarget::SecondMember) return MemberPathReader::ReadValue(secondTarget, secondPath);
    if (compareTo == CompareTarget::Constant) return GetConstant();
    return nullptr;
}

}  // namespace TestTools

ORVEX_REGISTER(TestTools::CompareTarget, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "CompareTarget") {
    c.constant("SecondMember", 0).constant("Constant", 1).constant("Nothing", 2);
}

ORVEX_REGISTER(TestTools::ComparisonProbe, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "ComparisonProbe") {
    c.field(ORVEX_FIELD(Public, secondTarget)).field(ORVEX_FIELD(Public, secondPath)).field(ORVEX_FIELD(Public, constantValue))
     .field(ORVEX_FIELD(Public, compareTo)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, ReadSecondValue));
}
