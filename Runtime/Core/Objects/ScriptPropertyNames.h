// Shader property names handed over from scripts, as property IDs.
#pragma once
#include <cstdint>

class ScriptString;

// -1 for a null string.
int32_t ScriptingStringToPropertyID(const ScriptString* name);
