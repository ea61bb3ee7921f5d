// System.Diagnostics.StackFrame: one managed frame, its method and (when asked for) its file
// and line.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/MethodBase.h"

#include <string>

namespace System::Diagnostics {

class StackFrame final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(StackFrame);
public:
    static ScriptRef<StackFrame> For(const ScriptMethod* method, const std::string& file, int32_t line);
    // Null for a frame whose method has no record.
    ScriptRef<Reflection::MethodBase> GetMethod();
    // Null without file information.
    ScriptRef<ScriptString> GetFileName();
    int32_t GetFileLineNumber() { return m_Line; }
private:
    const ScriptMethod* m_Method;
    std::string m_File;
    int32_t m_Line;
};

}  // namespace System::Diagnostics
