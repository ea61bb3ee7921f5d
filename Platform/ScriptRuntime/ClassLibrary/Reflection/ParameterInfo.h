// System.Reflection.ParameterInfo over a parameter record.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/MemberInfo.h"

struct ScriptParam;

namespace System::Reflection {

class ParameterInfo final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ParameterInfo);
public:
    static ScriptRef<ParameterInfo> For(const ScriptParam* param, int32_t position);
    ScriptRef<ScriptString> get_Name();
    // The by-ref type ("Int32&") for a by-ref parameter is not modelled: the element type, with
    // IsByRef telling.
    ScriptRef<Type> get_ParameterType();
    int32_t get_Position() { return m_Position; }
    bool get_IsByRef();
private:
    const ScriptParam* m_Param;
    int32_t m_Position;
};

}  // namespace System::Reflection
