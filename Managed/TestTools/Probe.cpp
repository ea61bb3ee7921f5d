/*
 * Reads a member of the target through MemberPathReader and hands it to Evaluate, which derived
 * probes supply. Run is the checked route: it passes GetAcceptedTypes to ReadValue, which warns
 * about an unexpected type. ReadCurrentValue skips that check. Describe and Duplicate work by
 * reflection on the run-time class, so they cover a derived probe's public fields without being
 * overridden.
 */
#include "Managed/TestTools/Probe.h"

#include <string>

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/TestTools/MemberPathReader.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Managed/TestTools/TypeAssignability.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/MemberInfo.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/FieldInfo.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

namespace { namespace ORVEX_FILE_ID {

constexpr const char* kWrongTypeText = " holds a value of a type the probe does not accept";
constexpr const char* kDescribeSeparator = "; ";

using System::Reflection::BindingFlags;
using System::Reflection::operator|;

// Floats of either width are described with three decimals.
std::string DescribeValue(const ScriptRef<ScriptObject>& value) {
    // A null has no class to ask, so it is handled before the comparisons.
    if (!value) return "";
    ScriptClass* klass = value->GetClass();
    // The exact class is tested before unboxing, because the address is read as a float. A value
    // of 0.5 becomes "0.500".
    if (klass == Orvex::Script::ClassOfType<float>())
        return ToUtf8(System::Single::ToString(*static_cast<float*>(UnboxAddress(value.Get(), klass)), "F3"_s));
    if (klass == Orvex::Script::ClassOfType<double>())
        return ToUtf8(System::Double::ToString(*static_cast<double*>(UnboxAddress(value.Get(), klass)), "F3"_s));
    return ToUtf8(value->ToString());
}

// Primitives and strings count as serializable as the runtime marks them, beside the classes the
// metadata flags.
bool IsSerializableClass(const ScriptClass* klass) {
    if (klass == nullptr) return false;
    // This relies on the order of ScriptKind: a kind placed between Boolean and String counts as
    // primitive unless it is excluded as IntPtr is.
    const bool primitive = klass->kind >= ScriptKind::Boolean && klass->kind <= ScriptKind::String && klass->kind != ScriptKind::IntPtr;
    return primitive || klass->IsSerializable() || klass->isEnum || klass->isDelegate;
}

}}  // namespace ::ORVEX_FILE_ID

namespace TestTools {

void Probe::ctor() {
    OrvexEngine::ScriptableObject::ctor();
    memberPath = ScriptString::FromUtf8("");
}

// DeclaredOnly limits the text to fields of the most derived class, which leaves out target and
// memberPath. A PositionProbe is described by its mode, as in "Same; ", since the separator
// follows the last value too.
ScriptRef<ScriptString> Probe::Describe() {
    using namespace ORVEX_FILE_ID;
    const auto fields = System::Type::Of(GetClass())->GetFields(BindingFlags::Public | BindingFlags::Instance | BindingFlags::DeclaredOnly);
    std::string text;
    for (int32_t i = 0; i < fields->GetLength(); ++i) {
        const ScriptRef<System::Reflection::FieldInfo> field = fields->Get(i);
        if (!IsSerializableClass(field->GetRecord()->GetFieldClass())) continue;
        text += DescribeValue(field->GetValue(this)) + kDescribeSeparator;
    }
    return ScriptString::FromUtf8(text);
}

// Object is the widest answer, so a probe that does not override this narrows nothing.
ScriptRef<System::Type> Probe::GetMemberType() { return System::Type::Of(Orvex::Script::ClassOfType<ScriptRef<ScriptObject>>()); }

ScriptRef<TextArray> Probe::GetExcludedMemberNames() { return TextArray::Create(0); }

bool Probe::Run() { return Evaluate(ReadValue(target, memberPath, GetAcceptedTypes())); }

// The accepted types serve as a warning, not as a filter: a value that matches none of them is
// logged and still returned, so Evaluate must cope with it. A null value or a null array skips the
// check, while an empty array makes each non-null value warn.
ScriptRef<ScriptObject> Probe::ReadValue(const ScriptRef<OrvexEngine::GameObject>& gameObject, const ScriptRef<ScriptString>& path,
                                         const ScriptRef<TypeArray>& acceptedTypes) {
    ScriptRef<ScriptObject> value = MemberPathReader::ReadValue(gameObject, path);
    if (!acceptedTypes || !value) return value;
    const ScriptRef<System::Type> valueType = System::Type::Of(value->GetClass());
    const ScriptRef<TypeAssignability> comparer = New<TypeAssignability>();
    for (int32_t i = 0; i < acceptedTypes->GetLength(); ++i)
        if (comparer->Equals(acceptedTypes->Get(i), valueType)) return value;
    OrvexEngine::Debug::LogWarning(ScriptString::FromUtf8(ToUtf8(System::Type::Of(gameObject->GetClass())->ToString()) + "." +
                                                          ToUtf8(path) + ORVEX_FILE_ID::kWrongTypeText));
    return value;
}

ScriptRef<ScriptObject> Probe::ReadCurrentValue() { return MemberPathReader::ReadValue(target, memberPath); }

// Creates an object of the same run-time class and copies public instance fields, inherited ones
// included, so target and memberPath come along. The copy is shallow: both probes refer to the
// same target. Fields that are not public keep what the new object's construction gave them.
ScriptRef<Probe> Probe::Duplicate() {
    using namespace ORVEX_FILE_ID;
    const ScriptRef<System::Type> type = System::Type::Of(GetClass());
    ScriptRef<Probe> copy = script_cast<Probe>(OrvexEngine::ScriptableObject::CreateInstance(type));
    const auto fields = type->GetFields(BindingFlags::Public | BindingFlags::Instance);
    for (int32_t i = 0; i < fields->GetLength(); ++i) fields->Get(i)->SetValue(copy, fields->Get(i)->GetValue(this));
    return copy;
}

}  // namespace TestTools

// Duplicate finds fields by the Public flag, so registering target or memberPath as private would
// drop it from copies.
ORVEX_REGISTER(TestTools::Probe, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "Probe") {
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, memberPath)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, Run)).method(ORVEX_METHOD(Public, ReadCurrentValue)).method(ORVEX_METHOD(Public, Duplicate))
     .method(ORVEX_METHOD(Public, ReadValue), {"gameObject", "path", "acceptedTypes"});
}
