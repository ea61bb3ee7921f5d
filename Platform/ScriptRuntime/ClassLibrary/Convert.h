// System.Convert: numbers from boxed values, and base-64 text.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>
#include <string>
#include <vector>

namespace System::Convert {
// Boxed numbers, booleans and enums by value, strings parsed with the current culture, null as
// 0. InvalidCastException for other objects; OverflowException where the value does not fit.
float ToSingle(const ScriptRef<ScriptObject>& value);
double ToDouble(const ScriptRef<ScriptObject>& value);
int32_t ToInt32(const ScriptRef<ScriptObject>& value);
// Half to even.
int32_t ToInt32(double value);

// ArgumentNullException for null, ArgumentOutOfRangeException for a range outside the array.
ScriptRef<ScriptString> ToBase64String(const ScriptRef<ScriptArray>& bytes);
ScriptRef<ScriptString> ToBase64String(const ScriptRef<ScriptArray>& bytes, int32_t offset, int32_t length);
// White space is skipped; FormatException for other characters outside the alphabet, misplaced
// padding or a length that is not a multiple of four.
ScriptRef<ScriptArray> FromBase64String(const ScriptRef<ScriptString>& s);
}  // namespace System::Convert

namespace Orvex::Script {
// The base-64 reader under FromBase64String: false for text it refuses.
bool DecodeBase64(std::u16string_view text, std::vector<uint8_t>& bytes);
}  // namespace Orvex::Script
