// The text of any value, as String.Concat and StringBuilder.Append(object) take it.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

// A string is its own text, other values give their ToString; null gives null.
ScriptRef<ScriptString> ScriptToString(ScriptObject* value);
