/*
 * Presents method records to scripts as reflection objects. For picks the concrete class from the
 * record's name and stores the record pointer, and the other methods answer from that record on
 * demand. Parameters are wrapped one by one as ParameterInfo objects, while ToString builds a
 * readable signature directly from the record.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/MethodBase.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/MethodInfo.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/ParameterInfo.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

namespace { namespace ORVEX_FILE_ID {
// A resolver, when present, decides the class and the kind is not consulted; without one the kind
// selects a primitive class. If neither yields a class the text falls back to Object.
std::string TypeName(ScriptKind kind, ScriptClassResolver resolve) {
    const ScriptClass* k = resolve ? resolve() : Orvex::Script::GetPrimitiveClass(kind);
    return k ? k->name : "Object";
}
}}  // namespace ::ORVEX_FILE_ID

namespace System::Reflection {

ScriptRef<MethodBase> MethodBase::For(const ScriptMethod* method) {
    if (!method) return nullptr;
    // get_MemberType makes the same name test, so the object's class and its reported member type
    // agree. Code that casts the result to MethodInfo relies on the record not being a
    // constructor.
    ScriptClass* k = method->name == ".ctor" ? ConstructorInfo::StaticClass() : MethodInfo::StaticClass();
    auto info = ScriptRef<MethodBase>::FromObject(CreateScriptObject(k).Object());
    info->m_Method = method;
    return info;
}

ScriptRef<ScriptString> MethodBase::get_Name() { return ScriptString::FromUtf8(m_Method->name); }
ScriptRef<Type> MethodBase::get_DeclaringType() { return Type::Of(m_Method->declaringClass); }
MemberTypes MethodBase::get_MemberType() { return m_Method->name == ".ctor" ? MemberTypes::Constructor : MemberTypes::Method; }
bool MethodBase::get_IsStatic() { return m_Method->isStatic; }
// Bits above the low four are masked off, because they are not part of the access level.
bool MethodBase::get_IsPublic() { return (m_Method->access & 0xF) == kAccessPublic; }
bool MethodBase::get_IsPrivate() { return (m_Method->access & 0xF) == kAccessPrivate; }
bool MethodBase::get_IsVirtual() { return m_Method->isVirtual; }

ScriptRef<ScriptArrayOf<ScriptRef<ParameterInfo>>> MethodBase::GetParameters() {
    auto params = ScriptArrayOf<ScriptRef<ParameterInfo>>::Create(m_Method->GetParamCount());
    // Each ParameterInfo points at the element inside the record's own list, so that list must
    // stay in place while the objects live.
    for (int32_t i = 0; i < m_Method->GetParamCount(); ++i) params->Set(i, ParameterInfo::For(&m_Method->params[size_t(i)], i));
    return params;
}

ScriptRef<ScriptString> MethodBase::ToString() {
    using namespace ORVEX_FILE_ID;
    // Uses short class names without namespaces. A method Copy taking an int and a by-ref string
    // reads "Void Copy(Int32, String&)".
    std::string text = TypeName(m_Method->returnKind, m_Method->resolveReturnClass) + " " + m_Method->name + "(";
    for (size_t i = 0; i < m_Method->params.size(); ++i) {
        const ScriptParam& p = m_Method->params[i];
        text += (i ? ", " : "") + TypeName(p.kind, p.resolveClass) + (p.byRef ? "&" : "");
    }
    return ScriptString::FromUtf8(text + ")");
}

}  // namespace System::Reflection

ORVEX_REGISTER(System::Reflection::MethodBase, kCoreLibraryImage, "System.Reflection", "MethodBase") {
    c.method(ORVEX_METHOD(Public, get_Name)).method(ORVEX_METHOD(Public, get_DeclaringType)).method(ORVEX_METHOD(Public, get_MemberType))
     .method(ORVEX_METHOD(Public, get_IsStatic)).method(ORVEX_METHOD(Public, get_IsPublic)).method(ORVEX_METHOD(Public, get_IsPrivate))
     .method(ORVEX_METHOD(Public, get_IsVirtual)).method(ORVEX_METHOD(Public, GetParameters)).method(ORVEX_METHOD(Public, ToString));
}
// Registers the type with no members, as the class adds none to MethodBase.
ORVEX_REGISTER(System::Reflection::ConstructorInfo, kCoreLibraryImage, "System.Reflection", "ConstructorInfo") {}
