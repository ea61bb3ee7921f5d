// System.Reflection.MethodBase over a method record: what stack frames and the member
// lookups answer.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/MemberInfo.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

class ScriptMethod;

namespace System::Reflection {

class ParameterInfo;

class MethodBase : public MemberInfo {
    ORVEX_SCRIPT_CLASS(MethodBase);
public:
    // A MethodInfo, or a ConstructorInfo for ".ctor".
    static ScriptRef<MethodBase> For(const ScriptMethod* method);
    const ScriptMethod* GetRecord() const { return m_Method; }

    ScriptRef<ScriptString> get_Name() override;
    ScriptRef<Type> get_DeclaringType() override;
    MemberTypes get_MemberType() override;
    bool get_IsStatic();
    bool get_IsPublic();
    bool get_IsPrivate();
    bool get_IsVirtual();
    ScriptRef<ScriptArrayOf<ScriptRef<ParameterInfo>>> GetParameters();
    // "Void Name(Int32, String)".
    ScriptRef<ScriptString> ToString() override;

protected:
    const ScriptMethod* m_Method;
};

// System.Reflection.ConstructorInfo: a ".ctor" record.
class ConstructorInfo final : public MethodBase {
    ORVEX_SCRIPT_CLASS(ConstructorInfo);
};

}  // namespace System::Reflection
