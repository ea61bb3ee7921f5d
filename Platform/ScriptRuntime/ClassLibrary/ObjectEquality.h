// Object.Equals and Object.GetHashCode as the untyped collections use them: strings and boxed
// primitives compare by value (and only with a box of their own class), everything else by identity.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

#include <cstdint>

bool ScriptObjectEquals(const ScriptObject* a, const ScriptObject* b);
// Agrees with ScriptObjectEquals; never negative, so collections can bucket by it directly.
int32_t ScriptObjectHashCode(const ScriptObject* value);
