/*
 * Builds script-visible frame objects from a method pointer, a source path and a line number, and
 * registers the accessors through which script reads those stored values back.
 */
#include "Platform/ScriptRuntime/ClassLibrary/StackFrame.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace System::Diagnostics {

ScriptRef<StackFrame> StackFrame::For(const ScriptMethod* method, const std::string& file, int32_t line) {
    auto frame = ScriptRef<StackFrame>::FromObject(CreateScriptObject(StaticClass()).Object());
    frame->m_Method = method;
    frame->m_File = file;
    frame->m_Line = line;
    return frame;
}

ScriptRef<Reflection::MethodBase> StackFrame::GetMethod() { return Reflection::MethodBase::For(m_Method); }
// The empty path stands for an absent one; StackTrace passes it when file details were not asked
// for or not recorded.
ScriptRef<ScriptString> StackFrame::GetFileName() { return m_File.empty() ? nullptr : ScriptString::FromUtf8(m_File); }

}  // namespace System::Diagnostics

ORVEX_REGISTER(System::Diagnostics::StackFrame, kCoreLibraryImage, "System.Diagnostics", "StackFrame") {
    c.method(ORVEX_METHOD(Public, GetMethod)).method(ORVEX_METHOD(Public, GetFileName)).method(ORVEX_METHOD(Public, GetFileLineNumber));
}
