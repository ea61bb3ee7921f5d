/*
 * Describes one parameter of a method to scripts, from a pointer to its record and the position
 * that MethodBase::GetParameters passes in.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/ParameterInfo.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

namespace System::Reflection {

// The position is stored separately and counts from 0. The record is pointed to, not copied, so it
// must outlive this object.
ScriptRef<ParameterInfo> ParameterInfo::For(const ScriptParam* param, int32_t position) {
    auto info = ScriptRef<ParameterInfo>::FromObject(CreateScriptObject(StaticClass()).Object());
    info->m_Param = param;
    info->m_Position = position;
    return info;
}

ScriptRef<ScriptString> ParameterInfo::get_Name() { return ScriptString::FromUtf8(m_Param->name); }
ScriptRef<Type> ParameterInfo::get_ParameterType() {
    // The kind matters only when there is no resolver. By-ref does not change the answer: an int
    // passed by reference still gives Int32.
    return Type::Of(m_Param->resolveClass ? m_Param->resolveClass() : Orvex::Script::GetPrimitiveClass(m_Param->kind));
}
bool ParameterInfo::get_IsByRef() { return m_Param->byRef; }

}  // namespace System::Reflection

ORVEX_REGISTER(System::Reflection::ParameterInfo, kCoreLibraryImage, "System.Reflection", "ParameterInfo") {
    c.method(ORVEX_METHOD(Public, get_Name)).method(ORVEX_METHOD(Public, get_ParameterType)).method(ORVEX_METHOD(Public, get_Position))
     .method(ORVEX_METHOD(Public, get_IsByRef));
}
