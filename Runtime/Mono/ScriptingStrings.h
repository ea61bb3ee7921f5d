// Strings between the engine and managed code. Creation never yields null: text the runtime
// refuses (null or invalid UTF-8) becomes the empty managed string.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "Platform/ScriptRuntime/Objects/ScriptString.h"

ScriptRef<ScriptString> CreateScriptingString(const char* text);
ScriptRef<ScriptString> CreateScriptingStringFromStdString(const std::string& text);
ScriptRef<ScriptString> CreateScriptingStringFromUTF16(const char16_t* text, int32_t length);
ScriptRef<ScriptString> CreateScriptingStringWithLength(const char* text, size_t byteCount);

// Null gives the empty string. Short ASCII strings (up to 256 units) are copied unit by unit.
std::string ScriptingStringToCpp(const ScriptString* text);
int32_t ScriptingStringLength(const ScriptString* text);

bool IsASCII(const char16_t* units, size_t count);
// Copies units as bytes while they are below 128; false at the first that is not (the
// destination then holds the copied prefix).
bool UTF16ToASCII(char* destination, const char16_t* units, size_t count);
