/*
 * Gives numbers and bool their script text. Each numeric overload converts the format to UTF-8,
 * passes it with the value to the formatter for its type, and wraps the returned text in a script
 * string.
 */
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringFormat.h"

namespace { namespace ORVEX_FILE_ID {
// Number texts are ASCII.
ScriptRef<ScriptString> Text(const std::string& text) { return ScriptString::FromUtf8(text); }
// The format may be null, so the reference itself is handed to ToUtf8 and not dereferenced here.
std::string FormatOf(const ScriptRef<ScriptString>& format) { return ToUtf8(format); }
}}  // namespace ::ORVEX_FILE_ID

namespace System::Int32 {
ScriptRef<ScriptString> ToString(int32_t value, const ScriptRef<ScriptString>& format) {
    return ORVEX_FILE_ID::Text(FormatInteger(value, ORVEX_FILE_ID::FormatOf(format), 32));
}
}  // namespace System::Int32
namespace System::Int64 {
ScriptRef<ScriptString> ToString(int64_t value, const ScriptRef<ScriptString>& format) {
    return ORVEX_FILE_ID::Text(FormatInteger(value, ORVEX_FILE_ID::FormatOf(format), 64));
}
}  // namespace System::Int64
namespace System::UInt32 {
ScriptRef<ScriptString> ToString(uint32_t value, const ScriptRef<ScriptString>& format) {
    // The only integer overload that passes the fourth argument, being the only unsigned type
    // here.
    return ORVEX_FILE_ID::Text(FormatInteger(value, ORVEX_FILE_ID::FormatOf(format), 32, true));
}
}  // namespace System::UInt32
namespace System::Single {
ScriptRef<ScriptString> ToString(float value, const ScriptRef<ScriptString>& format) {
    // Keeps the value a float: widened to double, 0.1f would be about 0.10000000149.
    return ORVEX_FILE_ID::Text(FormatSingle(value, ORVEX_FILE_ID::FormatOf(format)));
}
}  // namespace System::Single
namespace System::Double {
ScriptRef<ScriptString> ToString(double value, const ScriptRef<ScriptString>& format) {
    return ORVEX_FILE_ID::Text(FormatDouble(value, ORVEX_FILE_ID::FormatOf(format)));
}
}  // namespace System::Double
namespace System::Boolean {
// Boolean.Parse reads both words back.
ScriptRef<ScriptString> ToString(bool value) { return value ? "True"_s : "False"_s; }
}  // namespace System::Boolean
