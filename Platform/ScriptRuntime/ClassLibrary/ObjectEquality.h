// Object.Equals, Object.GetHashCode and Object.ToString as the class library calls them: through
// the root object's virtual slots, so a managed override is what searches, keys and text use.
// Strings and boxed values compare by value (a box only with a box of its own class), value
// types field by field; everything else by identity unless its class overrides the slot.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

#include <cstdint>

class ScriptClass;

// Null equals null only.
bool ScriptObjectEquals(const ScriptObject* a, const ScriptObject* b);
// Agrees with ScriptObjectEquals; never negative, so collections can bucket by it directly. 0 for null.
int32_t ScriptObjectHashCode(const ScriptObject* value);
// The object's ToString; null for a null object (String.Concat and StringBuilder take that as "").
ScriptRef<ScriptString> ScriptToString(ScriptObject* value);

// Values of a value type (or of a primitive) of this class, field by field: floats equal when
// their values are (NaN equals NaN), references through their Equals, nested values recursively.
bool ScriptValueEquals(const ScriptClass* klass, const void* a, const void* b);
// Agrees with ScriptValueEquals; never negative.
int32_t ScriptValueHashCode(const ScriptClass* klass, const void* value);
