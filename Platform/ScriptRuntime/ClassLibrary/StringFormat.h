// String.Format and the numeric format strings, with the invariant culture.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <string>
#include <string_view>
#include <vector>

namespace System::String {
// Composite formatting: "{index[,alignment][:format]}", "{{" and "}}" for braces.
// FormatException for a malformed format or an index past the arguments.
ScriptRef<ScriptString> Format(const ScriptRef<ScriptString>& format, const ScriptRef<ScriptArray>& args);
std::string FormatUtf8(std::string_view format, const std::vector<ScriptRef<ScriptObject>>& args);
}  // namespace System::String

// The text of a value as ToString(format) gives it: boxed numbers and booleans, strings,
// objects by their ToString method or else their class's full name; null is "".
std::string FormatScriptValue(const ScriptObject* value, std::string_view format);
// The text of a primitive, enum, Decimal, DateTime, TimeSpan or KeyValuePair value of class k at
// data; false for other classes, whose text is their ToString.
bool FormatValueText(const ScriptClass* k, void* data, std::string_view format, std::string& out);
// Standard ("F2", "N0", "X8", "E", "G", "P1", "R", "D5") and custom ("0.00", "#,##0") formats.
std::string FormatDouble(double value, std::string_view format);   // "" is G15
std::string FormatSingle(float value, std::string_view format);    // "" is G7
std::string FormatInteger(int64_t value, std::string_view format, int bits, bool isUnsigned = false);
