// Shader property names handed over from scripts, as property IDs.
#pragma once
#include <cstdint>

class ScriptString;

// -1 for a null string.
int32_t ScriptingStringToPropertyID(const ScriptString* name);

// The shader layer's name table, which it installs when its library loads; without it every
// name answers -1.
using PropertyNameToID = int32_t (*)(const char* name);
void SetPropertyNameResolver(PropertyNameToID resolve);
